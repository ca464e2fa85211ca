#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <string>

#include "Services/ContentAPI/Domain/HashBuilder.hpp"
#include "foundation/Decoder.hpp"
#include "foundation/Encoder.hpp"
#include "foundation/JSONView.hpp"

namespace zova::AppDomain {

// A file held by the content service: a cover, an audio file or an avatar. All fields required.
struct Media {
    std::int64_t id = 0;
    std::string documentId;
    std::string url;  // the address as delivered

    static std::expected<Media, foundation::DecodingError> decode(const foundation::Decoder& decoder);
    // The same rules on a parsed view, into `out`; false on any failure.
    static bool readFast(const foundation::JSONView& json, Media& out);
    void encode(foundation::Encoder& encoder) const;

    friend bool operator==(const Media&, const Media&) = default;
};

}  // namespace zova::AppDomain

template <>
struct std::hash<zova::AppDomain::Media> {
    std::size_t operator()(const zova::AppDomain::Media& media) const noexcept {
        return zova::AppDomain::HashBuilder().add(media.id).add(media.documentId).add(media.url).value();
    }
};
