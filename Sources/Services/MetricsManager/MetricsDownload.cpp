/*
 * Flattens the subject of a download event into text parameters. Both kinds of subject share the
 * set keys and "from"; a single item adds its own title and id.
 */
#include "Services/MetricsManager/MetricsDownload.hpp"

namespace zova {

// These labels are sent as the value of "from", so editing one changes the analytics data.
std::string_view originLabel(MetricsDownload::Origin origin) {
    switch (origin) {
        case MetricsDownload::Origin::meditation:
            return "Медитация";
        case MetricsDownload::Origin::set:
            return "Набор";
        case MetricsDownload::Origin::forYou:
            return "Для вас";
    }
    // Reached only by a value outside the enum.
    return {};
}

std::map<std::string, std::string> MetricsDownload::parameters(Origin origin) const {
    const std::string from(originLabel(origin));
    if (const auto* card = std::get_if<AppDomain::Card>(&subject)) {
        return {
            {"meditation_set_title", card->title}, {"meditation_set_id", card->documentId}, {"from", from}};
    }
    const auto& item = std::get<PlayerItem>(subject);
    return {
        {"meditation_title", item.title},
        {"meditation_id", item.itemLongId.value_or("")},
        {"meditation_set_title", item.setCard ? item.setCard->title : std::string()},
        {"meditation_set_id", item.setCard ? item.setCard->documentId : std::string("nil")},
        {"from", from},
    };
}

}  // namespace zova
