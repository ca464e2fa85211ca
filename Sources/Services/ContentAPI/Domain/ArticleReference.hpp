#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <vector>

#include "Services/ContentAPI/Domain/HashBuilder.hpp"
#include "foundation/Date.hpp"
#include "foundation/Decoder.hpp"
#include "foundation/Encoder.hpp"
#include "foundation/JSONView.hpp"

namespace zova::AppDomain {

// One source cited by an article.
// JSON: the field names are the keys; required fields are strict, optional ones are read only
// when present (absent or null gives none, a wrong type fails) and written only when present.
struct ArticleReference {
    std::string title;

    static std::expected<ArticleReference, foundation::DecodingError> decode(
        const foundation::Decoder& decoder);
    // The same rules on a parsed view, into `out`; false on any failure.
    static bool readFast(const foundation::JSONView& json, ArticleReference& out);
    void encode(foundation::Encoder& encoder) const;

    friend bool operator==(const ArticleReference&, const ArticleReference&) = default;
};

}  // namespace zova::AppDomain

template <>
struct std::hash<zova::AppDomain::ArticleReference> {
    std::size_t operator()(const zova::AppDomain::ArticleReference& value) const noexcept {
        return zova::AppDomain::HashBuilder().add(value.title).value();
    }
};
