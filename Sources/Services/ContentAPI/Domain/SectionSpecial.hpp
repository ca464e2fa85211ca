#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/CodingTraits.hpp"

namespace zova::AppDomain {

// A row the app fills from its own data; the raw value is the case name.
enum class SectionSpecial { dailyPractice, recommendations, sos, newlyAdded, favorites, recents };

std::string_view rawValue(SectionSpecial value);
// Exact match of a raw value; nothing for any other text.
std::optional<SectionSpecial> sectionSpecialFromRawValue(std::string_view text);

}  // namespace zova::AppDomain

template <>
struct foundation::RawValueCoding<zova::AppDomain::SectionSpecial> {
    using RawValue = std::string;
    static std::optional<zova::AppDomain::SectionSpecial> fromRawValue(const std::string& raw) {
        return zova::AppDomain::sectionSpecialFromRawValue(raw);
    }
    static std::string rawValue(zova::AppDomain::SectionSpecial value) {
        return std::string(zova::AppDomain::rawValue(value));
    }
};

template <>
struct std::hash<zova::AppDomain::SectionSpecial> {
    std::size_t operator()(zova::AppDomain::SectionSpecial value) const noexcept {
        return std::hash<std::string_view>{}(zova::AppDomain::rawValue(value));
    }
};
