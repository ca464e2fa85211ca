#pragma once

#include <functional>

#include "foundation/NotificationCenter.hpp"

namespace zova {

// The keyboard's will-show and will-hide notifications of the default centre, passed on only
// for this app's own keyboard; both registrations end with the observer.
class KeyboardObserver {
public:
    using Callback = std::function<void(const foundation::Notification&)>;
    KeyboardObserver();
    // The registrations hold this object: it stays where it was made.
    KeyboardObserver(const KeyboardObserver&) = delete;
    KeyboardObserver& operator=(const KeyboardObserver&) = delete;

    Callback onWillAppear;
    Callback onWillDisappear;

private:
    foundation::NotificationObserver willShow_;
    foundation::NotificationObserver willHide_;
};

}  // namespace zova
