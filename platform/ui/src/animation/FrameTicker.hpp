#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>

#include "foundation/Clock.hpp"

namespace ui {

// The one frame tick of the process: while anyone listens, it wakes on the shared clock at
// 60 frames a second (and at any earlier deadline a listener asks for), then runs every
// listener on the main run loop with the frame's media time. Animations and display links
// listen here, so none of them owns a timer.
class FrameTicker {
public:
    // `isFrame` is false for an extra wake-up at a requested deadline.
    using Listener = std::function<void(double time, bool isFrame)>;

    static FrameTicker& shared();

    std::size_t addListener(Listener listener);
    void removeListener(std::size_t token);
    // An extra wake-up at `mediaTime` (an animation's end), so completions run on time.
    void requestDeadline(double mediaTime);

private:
    FrameTicker() = default;
    void scheduleIfNeeded();
    void fire();

    std::map<std::size_t, Listener> listeners_;
    std::size_t nextToken_ = 1;
    std::optional<foundation::Clock::Token> pending_;
    std::optional<double> pendingTime_;
    std::optional<double> nextFrame_;
    std::optional<double> deadline_;
    std::weak_ptr<foundation::Clock> clock_;
};

}  // namespace ui
