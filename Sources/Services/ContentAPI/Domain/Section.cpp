#include "Services/ContentAPI/Domain/Section.hpp"

#include "Services/ContentAPI/Domain/DecodingSteps.hpp"
#include "Services/ContentAPI/Domain/FastReading.hpp"

namespace zova::AppDomain {

std::expected<Section, foundation::DecodingError> Section::decode(const foundation::Decoder& decoder) {
    auto container = decoder.container();
    if (!container) return std::unexpected(std::move(container.error()));
    Section value;
    std::optional<foundation::DecodingError> error;
    if (!required(*container, "id", value.id, error) || !optional(*container, "title", value.title, error) ||
        !optional(*container, "subtitle", value.subtitle, error) ||
        !optional(*container, "cards", value.cards, error) ||
        !optional(*container, "special", value.special, error) ||
        !optional(*container, "layout", value.layout, error) ||
        !optional(*container, "linkedPage", value.linkedPage, error)) {
        return std::unexpected(std::move(*error));
    }
    return value;
}

bool Section::readFast(const foundation::JSONView& input, Section& value) {
    const foundation::JSONObjectView json(input);
    return json.isObject() && fastRequired(json, "id", value.id) &&
           fastOptional(json, "title", value.title) && fastOptional(json, "subtitle", value.subtitle) &&
           fastOptional(json, "cards", value.cards) && fastOptional(json, "special", value.special) &&
           fastOptional(json, "layout", value.layout) && fastOptional(json, "linkedPage", value.linkedPage);
}

void Section::encode(foundation::Encoder& encoder) const {
    auto container = encoder.container();
    container.encode("id", id);
    container.encodeIfPresent("title", title);
    container.encodeIfPresent("subtitle", subtitle);
    container.encodeIfPresent("cards", cards);
    container.encodeIfPresent("special", special);
    container.encodeIfPresent("layout", layout);
    container.encodeIfPresent("linkedPage", linkedPage);
}

}  // namespace zova::AppDomain
