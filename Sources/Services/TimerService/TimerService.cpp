/*
 * Counts down by comparing the clock with the date the current stretch began, plus the elapsed
 * time that earlier pauses left in the settings. A set `fireDate_` means time is running; an
 * enabled state without one means the countdown waits for `resume()`. Ticks and `pause()` share
 * the same arithmetic, and either can find the time used up and finish the countdown. Finishing
 * goes through `stop()`, which clears the run before the delegate is told.
 */
#include "Services/TimerService/TimerService.hpp"

#include <algorithm>
#include <cmath>

#include "Core/Settings/UserSettings.hpp"
#include "Services/TimerService/ITimerServiceDelegate.hpp"
#include "foundation/Timer.hpp"

namespace zova {
namespace {

// A passive timer fires once; the platform may run it this late.
constexpr double kPassiveTolerance = 10.0;

// For 10 s with 3.7 s elapsed this gives 10 - 3 = 7. While the duration exceeds the elapsed time
// the result is at least 1, so a running countdown never reports 0.
double remainingOf(double duration, double elapsed) { return std::ceil(duration - std::floor(elapsed)); }

}  // namespace

std::shared_ptr<TimerService> TimerService::make(TimerTracking tracking, TimerControl control,
                                                 Dependencies dependencies, foundation::UUID uuid) {
    return std::make_shared<TimerService>(tracking, control, std::move(dependencies), uuid);
}

TimerService::TimerService(TimerTracking tracking, TimerControl control, Dependencies dependencies,
                           foundation::UUID uuid)
    : tracking_(tracking),
      control_(control),
      userSettings_(std::move(dependencies.userSettings)),
      uuid_(uuid) {}

TimerService::~TimerService() {
    // The run loop keeps a scheduled timer alive; it must not outlive its target.
    if (timer_) timer_->invalidate();
}

const UserSettings& TimerService::userSettings() const { return *userSettings_; }

std::optional<double> TimerService::storedElapsed() const {
    return userSettings().manualElapsedInterval(uuid_.uuidString());
}

bool TimerService::hasValidTimer() const { return timer_ && timer_->isValid(); }

void TimerService::schedule() {
    // The extra second puts the passive firing past the end: a 60 s countdown is checked at about
    // 61 s. Firing a little early would find time left and wait a whole interval more.
    const double interval = tracking_.isPassive() ? *duration_ + 1.0 : *tracking_.activeInterval;
    // The weak capture keeps the timer from holding the service alive.
    timer_ = foundation::Timer::scheduledTimer(interval, true, [weak = weak_from_this()](foundation::Timer&) {
        if (auto self = weak.lock()) self->timerUpdated();
    });
    if (tracking_.isPassive()) timer_->setTolerance(kPassiveTolerance);
}

void TimerService::start(double duration, TimerDurationSlot slot, TimerStart startNow) {
    // An automatic countdown starts at once even when asked for later, since `resume()` would
    // refuse it.
    const bool waitsForResume = control_ == TimerControl::manual && startNow == TimerStart::later;
    duration_ = duration;
    fireDate_ = waitsForResume ? std::nullopt : std::optional(foundation::Date::now());
    switch (slot) {
        case TimerDurationSlot::action:
            userSettings().set(foundation::PropertyList(duration), UserSettingsKey::lastActionDuration);
            break;
        case TimerDurationSlot::breathing:
            userSettings().set(foundation::PropertyList(duration), UserSettingsKey::lastBreathingDuration);
            break;
        case TimerDurationSlot::none:
            break;
    }
    // The earlier run's timer would otherwise go on ticking beside the new one.
    if (timer_) timer_->invalidate();
    // A new run counts from zero: time kept by an earlier paused run must not shorten it.
    userSettings().set(std::nullopt, UserSettings::manualElapsedIntervalKey(uuid_.uuidString()));
    state_ = TimerState::enabled(duration);
    if (!waitsForResume) schedule();
}

void TimerService::resume() {
    // A set `fireDate_` means the countdown is already running, and resuming again would move its
    // start and lose time.
    if (!state_.isEnabled() || control_ != TimerControl::manual || hasValidTimer() || !duration_ || fireDate_)
        return;
    fireDate_ = foundation::Date::now();
    const auto stored = storedElapsed();
    // With 60 s and 20.4 s stored, the state shows 40 again. The delegate hears nothing until the
    // next tick.
    state_ = TimerState::enabled(stored ? std::max(0.0, remainingOf(*duration_, *stored)) : *duration_);
    schedule();
}

void TimerService::pause() {
    if (!state_.isEnabled() || control_ != TimerControl::manual || !fireDate_ || !duration_ ||
        !hasValidTimer())
        return;
    const double since = foundation::Date::now() - *fireDate_;
    timer_->invalidate();
    fireDate_.reset();
    // Adds this stretch to the earlier ones: 20 s stored and 5.5 s running make 25.5 s, which
    // leaves 35 of 60. The sum replaces the stored value, so the next stretch can start from a new
    // date.
    const double elapsed = storedElapsed().value_or(0) + since;
    if (*duration_ > elapsed) {
        userSettings().set(foundation::PropertyList(elapsed),
                           UserSettings::manualElapsedIntervalKey(uuid_.uuidString()));
        state_ = TimerState::enabled(remainingOf(*duration_, elapsed));
        reportUpdate(*state_.remaining);
    } else {
        // Time can run out between two ticks, so a pause may be what ends the countdown. Stopping
        // comes first: a delegate that starts a new countdown from its callback would otherwise
        // have it wiped.
        stop();
        reportFinish();
    }
}

void TimerService::timerUpdated() {
    // A tick that arrives after the timer was invalidated must not change the state.
    if (!hasValidTimer()) return;
    if (!fireDate_ || !duration_) {
        stop();
        return;
    }
    const double elapsed = storedElapsed().value_or(0) + (foundation::Date::now() - *fireDate_);
    if (*duration_ > elapsed) {
        state_ = TimerState::enabled(remainingOf(*duration_, elapsed));
        reportUpdate(*state_.remaining);
    } else {
        stop();
        reportFinish();
    }
}

// Ends the countdown silently; the callers that reach the end of the time report it themselves.
// Dropping the stored time keeps it out of later runs.
void TimerService::stop() {
    if (timer_) timer_->invalidate();
    timer_.reset();
    duration_.reset();
    fireDate_.reset();
    state_ = TimerState::disabled();
    userSettings().set(std::nullopt, UserSettings::manualElapsedIntervalKey(uuid_.uuidString()));
}

void TimerService::reportUpdate(double remaining) const {
    if (auto delegate = delegate_.lock()) delegate->timerDidUpdate(remaining);
}

void TimerService::reportFinish() const {
    if (auto delegate = delegate_.lock()) delegate->timerDidFinish();
}

}  // namespace zova
