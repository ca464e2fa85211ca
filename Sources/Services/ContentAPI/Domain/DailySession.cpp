#include "Services/ContentAPI/Domain/DailySession.hpp"

#include "Services/ContentAPI/Domain/DecodingSteps.hpp"
#include "Services/ContentAPI/Domain/FastReading.hpp"

namespace zova::AppDomain {

std::expected<DailySession, foundation::DecodingError> DailySession::decode(
    const foundation::Decoder& decoder) {
    auto container = decoder.container();
    if (!container) return std::unexpected(std::move(container.error()));
    DailySession value;
    std::optional<foundation::DecodingError> error;
    if (!required(*container, "id", value.id, error) ||
        !required(*container, "documentId", value.documentId, error) ||
        !optional(*container, "itemLongId", value.itemLongId, error) ||
        !required(*container, "title", value.title, error) ||
        !optional(*container, "subtitle", value.subtitle, error) ||
        !required(*container, "cover", value.cover, error) ||
        !optional(*container, "date", value.date, error) ||
        !required(*container, "recordings", value.recordings, error)) {
        return std::unexpected(std::move(*error));
    }
    return value;
}

bool DailySession::readFast(const foundation::JSONView& input, DailySession& value) {
    const foundation::JSONObjectView json(input);
    return json.isObject() && fastRequired(json, "id", value.id) &&
           fastRequired(json, "documentId", value.documentId) &&
           fastOptional(json, "itemLongId", value.itemLongId) && fastRequired(json, "title", value.title) &&
           fastOptional(json, "subtitle", value.subtitle) && fastRequired(json, "cover", value.cover) &&
           fastOptional(json, "date", value.date) && fastRequired(json, "recordings", value.recordings);
}

void DailySession::encode(foundation::Encoder& encoder) const {
    auto container = encoder.container();
    container.encode("id", id);
    container.encode("documentId", documentId);
    container.encodeIfPresent("itemLongId", itemLongId);
    container.encode("title", title);
    container.encodeIfPresent("subtitle", subtitle);
    container.encode("cover", cover);
    container.encodeIfPresent("date", date);
    container.encode("recordings", recordings);
}

}  // namespace zova::AppDomain
