#pragma once

// Conversions between the platform's types and ICU's, shared by the text library's sources.
// Nothing outside src/text sees ICU.

#include <memory>
#include <string>
#include <string_view>

#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>
#include <unicode/utypes.h>

#include "foundation/Date.hpp"
#include "foundation/Locale.hpp"
#include "foundation/TimeZone.hpp"

namespace foundation::detail {

inline icu::UnicodeString toIcu(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

inline std::string fromIcu(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

inline UDate toUDate(Date date) { return date.timeIntervalSince1970 * 1000.0; }
inline Date fromUDate(UDate millis) { return Date{millis / 1000.0}; }

// The ICU locale an identifier names: BCP-47 tags and underscore identifiers both work.
icu::Locale icuLocale(const Locale& locale);

struct TimeZoneAccess {
    static const icu::TimeZone& rules(const TimeZone& zone);
    static std::unique_ptr<icu::TimeZone> clone(const TimeZone& zone) {
        return std::unique_ptr<icu::TimeZone>(rules(zone).clone());
    }
};

}  // namespace foundation::detail
