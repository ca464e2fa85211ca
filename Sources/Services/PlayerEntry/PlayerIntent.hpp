#pragma once

#include <optional>
#include <string_view>

namespace zova {

struct PlayerItem;

// The system intent donated when the player opens, so the system can suggest the listening again.
enum class PlayerIntent { playSleepStory, playSoundscape, playMeditation, playWhiteNoise };

// The sets whose sessions are white noise, by document id.
inline constexpr std::string_view kWhiteNoiseSetDocumentIds[] = {"q2wbb0i5map24fl4exa7z2gm",
                                                                 "heiaq2jf04pg5l0sy9zcznmp"};

// The intent's name, as the system knows it.
std::string_view persistentIdentifier(PlayerIntent intent);

// White-noise sets first, whatever the kind; then by kind. Tutorials donate nothing.
std::optional<PlayerIntent> intentToDonate(const PlayerItem& item);

}  // namespace zova
