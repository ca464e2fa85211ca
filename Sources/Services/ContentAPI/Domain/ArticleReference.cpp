#include "Services/ContentAPI/Domain/ArticleReference.hpp"

#include "Services/ContentAPI/Domain/DecodingSteps.hpp"
#include "Services/ContentAPI/Domain/FastReading.hpp"

namespace zova::AppDomain {

std::expected<ArticleReference, foundation::DecodingError> ArticleReference::decode(
    const foundation::Decoder& decoder) {
    auto container = decoder.container();
    if (!container) return std::unexpected(std::move(container.error()));
    ArticleReference value;
    std::optional<foundation::DecodingError> error;
    if (!required(*container, "title", value.title, error)) {
        return std::unexpected(std::move(*error));
    }
    return value;
}

bool ArticleReference::readFast(const foundation::JSONView& input, ArticleReference& value) {
    const foundation::JSONObjectView json(input);
    return json.isObject() && fastRequired(json, "title", value.title);
}

void ArticleReference::encode(foundation::Encoder& encoder) const {
    auto container = encoder.container();
    container.encode("title", title);
}

}  // namespace zova::AppDomain
