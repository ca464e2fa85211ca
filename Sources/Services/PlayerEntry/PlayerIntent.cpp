/*
 * Picks the intent to donate for an item and gives each intent its fixed name. The set an item
 * belongs to is looked at before its kind, and an item that donates nothing yields an empty
 * optional.
 */
#include "Services/PlayerEntry/PlayerIntent.hpp"

#include <algorithm>
#include <iterator>

#include "Services/ContentItems/PlayerItem.hpp"

namespace zova {

std::string_view persistentIdentifier(PlayerIntent intent) {
    switch (intent) {
        case PlayerIntent::playSleepStory:
            return "PlaySleepStoryIntent";
        case PlayerIntent::playSoundscape:
            return "PlaySoundscapeIntent";
        case PlayerIntent::playMeditation:
            return "PlayMeditationIntent";
        case PlayerIntent::playWhiteNoise:
            return "PlayWhiteNoiseIntent";
    }
    return {};
}

std::optional<PlayerIntent> intentToDonate(const PlayerItem& item) {
    // An item without a set card is judged by kind alone. With a listed set, a soundscape gives
    // `playWhiteNoise` instead of `playSoundscape`, so this check has to stay ahead of the switch.
    if (item.setCard) {
        const auto& id = item.setCard->documentId;
        if (std::find(std::begin(kWhiteNoiseSetDocumentIds), std::end(kWhiteNoiseSetDocumentIds), id) !=
            std::end(kWhiteNoiseSetDocumentIds)) {
            return PlayerIntent::playWhiteNoise;
        }
    }
    switch (item.kind.kindCase()) {
        case MeditationKind::Case::music:
        case MeditationKind::Case::soundscape:
            return PlayerIntent::playSoundscape;
        case MeditationKind::Case::sleepStory:
            return PlayerIntent::playSleepStory;
        case MeditationKind::Case::tutorial:
            // A deliberate empty result; the return after the switch only covers values outside
            // the enumerators.
            return std::nullopt;
        case MeditationKind::Case::timed:
        case MeditationKind::Case::open:
        case MeditationKind::Case::regular:
        case MeditationKind::Case::breathing:
        case MeditationKind::Case::soundscapeMeditation:
            return PlayerIntent::playMeditation;
    }
    return std::nullopt;
}

}  // namespace zova
