#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <vector>

#include "Services/ContentAPI/Domain/ArticleReference.hpp"
#include "Services/ContentAPI/Domain/HashBuilder.hpp"
#include "Services/ContentAPI/Domain/RelationOne.hpp"
#include "foundation/Date.hpp"
#include "foundation/Decoder.hpp"
#include "foundation/Encoder.hpp"
#include "foundation/JSONView.hpp"

namespace zova::AppDomain {

// An article: Markdown body, optional author (a person) and reading length in minutes.
// JSON: the field names are the keys; required fields are strict, optional ones are read only
// when present (absent or null gives none, a wrong type fails) and written only when present.
struct Article {
    std::optional<RelationOne> author;
    std::optional<double> duration;
    std::string body;
    std::vector<ArticleReference> references;

    static std::expected<Article, foundation::DecodingError> decode(const foundation::Decoder& decoder);
    // The same rules on a parsed view, into `out`; false on any failure.
    static bool readFast(const foundation::JSONView& json, Article& out);
    void encode(foundation::Encoder& encoder) const;

    friend bool operator==(const Article&, const Article&) = default;
};

}  // namespace zova::AppDomain

template <>
struct std::hash<zova::AppDomain::Article> {
    std::size_t operator()(const zova::AppDomain::Article& value) const noexcept {
        return zova::AppDomain::HashBuilder()
            .add(value.author)
            .add(value.duration)
            .add(value.body)
            .add(value.references)
            .value();
    }
};
