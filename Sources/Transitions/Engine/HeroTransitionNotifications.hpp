#pragma once

#include <memory>

#include "ui/UIViewController.hpp"

namespace zova {

// What a screen hears of a transition it takes part in; every member is optional (does nothing).
class HeroViewControllerDelegate {
public:
    virtual ~HeroViewControllerDelegate() = default;
    virtual void heroWillStartAnimatingToViewController(ui::UIViewController&) {}
    virtual void heroWillStartAnimatingFromViewController(ui::UIViewController&) {}
    virtual void heroDidEndAnimatingToViewController(ui::UIViewController&) {}
    virtual void heroDidEndAnimatingFromViewController(ui::UIViewController&) {}
    virtual void heroDidCancelAnimatingToViewController(ui::UIViewController&) {}
    virtual void heroDidCancelAnimatingFromViewController(ui::UIViewController&) {}
    virtual void heroWillStartTransition() {}
    virtual void heroDidEndTransition() {}
    virtual void heroDidCancelTransition() {}
};

// Delivers a transition's messages to the screens taking part, through containers: a screen
// that listens hears them; a navigation controller's top screen or a tab bar's selected one
// that listens hears them instead of the container's children; otherwise every child whose view
// is loaded is walked in turn.
struct HeroTransitionNotifications {
    enum class Moment { willStart, didEnd, didCancel };
    enum class Side { to, from };

    static void deliver(ui::UIViewController& controller, ui::UIViewController& other, Moment moment,
                        Side side);
};

}  // namespace zova
