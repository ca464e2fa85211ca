/*
 * Holds the now-playing info and playback state of the process and calls its observers, on the
 * calling thread, when either is set.
 */
#include "media/MPNowPlayingInfoCenter.hpp"

namespace media {

MPNowPlayingInfoCenter& MPNowPlayingInfoCenter::defaultCenter() {
    static MPNowPlayingInfoCenter center;
    return center;
}

void MPNowPlayingInfoCenter::setNowPlayingInfo(std::optional<MPNowPlayingInfo> info) {
    info_ = std::move(info);
    notify();
}

void MPNowPlayingInfoCenter::setPlaybackState(MPNowPlayingPlaybackState state) {
    // Setting the same state again notifies nobody, unlike setting the info.
    if (state == state_) return;
    state_ = state;
    notify();
}

// The list keeps a weak pointer, so the caller's handle owns the observer and dropping it ends the
// notifications.
std::shared_ptr<void> MPNowPlayingInfoCenter::addObserver(Observer observer) {
    auto held = std::make_shared<Observer>(std::move(observer));
    observers_.push_back(held);
    return held;
}

void MPNowPlayingInfoCenter::notify() {
    std::erase_if(observers_, [](const auto& observer) { return observer.expired(); });
    // Iterates over a copy, because an observer may add another and reallocate the list.
    auto observers = observers_;
    for (const auto& weak : observers) {
        if (auto observer = weak.lock()) (*observer)();
    }
}

}  // namespace media
