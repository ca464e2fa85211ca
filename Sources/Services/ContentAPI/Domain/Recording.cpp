/*
 * Codes a recording to and from JSON, with all three operations forwarding to one field table.
 */
#include "Services/ContentAPI/Domain/Recording.hpp"

#include "Services/ContentAPI/Domain/RecordFields.hpp"

namespace zova::AppDomain {
namespace {

// A recording with audio alone is accepted and keeps narrator and duration empty; a duration of
// the wrong type fails it.
constexpr RecordFields kFields{
    fields::optional("narrator", &Recording::narrator),
    fields::optional("duration", &Recording::duration),
    fields::required("audio", &Recording::audio),
};

}  // namespace

std::expected<Recording, foundation::DecodingError> Recording::decode(const foundation::Decoder& decoder) {
    return kFields.decode(decoder);
}

bool Recording::readFast(const foundation::JSONView& json, Recording& out) {
    return kFields.readFast(json, out);
}

void Recording::encode(foundation::Encoder& encoder) const { kFields.encode(encoder, *this); }

}  // namespace zova::AppDomain
