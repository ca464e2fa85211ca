// The session conclusion's analytics event.
#include "Services/ContentItems/CardDerivations.hpp"
#include "Services/ContentItems/SetItem.hpp"
#include "Services/MetricsManager/MetricsManager.hpp"
#include "Services/MetricsManager/MixpanelMetric.hpp"
#include "Services/MetricsManager/OverviewEventNames.hpp"

namespace zova {

// Gives the session's place in its set counted from 1, by comparing long ids in the order of the
// set's entries: a match at index 2 gives 3. A result of -1 means that the item has no set or that
// the set does not list it.
std::int64_t MetricsManager::sessionNumberInSet(const PlayerItem& playerItem) {
    if (!playerItem.setCard) return -1;
    const auto entries = AppDomain::setItems(*playerItem.setCard);
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].longLegacyId().longId == playerItem.itemLongId)
            return static_cast<std::int64_t>(i) + 1;
    return -1;
}

// Every key is put in the map whether or not its value is known. Unknown set and mentor fields are
// empty optionals, while the two numeric fields use the text "-1", so a reader of the event must
// not take -1 for a real length or position.
void MetricsManager::logConclusionShown(bool fromSleepStory, const PlayerItem& playerItem,
                                        const std::optional<PlayerAudio>& audio) {
    using Value = std::optional<std::string>;
    const auto& set = playerItem.setCard;
    const auto mentor = audio ? audio->mentor : std::nullopt;
    const std::map<std::string, Value> parameters{
        {"from", std::string(fromSleepStory ? "sleepStory" : "meditationSet")},
        {std::string(OverviewEventNames::setTitle), set ? Value(set->title) : std::nullopt},
        {std::string(OverviewEventNames::setId), set ? Value(set->documentId) : std::nullopt},
        {"meditation_id", playerItem.itemLongId},
        {"meditation_title", playerItem.title},
        {"meditation_number", std::to_string(sessionNumberInSet(playerItem))},
        {"dictor_id", mentor ? Value(mentor->documentId) : std::nullopt},
        {"dictor_name", mentor ? Value(mentor->name) : std::nullopt},
        {"audio_length", std::to_string(audio ? audio->length : -1)},
    };
    mixpanelMetric().track(OverviewEventNames::conclusionShown,
                           MixpanelMetric::optionalProperties(parameters));
}

}  // namespace zova
