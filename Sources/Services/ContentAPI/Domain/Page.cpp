#include "Services/ContentAPI/Domain/Page.hpp"

#include "Services/ContentAPI/Domain/DecodingSteps.hpp"
#include "Services/ContentAPI/Domain/FastReading.hpp"

namespace zova::AppDomain {

std::expected<Page, foundation::DecodingError> Page::decode(const foundation::Decoder& decoder) {
    auto container = decoder.container();
    if (!container) return std::unexpected(std::move(container.error()));
    Page value;
    std::optional<foundation::DecodingError> error;
    if (!required(*container, "id", value.id, error) ||
        !required(*container, "documentId", value.documentId, error) ||
        !optional(*container, "key", value.key, error) ||
        !required(*container, "sections", value.sections, error)) {
        return std::unexpected(std::move(*error));
    }
    return value;
}

bool Page::readFast(const foundation::JSONView& input, Page& value) {
    const foundation::JSONObjectView json(input);
    return json.isObject() && fastRequired(json, "id", value.id) &&
           fastRequired(json, "documentId", value.documentId) && fastOptional(json, "key", value.key) &&
           fastRequired(json, "sections", value.sections);
}

void Page::encode(foundation::Encoder& encoder) const {
    auto container = encoder.container();
    container.encode("id", id);
    container.encode("documentId", documentId);
    container.encodeIfPresent("key", key);
    container.encode("sections", sections);
}

}  // namespace zova::AppDomain
