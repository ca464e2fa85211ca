/*
 * Chooses the player mode from the item's kind alone. The switch has no default branch, so a
 * compiler that checks enum switches can report a newly added kind.
 */
#include "Services/PlayerContract/PlayerState.hpp"

namespace zova {

PlayerState playerState(const MeditationKind& kind) {
    switch (kind.kindCase()) {
        case MeditationKind::Case::soundscape:
            return PlayerState::music;
        case MeditationKind::Case::music:
        case MeditationKind::Case::sleepStory:
            return PlayerState::sleep;
        case MeditationKind::Case::timed:
        case MeditationKind::Case::open:
        case MeditationKind::Case::regular:
        case MeditationKind::Case::tutorial:
        case MeditationKind::Case::breathing:
        // Grouped with the meditations, unlike a plain soundscape, which plays as `music`.
        case MeditationKind::Case::soundscapeMeditation:
            return PlayerState::default_;
    }
    return PlayerState::default_;
}

}  // namespace zova
