/*
 * Reads and writes an article's cited source through a single field table that decoding, fast
 * reading and encoding share.
 */
#include "Services/ContentAPI/Domain/ArticleReference.hpp"

#include "Services/ContentAPI/Domain/RecordFields.hpp"

namespace zova::AppDomain {
namespace {

// The title is required, so an entry without one fails to decode instead of giving an empty title.
constexpr RecordFields kFields{
    fields::required("title", &ArticleReference::title),
};

}  // namespace

std::expected<ArticleReference, foundation::DecodingError> ArticleReference::decode(
    const foundation::Decoder& decoder) {
    return kFields.decode(decoder);
}

bool ArticleReference::readFast(const foundation::JSONView& json, ArticleReference& out) {
    return kFields.readFast(json, out);
}

void ArticleReference::encode(foundation::Encoder& encoder) const { kFields.encode(encoder, *this); }

}  // namespace zova::AppDomain
