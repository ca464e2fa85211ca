#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <vector>

#include "Services/ContentAPI/Domain/HashBuilder.hpp"
#include "Services/ContentAPI/Domain/Media.hpp"
#include "Services/ContentAPI/Domain/Recording.hpp"
#include "foundation/Date.hpp"
#include "foundation/Decoder.hpp"
#include "foundation/Encoder.hpp"
#include "foundation/JSONView.hpp"

namespace zova::AppDomain {

// A single session offered for one day.
// JSON: the field names are the keys; required fields are strict, optional ones are read only
// when present (absent or null gives none, a wrong type fails) and written only when present.
struct DailySession {
    std::int64_t id = 0;
    std::string documentId;
    std::optional<std::string> itemLongId;
    std::string title;
    std::optional<std::string> subtitle;
    Media cover;
    std::optional<foundation::Date> date;
    std::vector<Recording> recordings;

    static std::expected<DailySession, foundation::DecodingError> decode(const foundation::Decoder& decoder);
    // The same rules on a parsed view, into `out`; false on any failure.
    static bool readFast(const foundation::JSONView& json, DailySession& out);
    void encode(foundation::Encoder& encoder) const;

    friend bool operator==(const DailySession&, const DailySession&) = default;
};

}  // namespace zova::AppDomain

template <>
struct std::hash<zova::AppDomain::DailySession> {
    std::size_t operator()(const zova::AppDomain::DailySession& value) const noexcept {
        return zova::AppDomain::HashBuilder()
            .add(value.id)
            .add(value.documentId)
            .add(value.itemLongId)
            .add(value.title)
            .add(value.subtitle)
            .add(value.cover)
            .add(value.date)
            .add(value.recordings)
            .value();
    }
};
