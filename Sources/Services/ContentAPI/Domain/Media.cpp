/*
 * Ties the media record's three JSON operations to one field table, so they cannot disagree on
 * keys.
 */
#include "Services/ContentAPI/Domain/Media.hpp"

#include "Services/ContentAPI/Domain/RecordFields.hpp"

namespace zova::AppDomain {
namespace {

// Every row is required, so a single missing or null value fails the media and any record that
// requires it.
constexpr RecordFields kFields{
    fields::required("id", &Media::id),
    fields::required("documentId", &Media::documentId),
    fields::required("url", &Media::url),
};

}  // namespace

std::expected<Media, foundation::DecodingError> Media::decode(const foundation::Decoder& decoder) {
    return kFields.decode(decoder);
}

bool Media::readFast(const foundation::JSONView& json, Media& out) { return kFields.readFast(json, out); }

void Media::encode(foundation::Encoder& encoder) const { kFields.encode(encoder, *this); }

}  // namespace zova::AppDomain
