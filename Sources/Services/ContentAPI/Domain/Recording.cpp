#include "Services/ContentAPI/Domain/Recording.hpp"

#include "Services/ContentAPI/Domain/DecodingSteps.hpp"
#include "Services/ContentAPI/Domain/FastReading.hpp"

namespace zova::AppDomain {

std::expected<Recording, foundation::DecodingError> Recording::decode(const foundation::Decoder& decoder) {
    auto container = decoder.container();
    if (!container) return std::unexpected(std::move(container.error()));
    Recording value;
    std::optional<foundation::DecodingError> error;
    if (!optional(*container, "narrator", value.narrator, error) ||
        !optional(*container, "duration", value.duration, error) ||
        !required(*container, "audio", value.audio, error)) {
        return std::unexpected(std::move(*error));
    }
    return value;
}

bool Recording::readFast(const foundation::JSONView& input, Recording& value) {
    const foundation::JSONObjectView json(input);
    return json.isObject() && fastOptional(json, "narrator", value.narrator) &&
           fastOptional(json, "duration", value.duration) && fastRequired(json, "audio", value.audio);
}

void Recording::encode(foundation::Encoder& encoder) const {
    auto container = encoder.container();
    container.encodeIfPresent("narrator", narrator);
    container.encodeIfPresent("duration", duration);
    container.encode("audio", audio);
}

}  // namespace zova::AppDomain
