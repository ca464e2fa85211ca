#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "Services/SleepTimer/SleepTimerSheet.hpp"
#include "Services/TimerService/TimerTypes.hpp"

namespace zova {

// One showing of the sleep-timer sheet. Made by the player presenter with the timer's present
// state and the last chosen length; it only reports the user's decision through the callbacks.
class SleepTimerInteraction : public std::enable_shared_from_this<SleepTimerInteraction> {
public:
    // Preselected when no length was chosen before.
    static constexpr double kDefaultDuration = 60;

    SleepTimerInteraction(TimerState timerState, std::optional<double> lastActiveDuration);

    std::function<void(double seconds)> timerEnabled;
    std::function<void()> timerDisabled;

    // Presents the start or stop sheet from `host` on the main queue.
    void show(std::weak_ptr<ISleepTimerSheetHost> host);
    void dismiss(std::function<void()> completion = {});

    TimerState timerState() const { return timerState_; }
    std::optional<double> lastActiveDuration() const { return lastActiveDuration_; }

private:
    SleepTimerSheet startSheet();
    SleepTimerSheet stopSheet();
    void startPicked();

    TimerState timerState_;
    std::optional<double> lastActiveDuration_;
    std::weak_ptr<ISleepTimerSheetHost> transitionHandler_;
    // The length the user picked; the start action does nothing until there is one.
    std::optional<double> pickedDuration_;
};

}  // namespace zova
