#include "Services/ContentAPI/Domain/Person.hpp"

#include "Services/ContentAPI/Domain/DecodingSteps.hpp"
#include "Services/ContentAPI/Domain/FastReading.hpp"

namespace zova::AppDomain {

std::expected<Person, foundation::DecodingError> Person::decode(const foundation::Decoder& decoder) {
    auto container = decoder.container();
    if (!container) return std::unexpected(std::move(container.error()));
    Person value;
    std::optional<foundation::DecodingError> error;
    if (!required(*container, "id", value.id, error) ||
        !required(*container, "documentId", value.documentId, error) ||
        !required(*container, "name", value.name, error) ||
        !optional(*container, "subtitle", value.subtitle, error) ||
        !required(*container, "avatar", value.avatar, error) ||
        !optional(*container, "gender", value.gender, error) ||
        !optional(*container, "description", value.description, error)) {
        return std::unexpected(std::move(*error));
    }
    return value;
}

bool Person::readFast(const foundation::JSONView& input, Person& value) {
    const foundation::JSONObjectView json(input);
    return json.isObject() && fastRequired(json, "id", value.id) &&
           fastRequired(json, "documentId", value.documentId) && fastRequired(json, "name", value.name) &&
           fastOptional(json, "subtitle", value.subtitle) && fastRequired(json, "avatar", value.avatar) &&
           fastOptional(json, "gender", value.gender) && fastOptional(json, "description", value.description);
}

void Person::encode(foundation::Encoder& encoder) const {
    auto container = encoder.container();
    container.encode("id", id);
    container.encode("documentId", documentId);
    container.encode("name", name);
    container.encodeIfPresent("subtitle", subtitle);
    container.encode("avatar", avatar);
    container.encodeIfPresent("gender", gender);
    container.encodeIfPresent("description", description);
}

}  // namespace zova::AppDomain
