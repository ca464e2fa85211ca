#pragma once

#include <optional>

namespace zova {

// `active` ticks every `interval` seconds and reports the remaining time; `passive` fires once,
// when the duration (plus one second) has passed.
struct TimerTracking {
    static TimerTracking active(double interval) { return TimerTracking{interval}; }
    static TimerTracking passive() { return TimerTracking{std::nullopt}; }

    bool isPassive() const { return !activeInterval; }

    std::optional<double> activeInterval;

    friend bool operator==(const TimerTracking&, const TimerTracking&) = default;
};

// `manual` counting follows `pause()` and `resume()` and keeps its elapsed time in the settings
// while paused; `automatic` counts from the start and cannot be paused.
enum class TimerControl { automatic, manual };

// `enabled` carries the remaining whole seconds.
struct TimerState {
    static TimerState enabled(double remaining) { return TimerState{remaining}; }
    static TimerState disabled() { return TimerState{std::nullopt}; }

    bool isEnabled() const { return remaining.has_value(); }

    std::optional<double> remaining;

    friend bool operator==(const TimerState&, const TimerState&) = default;
};

// Which remembered length a start writes: the sleep timer's ("lastActionDuration"), the
// breathing one's ("lastBreathingDuration"), or none.
enum class TimerDurationSlot { action, breathing, none };

enum class TimerStart { now, later };

}  // namespace zova
