#pragma once

#include <memory>
#include <optional>

#include "Services/TimerService/ITimerService.hpp"
#include "foundation/Date.hpp"
#include "foundation/UUID.hpp"

namespace foundation {
class Timer;
}

namespace zova {

class UserSettings;

// A countdown in seconds on the main run loop. Remaining time is always
// ceil(duration − floor(elapsed)). Main thread only; the delegate is held weakly and reports to
// a vanished one are dropped.
class TimerService final : public ITimerService, public std::enable_shared_from_this<TimerService> {
public:
    struct Dependencies {
        // Where the elapsed time of a manual countdown and the last chosen durations are kept;
        // required.
        std::shared_ptr<UserSettings> userSettings;
    };

    static std::shared_ptr<TimerService> make(TimerTracking tracking, TimerControl control,
                                              Dependencies dependencies,
                                              foundation::UUID uuid = foundation::UUID());

    TimerService(TimerTracking tracking, TimerControl control, Dependencies dependencies,
                 foundation::UUID uuid);
    ~TimerService() override;
    TimerService(const TimerService&) = delete;
    TimerService& operator=(const TimerService&) = delete;

    TimerState state() const override { return state_; }
    void setDelegate(std::weak_ptr<ITimerServiceDelegate> delegate) override {
        delegate_ = std::move(delegate);
    }
    void start(double duration, TimerDurationSlot slot, TimerStart startNow) override;
    void pause() override;
    void resume() override;
    void stop() override;

    const foundation::UUID& uuid() const { return uuid_; }
    std::optional<double> duration() const { return duration_; }
    std::optional<foundation::Date> fireDate() const { return fireDate_; }
    // One tick, as the scheduled timer calls it.
    void timerUpdated();

private:
    void schedule();
    bool hasValidTimer() const;
    std::optional<double> storedElapsed() const;
    const UserSettings& userSettings() const;
    void reportUpdate(double remaining) const;
    void reportFinish() const;

    const TimerTracking tracking_;
    const TimerControl control_;
    TimerState state_ = TimerState::disabled();
    std::weak_ptr<ITimerServiceDelegate> delegate_;
    const std::shared_ptr<UserSettings> userSettings_;
    const foundation::UUID uuid_;
    std::shared_ptr<foundation::Timer> timer_;
    std::optional<foundation::Date> fireDate_;
    std::optional<double> duration_;
};

}  // namespace zova
