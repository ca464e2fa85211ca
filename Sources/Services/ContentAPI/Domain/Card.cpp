/*
 * Maps a card to and from JSON through one table of fields, used alike by the strict decoder, the
 * fast reader and the encoder. Plain fields are described by key and member; the content has an
 * entry of its own because its key depends on the card's type.
 */
#include "Services/ContentAPI/Domain/Card.hpp"

#include "Services/ContentAPI/Domain/CardContentField.hpp"
#include "Services/ContentAPI/Domain/RecordFields.hpp"

namespace zova::AppDomain {
namespace {

// Since "type" is lenient, a type that doesn't read leaves the card without one, and the content
// entry then succeeds with no content.
constexpr RecordFields kFields{
    fields::required("id", &Card::id),
    fields::required("documentId", &Card::documentId),
    fields::lenient("itemLongId", &Card::itemLongId),
    fields::lenient("itemLegacyId", &Card::itemLegacyId),
    fields::required("title", &Card::title),
    fields::lenient("subtitle", &Card::subtitle),
    fields::required("cover", &Card::cover),
    fields::lenient("type", &Card::type),
    fields::lenient("ordered", &Card::ordered),
    fields::lenient("comingSoon", &Card::comingSoon),
    fields::lenient("description", &Card::description),
    fields::lenient("releasedAt", &Card::releasedAt),
    CardContentField{},  // after "type", which names its key
    fields::notCoded(&Card::parentDocumentId),
};

}  // namespace

std::expected<Card, foundation::DecodingError> Card::decode(const foundation::Decoder& decoder) {
    return kFields.decode(decoder);
}

bool Card::readFast(const foundation::JSONView& json, Card& out) { return kFields.readFast(json, out); }

void Card::encode(foundation::Encoder& encoder) const { kFields.encode(encoder, *this); }

}  // namespace zova::AppDomain
