#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <vector>

#include "Services/ContentAPI/Domain/HashBuilder.hpp"
#include "Services/ContentAPI/Domain/Recording.hpp"
#include "foundation/Date.hpp"
#include "foundation/Decoder.hpp"
#include "foundation/Encoder.hpp"
#include "foundation/JSONView.hpp"

namespace zova::AppDomain {

// A session of a course. `special` names a meditation kind that overrides the session's kind.
// JSON: the field names are the keys; required fields are strict, optional ones are read only
// when present (absent or null gives none, a wrong type fails) and written only when present.
struct CourseSession {
    std::int64_t id = 0;
    std::optional<std::string> itemLongId;
    std::optional<std::int64_t> itemLegacyId;
    std::string title;
    std::vector<Recording> recordings;
    std::optional<std::string> special;

    static std::expected<CourseSession, foundation::DecodingError> decode(const foundation::Decoder& decoder);
    // The same rules on a parsed view, into `out`; false on any failure.
    static bool readFast(const foundation::JSONView& json, CourseSession& out);
    void encode(foundation::Encoder& encoder) const;

    friend bool operator==(const CourseSession&, const CourseSession&) = default;
};

}  // namespace zova::AppDomain

template <>
struct std::hash<zova::AppDomain::CourseSession> {
    std::size_t operator()(const zova::AppDomain::CourseSession& value) const noexcept {
        return zova::AppDomain::HashBuilder()
            .add(value.id)
            .add(value.itemLongId)
            .add(value.itemLegacyId)
            .add(value.title)
            .add(value.recordings)
            .add(value.special)
            .value();
    }
};
