#include "SDLEventSource.hpp"

#include <chrono>

namespace ui {

void SDLEventSource::waitForEvents(std::optional<foundation::Duration> timeout) {
    // A null event waits without taking the event off the queue; `dispatchEvents` takes it.
    if (!timeout) {
        SDL_WaitEvent(nullptr);
        return;
    }
    if (*timeout <= foundation::Duration::zero()) return;
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(*timeout).count();
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::min<long long>(ms, 1 << 30)));
}

void SDLEventSource::wakeUp() {
    SDL_Event event{};
    event.type = wakeType_;
    SDL_PushEvent(&event);
}

void SDLEventSource::dispatchEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == wakeType_) continue;
        handler_(event);
    }
}

}  // namespace ui
