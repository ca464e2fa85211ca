/*
 * Codes a sound to and from JSON through one field table that all three operations share.
 */
#include "Services/ContentAPI/Domain/Sound.hpp"

#include "Services/ContentAPI/Domain/RecordFields.hpp"

namespace zova::AppDomain {
namespace {

// Without audio the record fails; without duration it decodes, and encoding then leaves that key
// out.
constexpr RecordFields kFields{
    fields::optional("duration", &Sound::duration),
    fields::required("audio", &Sound::audio),
};

}  // namespace

std::expected<Sound, foundation::DecodingError> Sound::decode(const foundation::Decoder& decoder) {
    return kFields.decode(decoder);
}

bool Sound::readFast(const foundation::JSONView& json, Sound& out) { return kFields.readFast(json, out); }

void Sound::encode(foundation::Encoder& encoder) const { kFields.encode(encoder, *this); }

}  // namespace zova::AppDomain
