#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <vector>

#include "Services/ContentAPI/Domain/Article.hpp"
#include "Services/ContentAPI/Domain/HashBuilder.hpp"
#include "foundation/Date.hpp"
#include "foundation/Decoder.hpp"
#include "foundation/Encoder.hpp"
#include "foundation/JSONView.hpp"

namespace zova::AppDomain {

// An article of a course.
// JSON: the field names are the keys; required fields are strict, optional ones are read only
// when present (absent or null gives none, a wrong type fails) and written only when present.
struct CourseArticle {
    std::int64_t id = 0;
    std::optional<std::string> itemLongId;
    std::string title;
    Article article;

    static std::expected<CourseArticle, foundation::DecodingError> decode(const foundation::Decoder& decoder);
    // The same rules on a parsed view, into `out`; false on any failure.
    static bool readFast(const foundation::JSONView& json, CourseArticle& out);
    void encode(foundation::Encoder& encoder) const;

    friend bool operator==(const CourseArticle&, const CourseArticle&) = default;
};

}  // namespace zova::AppDomain

template <>
struct std::hash<zova::AppDomain::CourseArticle> {
    std::size_t operator()(const zova::AppDomain::CourseArticle& value) const noexcept {
        return zova::AppDomain::HashBuilder()
            .add(value.id)
            .add(value.itemLongId)
            .add(value.title)
            .add(value.article)
            .value();
    }
};
