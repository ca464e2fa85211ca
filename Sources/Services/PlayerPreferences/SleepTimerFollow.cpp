/*
 * Maps the session's playing state and source status to a timer action, then carries that action
 * out on the timer if there is one.
 */
#include "Services/PlayerPreferences/SleepTimerFollow.hpp"

#include "Services/TimerService/ITimerService.hpp"

namespace zova {

std::optional<SleepTimerFollow> sleepTimerFollow(MeditationPlayablePlayingState state,
                                                 const MeditationPlayableStatus& status) {
    if (state != MeditationPlayablePlayingState::playing) return SleepTimerFollow::pause;
    // Reached only while playing, so a source that is not ready yields no action rather than a
    // pause.
    if (status.statusCase() == MeditationPlayableStatus::Case::ready) return SleepTimerFollow::resume;
    return std::nullopt;
}

void followPlayingState(ITimerService* timer, MeditationPlayablePlayingState state,
                        const MeditationPlayableStatus& status) {
    const auto follow = sleepTimerFollow(state, status);
    if (!timer || !follow) return;
    if (*follow == SleepTimerFollow::resume) {
        timer->resume();
    } else {
        timer->pause();
    }
}

}  // namespace zova
