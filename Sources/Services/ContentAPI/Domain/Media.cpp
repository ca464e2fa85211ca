#include "Services/ContentAPI/Domain/Media.hpp"

#include "Services/ContentAPI/Domain/FastReading.hpp"

namespace zova::AppDomain {

std::expected<Media, foundation::DecodingError> Media::decode(const foundation::Decoder& decoder) {
    auto container = decoder.container();
    if (!container) return std::unexpected(std::move(container.error()));
    Media media;
    auto id = container->decode<std::int64_t>("id");
    if (!id) return std::unexpected(std::move(id.error()));
    auto documentId = container->decode<std::string>("documentId");
    if (!documentId) return std::unexpected(std::move(documentId.error()));
    auto url = container->decode<std::string>("url");
    if (!url) return std::unexpected(std::move(url.error()));
    return Media{*id, std::move(*documentId), std::move(*url)};
}

void Media::encode(foundation::Encoder& encoder) const {
    auto container = encoder.container();
    container.encode("id", id);
    container.encode("documentId", documentId);
    container.encode("url", url);
}

bool Media::readFast(const foundation::JSONView& input, Media& media) {
    const foundation::JSONObjectView json(input);
    return json.isObject() && fastRequired(json, "id", media.id) &&
           fastRequired(json, "documentId", media.documentId) && fastRequired(json, "url", media.url);
}

}  // namespace zova::AppDomain
