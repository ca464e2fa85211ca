#pragma once

#include <SDL.h>

#include <condition_variable>
#include <functional>
#include <mutex>

#include "foundation/RunLoop.hpp"

namespace ui {

// The main run loop's wait when a window is open: it sleeps in SDL's event wait, is woken by a
// user event pushed from any thread, and hands the window's events to the host once per turn.
//
// Video drivers that cannot block on their events (dummy, offscreen) would make SDL's wait poll
// every millisecond; with those the source sleeps on a condition variable instead and looks at
// SDL's queue at `pollInterval` (quit requests from signals arrive there).
class SDLEventSource final : public foundation::RunLoopEventSource {
public:
    using Handler = std::function<void(const SDL_Event&)>;
    static constexpr auto pollInterval = std::chrono::milliseconds(50);

    // `wakeType` is an event type registered with SDL_RegisterEvents.
    SDLEventSource(Uint32 wakeType, Handler handler);

    void waitForEvents(std::optional<foundation::Duration> timeout) override;
    void wakeUp() override;
    void dispatchEvents() override;

private:
    Uint32 wakeType_;
    Handler handler_;
    bool blocksNatively_;
    std::mutex mutex_;
    std::condition_variable woken_;
    bool wakeRequested_ = false;
};

}  // namespace ui
