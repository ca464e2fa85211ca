#include "Services/ContentAPI/Domain/SoundSetItem.hpp"

#include "Services/ContentAPI/Domain/DecodingSteps.hpp"
#include "Services/ContentAPI/Domain/FastReading.hpp"

namespace zova::AppDomain {

std::expected<SoundSetItem, foundation::DecodingError> SoundSetItem::decode(
    const foundation::Decoder& decoder) {
    auto container = decoder.container();
    if (!container) return std::unexpected(std::move(container.error()));
    SoundSetItem value;
    std::optional<foundation::DecodingError> error;
    if (!required(*container, "id", value.id, error) ||
        !optional(*container, "itemLongId", value.itemLongId, error) ||
        !optional(*container, "itemLegacyId", value.itemLegacyId, error) ||
        !required(*container, "title", value.title, error) ||
        !required(*container, "sound", value.sound, error)) {
        return std::unexpected(std::move(*error));
    }
    return value;
}

bool SoundSetItem::readFast(const foundation::JSONView& input, SoundSetItem& value) {
    const foundation::JSONObjectView json(input);
    return json.isObject() && fastRequired(json, "id", value.id) &&
           fastOptional(json, "itemLongId", value.itemLongId) &&
           fastOptional(json, "itemLegacyId", value.itemLegacyId) &&
           fastRequired(json, "title", value.title) && fastRequired(json, "sound", value.sound);
}

void SoundSetItem::encode(foundation::Encoder& encoder) const {
    auto container = encoder.container();
    container.encode("id", id);
    container.encodeIfPresent("itemLongId", itemLongId);
    container.encodeIfPresent("itemLegacyId", itemLegacyId);
    container.encode("title", title);
    container.encode("sound", sound);
}

}  // namespace zova::AppDomain
