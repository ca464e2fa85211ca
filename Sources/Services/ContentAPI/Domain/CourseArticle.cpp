#include "Services/ContentAPI/Domain/CourseArticle.hpp"

#include "Services/ContentAPI/Domain/DecodingSteps.hpp"
#include "Services/ContentAPI/Domain/FastReading.hpp"

namespace zova::AppDomain {

std::expected<CourseArticle, foundation::DecodingError> CourseArticle::decode(
    const foundation::Decoder& decoder) {
    auto container = decoder.container();
    if (!container) return std::unexpected(std::move(container.error()));
    CourseArticle value;
    std::optional<foundation::DecodingError> error;
    if (!required(*container, "id", value.id, error) ||
        !optional(*container, "itemLongId", value.itemLongId, error) ||
        !required(*container, "title", value.title, error) ||
        !required(*container, "article", value.article, error)) {
        return std::unexpected(std::move(*error));
    }
    return value;
}

bool CourseArticle::readFast(const foundation::JSONView& input, CourseArticle& value) {
    const foundation::JSONObjectView json(input);
    return json.isObject() && fastRequired(json, "id", value.id) &&
           fastOptional(json, "itemLongId", value.itemLongId) && fastRequired(json, "title", value.title) &&
           fastRequired(json, "article", value.article);
}

void CourseArticle::encode(foundation::Encoder& encoder) const {
    auto container = encoder.container();
    container.encode("id", id);
    container.encodeIfPresent("itemLongId", itemLongId);
    container.encode("title", title);
    container.encode("article", article);
}

}  // namespace zova::AppDomain
