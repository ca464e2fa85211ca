#pragma once

#include <optional>

#include "Services/PlayerContract/MeditationPlayablePlayingState.hpp"
#include "Services/PlayerContract/MeditationPlayableStatus.hpp"

namespace zova {

class ITimerService;

// How the sleep timer follows the session: it counts only while sound actually plays.
enum class SleepTimerFollow { resume, pause };

// Playing with a ready source resumes it; playing while not ready leaves it as it is; paused or
// pseudo-playing pauses it.
std::optional<SleepTimerFollow> sleepTimerFollow(MeditationPlayablePlayingState state,
                                                 const MeditationPlayableStatus& status);
// Applies the above to `timer` (nothing without one).
void followPlayingState(ITimerService* timer, MeditationPlayablePlayingState state,
                        const MeditationPlayableStatus& status);

}  // namespace zova
