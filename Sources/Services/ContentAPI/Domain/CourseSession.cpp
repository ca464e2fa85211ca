#include "Services/ContentAPI/Domain/CourseSession.hpp"

#include "Services/ContentAPI/Domain/DecodingSteps.hpp"
#include "Services/ContentAPI/Domain/FastReading.hpp"

namespace zova::AppDomain {

std::expected<CourseSession, foundation::DecodingError> CourseSession::decode(
    const foundation::Decoder& decoder) {
    auto container = decoder.container();
    if (!container) return std::unexpected(std::move(container.error()));
    CourseSession value;
    std::optional<foundation::DecodingError> error;
    if (!required(*container, "id", value.id, error) ||
        !optional(*container, "itemLongId", value.itemLongId, error) ||
        !optional(*container, "itemLegacyId", value.itemLegacyId, error) ||
        !required(*container, "title", value.title, error) ||
        !required(*container, "recordings", value.recordings, error) ||
        !optional(*container, "special", value.special, error)) {
        return std::unexpected(std::move(*error));
    }
    return value;
}

bool CourseSession::readFast(const foundation::JSONView& input, CourseSession& value) {
    const foundation::JSONObjectView json(input);
    return json.isObject() && fastRequired(json, "id", value.id) &&
           fastOptional(json, "itemLongId", value.itemLongId) &&
           fastOptional(json, "itemLegacyId", value.itemLegacyId) &&
           fastRequired(json, "title", value.title) && fastRequired(json, "recordings", value.recordings) &&
           fastOptional(json, "special", value.special);
}

void CourseSession::encode(foundation::Encoder& encoder) const {
    auto container = encoder.container();
    container.encode("id", id);
    container.encodeIfPresent("itemLongId", itemLongId);
    container.encodeIfPresent("itemLegacyId", itemLegacyId);
    container.encode("title", title);
    container.encode("recordings", recordings);
    container.encodeIfPresent("special", special);
}

}  // namespace zova::AppDomain
