#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "foundation/Date.hpp"

namespace foundation {

using Duration = std::chrono::nanoseconds;
using Work = std::move_only_function<void()>;

// The longest span time arithmetic works with; longer spans (or infinity) are taken as this long,
// so sums with any clock reading stay far from overflow.
inline constexpr Duration kLongestDuration = std::chrono::hours(24 * 365 * 100);

// Seconds as a duration: NaN is zero, and beyond a century either way counts as a century.
inline Duration seconds(double value) {
    if (value != value) return Duration::zero();
    const double limit = std::chrono::duration<double>(kLongestDuration).count();
    if (value > limit) return kLongestDuration;
    if (value < -limit) return -kLongestDuration;
    return std::chrono::duration_cast<Duration>(std::chrono::duration<double>(value));
}

// `point + span` for clock readings, with the span clamped to `kLongestDuration` either way.
inline Duration advancedBy(Duration point, Duration span) {
    return point + std::clamp(span, -kLongestDuration, kLongestDuration);
}
inline double toSeconds(Duration value) { return std::chrono::duration<double>(value).count(); }

// The one source of time. Timers, animations, display links, task sleeps, dates and run-loop
// waits all read the shared clock, so tests that install a `ManualClock` never wait for real time.
//
// Besides telling the time, a clock fires scheduled callbacks at monotonic deadlines. Callbacks
// must be short (they hand work to a queue): the system clock calls them on its timer thread,
// the manual clock on the thread that advances it.
class Clock {
public:
    // Monotonic time since an arbitrary origin.
    using TimePoint = Duration;
    using Token = std::uint64_t;

    virtual ~Clock() = default;

    virtual TimePoint now() const = 0;
    virtual Date date() const = 0;

    // Calls `callback` once `now() >= deadline`. Returns a token for `cancel`.
    virtual Token schedule(TimePoint deadline, Work callback) = 0;
    // Cancels a callback that has not fired yet; unknown or fired tokens are ignored.
    virtual void cancel(Token token) = 0;

    Token scheduleAfter(Duration delay, Work callback) {
        return schedule(advancedBy(now(), delay), std::move(callback));
    }

    // The process-wide clock: the system clock unless a test installed another.
    static std::shared_ptr<Clock> shared();
    static void setShared(std::shared_ptr<Clock> clock);
};

// Real time: steady time for deadlines, the system's wall clock for dates.
class SystemClock final : public Clock {
public:
    SystemClock();
    ~SystemClock() override;

    TimePoint now() const override;
    Date date() const override;
    Token schedule(TimePoint deadline, Work callback) override;
    void cancel(Token token) override;

private:
    struct State;
    std::shared_ptr<State> state_;
};

// Time that moves only when told. Advancing fires every callback whose deadline is passed, in
// deadline order (ties in scheduling order), with `now()` set to that deadline while it runs.
class ManualClock final : public Clock {
public:
    explicit ManualClock(Date start = Date{1767225600.0});  // 2026-01-01 00:00:00 UTC

    // Makes a manual clock and installs it as the shared clock.
    static std::shared_ptr<ManualClock> install(Date start = Date{1767225600.0});

    TimePoint now() const override;
    Date date() const override;
    Token schedule(TimePoint deadline, Work callback) override;
    void cancel(Token token) override;

    void advance(Duration by);
    void advanceTo(TimePoint deadline);
    // Moves the wall-clock date without moving monotonic time (the user changed the clock).
    void setDate(Date date);
    // The earliest pending deadline, if any.
    std::optional<TimePoint> nextDeadline() const;
    // Fires the callbacks that are due now (deadline <= now()).
    void fireDue();

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace foundation
