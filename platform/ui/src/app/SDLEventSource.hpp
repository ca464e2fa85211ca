#pragma once

#include <SDL.h>

#include <functional>

#include "foundation/RunLoop.hpp"

namespace ui {

// The main run loop's wait when a window is open: it sleeps in SDL's event wait, is woken by a
// user event pushed from any thread, and hands the window's events to the host once per turn.
class SDLEventSource final : public foundation::RunLoopEventSource {
public:
    using Handler = std::function<void(const SDL_Event&)>;
    // `wakeType` is an event type registered with SDL_RegisterEvents.
    SDLEventSource(Uint32 wakeType, Handler handler) : wakeType_(wakeType), handler_(std::move(handler)) {}

    void waitForEvents(std::optional<foundation::Duration> timeout) override;
    void wakeUp() override;
    void dispatchEvents() override;

private:
    Uint32 wakeType_;
    Handler handler_;
};

}  // namespace ui
