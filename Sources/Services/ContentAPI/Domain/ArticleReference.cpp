#include "Services/ContentAPI/Domain/ArticleReference.hpp"

#include "Services/ContentAPI/Domain/DecodingSteps.hpp"
#include "Services/ContentAPI/Domain/FastReading.hpp"

namespace zova::AppDomain {

std::expected<ArticleReference, foundation::DecodingError> ArticleReference::decode(const foundation::Decoder& decoder) {
    auto container = decoder.container();
    if (!container) return std::unexpected(std::move(container.error()));
    ArticleReference value;
    std::optional<foundation::DecodingError> error;
    if (!required(*container, "title", value.title, error)) {
        return std::unexpected(std::move(*error));
    }
    return value;
}

std::optional<ArticleReference> ArticleReference::readFast(const foundation::JSONView& input) {
    const foundation::JSONObjectView json(input);
    if (!json.isObject()) return std::nullopt;
    ArticleReference value;
    if (!fastRequired(json, "title", value.title)) {
        return std::nullopt;
    }
    return value;
}

void ArticleReference::encode(foundation::Encoder& encoder) const {
    auto container = encoder.container();
    container.encode("title", title);
}

}  // namespace zova::AppDomain
