#pragma once

#include <memory>

#include "Services/TimerService/TimerTypes.hpp"

namespace zova {

class ITimerServiceDelegate;

class ITimerService {
public:
    virtual ~ITimerService() = default;

    virtual TimerState state() const = 0;
    virtual void setDelegate(std::weak_ptr<ITimerServiceDelegate> delegate) = 0;
    // Counts `duration` seconds down, remembering it in `slot`; a manual timer that does not
    // start now waits for `resume()`.
    virtual void start(double duration, TimerDurationSlot slot, TimerStart startNow) = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    virtual void stop() = 0;
};

}  // namespace zova
