#pragma once

namespace zova {

// Told on the main thread by a running `TimerService`.
class ITimerServiceDelegate {
public:
    virtual ~ITimerServiceDelegate() = default;
    // Whole seconds left.
    virtual void timerDidUpdate(double remaining) = 0;
    // Told once, when the time is up.
    virtual void timerDidFinish() = 0;
};

}  // namespace zova
