#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <vector>

#include "Services/ContentAPI/Domain/HashBuilder.hpp"
#include "Services/ContentAPI/Domain/Media.hpp"
#include "foundation/Date.hpp"
#include "foundation/Decoder.hpp"
#include "foundation/Encoder.hpp"
#include "foundation/JSONView.hpp"

namespace zova::AppDomain {

// A single sound: its audio and length in minutes.
// JSON: the field names are the keys; required fields are strict, optional ones are read only
// when present (absent or null gives none, a wrong type fails) and written only when present.
struct Sound {
    std::optional<double> duration;
    Media audio;

    static std::expected<Sound, foundation::DecodingError> decode(const foundation::Decoder& decoder);
    // The same rules on a parsed view, into `out`; false on any failure.
    static bool readFast(const foundation::JSONView& json, Sound& out);
    void encode(foundation::Encoder& encoder) const;

    friend bool operator==(const Sound&, const Sound&) = default;
};

}  // namespace zova::AppDomain

template <>
struct std::hash<zova::AppDomain::Sound> {
    std::size_t operator()(const zova::AppDomain::Sound& value) const noexcept {
        return zova::AppDomain::HashBuilder().add(value.duration).add(value.audio).value();
    }
};
