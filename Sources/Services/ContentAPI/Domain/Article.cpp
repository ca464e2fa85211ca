#include "Services/ContentAPI/Domain/Article.hpp"

#include "Services/ContentAPI/Domain/DecodingSteps.hpp"
#include "Services/ContentAPI/Domain/FastReading.hpp"

namespace zova::AppDomain {

std::expected<Article, foundation::DecodingError> Article::decode(const foundation::Decoder& decoder) {
    auto container = decoder.container();
    if (!container) return std::unexpected(std::move(container.error()));
    Article value;
    std::optional<foundation::DecodingError> error;
    if (!optional(*container, "author", value.author, error) ||
        !optional(*container, "duration", value.duration, error) ||
        !required(*container, "body", value.body, error) ||
        !required(*container, "references", value.references, error)) {
        return std::unexpected(std::move(*error));
    }
    return value;
}

bool Article::readFast(const foundation::JSONView& input, Article& value) {
    const foundation::JSONObjectView json(input);
    return json.isObject() && fastOptional(json, "author", value.author) &&
           fastOptional(json, "duration", value.duration) && fastRequired(json, "body", value.body) &&
           fastRequired(json, "references", value.references);
}

void Article::encode(foundation::Encoder& encoder) const {
    auto container = encoder.container();
    container.encodeIfPresent("author", author);
    container.encodeIfPresent("duration", duration);
    container.encode("body", body);
    container.encode("references", references);
}

}  // namespace zova::AppDomain
