#include "Services/ContentAPI/Domain/Sound.hpp"

#include "Services/ContentAPI/Domain/DecodingSteps.hpp"
#include "Services/ContentAPI/Domain/FastReading.hpp"

namespace zova::AppDomain {

std::expected<Sound, foundation::DecodingError> Sound::decode(const foundation::Decoder& decoder) {
    auto container = decoder.container();
    if (!container) return std::unexpected(std::move(container.error()));
    Sound value;
    std::optional<foundation::DecodingError> error;
    if (!optional(*container, "duration", value.duration, error) ||
        !required(*container, "audio", value.audio, error)) {
        return std::unexpected(std::move(*error));
    }
    return value;
}

bool Sound::readFast(const foundation::JSONView& input, Sound& value) {
    const foundation::JSONObjectView json(input);
    return json.isObject() && fastOptional(json, "duration", value.duration) &&
           fastRequired(json, "audio", value.audio);
}

void Sound::encode(foundation::Encoder& encoder) const {
    auto container = encoder.container();
    container.encodeIfPresent("duration", duration);
    container.encode("audio", audio);
}

}  // namespace zova::AppDomain
