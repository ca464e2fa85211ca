/*
 * Reads and writes articles through one field table, which the strict decoder, the fast reader and
 * the encoder share.
 */
#include "Services/ContentAPI/Domain/Article.hpp"

#include "Services/ContentAPI/Domain/RecordFields.hpp"

namespace zova::AppDomain {
namespace {

// A key or rule changed here changes in all three directions. A new member also has to be added to
// the hash in the header.
constexpr RecordFields kFields{
    fields::optional("author", &Article::author),
    fields::optional("duration", &Article::duration),
    fields::required("body", &Article::body),
    fields::required("references", &Article::references),
};

}  // namespace

std::expected<Article, foundation::DecodingError> Article::decode(const foundation::Decoder& decoder) {
    return kFields.decode(decoder);
}

bool Article::readFast(const foundation::JSONView& json, Article& out) { return kFields.readFast(json, out); }

void Article::encode(foundation::Encoder& encoder) const { kFields.encode(encoder, *this); }

}  // namespace zova::AppDomain
