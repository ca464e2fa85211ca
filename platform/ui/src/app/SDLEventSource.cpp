/*
 * Lets the run loop sleep until SDL has events or another thread wakes it, then drains SDL's queue
 * into the handler. `wakeUp` both pushes an SDL event and sets a flag under the mutex, so it ends
 * whichever kind of wait the video driver calls for.
 */
#include "SDLEventSource.hpp"

#include <algorithm>
#include <chrono>
#include <string_view>

namespace ui {
namespace {

bool driverBlocksNatively() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return false;
    const std::string_view name = driver;
    return name != "dummy" && name != "offscreen" && name != "evdev";
}

}  // namespace

SDLEventSource::SDLEventSource(Uint32 wakeType, Handler handler)
    : wakeType_(wakeType), handler_(std::move(handler)), blocksNatively_(driverBlocksNatively()) {}

void SDLEventSource::waitForEvents(std::optional<foundation::Duration> timeout) {
    if (timeout && *timeout <= foundation::Duration::zero()) return;
    if (blocksNatively_) {
        // A null event waits without taking the event off the queue; `dispatchEvents` takes it.
        if (!timeout) {
            SDL_WaitEvent(nullptr);
            return;
        }
        // Rounds up, so 0.4 ms waits 1 ms instead of spinning at 0; the cap keeps the count within
        // an int.
        const auto ms = std::chrono::ceil<std::chrono::milliseconds>(*timeout).count();
        SDL_WaitEventTimeout(nullptr, static_cast<int>(std::min<long long>(ms, 1 << 30)));
        return;
    }
    const foundation::Duration slice =
        timeout ? std::min<foundation::Duration>(*timeout, pollInterval) : pollInterval;
    std::unique_lock lock(mutex_);
    // The flag keeps a wake-up that came before this wait from being lost.
    woken_.wait_for(lock, slice, [this] { return wakeRequested_; });
    wakeRequested_ = false;
}

void SDLEventSource::wakeUp() {
    SDL_Event event{};
    event.type = wakeType_;
    SDL_PushEvent(&event);
    {
        std::lock_guard lock(mutex_);
        wakeRequested_ = true;
    }
    woken_.notify_all();
}

void SDLEventSource::dispatchEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Wake events have done their work by ending the wait.
        if (event.type == wakeType_) continue;
        handler_(event);
    }
}

}  // namespace ui
