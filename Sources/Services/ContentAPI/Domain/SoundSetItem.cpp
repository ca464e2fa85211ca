/*
 * Codes one entry of a sound set to and from JSON, all three operations forwarding to one field
 * table.
 */
#include "Services/ContentAPI/Domain/SoundSetItem.hpp"

#include "Services/ContentAPI/Domain/RecordFields.hpp"

namespace zova::AppDomain {
namespace {

// The nested sound is decoded by its own rules, so an entry whose sound lacks audio fails as a
// whole. Either of the two optional ids may be missing without harm.
constexpr RecordFields kFields{
    fields::required("id", &SoundSetItem::id),
    fields::optional("itemLongId", &SoundSetItem::itemLongId),
    fields::optional("itemLegacyId", &SoundSetItem::itemLegacyId),
    fields::required("title", &SoundSetItem::title),
    fields::required("sound", &SoundSetItem::sound),
};

}  // namespace

std::expected<SoundSetItem, foundation::DecodingError> SoundSetItem::decode(
    const foundation::Decoder& decoder) {
    return kFields.decode(decoder);
}

bool SoundSetItem::readFast(const foundation::JSONView& json, SoundSetItem& out) {
    return kFields.readFast(json, out);
}

void SoundSetItem::encode(foundation::Encoder& encoder) const { kFields.encode(encoder, *this); }

}  // namespace zova::AppDomain
