#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "foundation/Clock.hpp"
#include "ui/CGPoint.hpp"
#include "ui/CGVector.hpp"
#include "ui/UIKey.hpp"
#include "ui/UITouch.hpp"

namespace ui {

class UIView;
class UIWindow;
class UIWindowScene;

// Turns a host's input, in screen points, into the platform's events: fingers (the mouse's
// left button is one finger) go to the touch dispatcher in the window under them when they
// come down, wheel movement becomes `UIScrollEvent`s for the scrolling view under the pointer,
// and keys and typed text go to the first responder through the keyboard. Main thread only.
class HostInputRouter {
public:
    // The identifier of the finger the mouse stands for.
    static constexpr std::uint64_t pointerTouch = 1;

    explicit HostInputRouter(std::shared_ptr<UIWindowScene> scene);
    ~HostInputRouter();
    HostInputRouter(const HostInputRouter&) = delete;
    HostInputRouter& operator=(const HostInputRouter&) = delete;

    // A finger's change. A finger that is not down ignores everything but `began`; one that
    // is down keeps its window until it lifts.
    void touch(std::uint64_t identifier, UITouchPhase phase, CGPoint screenLocation);
    // Every finger that is down is cancelled (the window lost focus or closed).
    void cancelTouches();
    bool isTouching(std::uint64_t identifier) const { return touches_.contains(identifier); }

    // Wheel movement: `delta` in points as `UIScrollEvent` defines it. True when a view took it.
    bool scroll(CGPoint screenLocation, CGVector delta, bool isPrecise);

    bool key(UIKey key, UIKeyModifierFlags modifiers);
    bool text(std::string_view text);
    // Whether a text input is first responder (the host turns text input on for it).
    static bool wantsTextInput();

    // The frontmost visible window with a view under `screenLocation`.
    std::shared_ptr<UIWindow> windowAt(CGPoint screenLocation) const;

private:
    struct Scroll;
    std::shared_ptr<UIWindowScene> scene_;
    std::map<std::uint64_t, std::weak_ptr<UIWindow>> touches_;
    std::unique_ptr<Scroll> scroll_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

    void endScrollIfQuiet(std::uint64_t generation);
};

}  // namespace ui
