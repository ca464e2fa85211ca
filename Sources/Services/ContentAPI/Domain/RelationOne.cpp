#include "Services/ContentAPI/Domain/RelationOne.hpp"

#include "Services/ContentAPI/Domain/FastReading.hpp"

namespace zova::AppDomain {

std::expected<RelationOne, foundation::DecodingError> RelationOne::decode(
    const foundation::Decoder& decoder) {
    auto container = decoder.container();
    if (!container) return std::unexpected(std::move(container.error()));
    auto id = container->decode<std::int64_t>("id");
    if (!id) return std::unexpected(std::move(id.error()));
    auto documentId = container->decode<std::string>("documentId");
    if (!documentId) return std::unexpected(std::move(documentId.error()));
    return RelationOne{*id, std::move(*documentId)};
}

void RelationOne::encode(foundation::Encoder& encoder) const {
    auto container = encoder.container();
    container.encode("id", id);
    container.encode("documentId", documentId);
}

bool RelationOne::readFast(const foundation::JSONView& input, RelationOne& relation) {
    const foundation::JSONObjectView json(input);
    return json.isObject() && fastRequired(json, "id", relation.id) &&
           fastRequired(json, "documentId", relation.documentId);
}

}  // namespace zova::AppDomain
