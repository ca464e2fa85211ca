#pragma once

#include <memory>

#include "ui/CGRect.hpp"
#include "ui/UIModalPresentationStyle.hpp"

namespace ui {

class UIView;
class UIViewController;

enum class UITransitionContextViewControllerKey { from, to };
enum class UITransitionContextViewKey { from, to };

// What a custom animator and interaction controller see of a running transition: the
// container the views animate in, the two controllers and their views, the frames they start
// and end at, and the calls that move an interactive transition and end it. Every transition
// ends with exactly one `completeTransition`.
class UIViewControllerContextTransitioning {
public:
    virtual ~UIViewControllerContextTransitioning() = default;

    // The view the transition's views live in while it runs.
    virtual std::shared_ptr<UIView> containerView() const = 0;
    virtual std::shared_ptr<UIViewController> viewController(
        UITransitionContextViewControllerKey key) const = 0;
    // The view the animator should add to (to) or take from (from) the container; empty when
    // the container keeps it out of the animator's hands (a presenter that stays on screen).
    virtual std::shared_ptr<UIView> view(UITransitionContextViewKey key) const = 0;
    // Where the controller's view starts and ends; a zero rect when it is not known.
    virtual CGRect initialFrame(const UIViewController& controller) const = 0;
    virtual CGRect finalFrame(const UIViewController& controller) const = 0;

    virtual bool isAnimated() const = 0;
    // True from an interactive start until the interaction finishes or cancels.
    virtual bool isInteractive() const = 0;
    virtual bool transitionWasCancelled() const = 0;
    virtual UIModalPresentationStyle presentationStyle() const = 0;

    // The interaction controller reports its progress (0 to 1) and how it ends.
    virtual void updateInteractiveTransition(double percentComplete) = 0;
    virtual void finishInteractiveTransition() = 0;
    virtual void cancelInteractiveTransition() = 0;
    virtual void pauseInteractiveTransition() = 0;

    // The animator's last call: `didComplete` false when the transition was undone.
    virtual void completeTransition(bool didComplete) = 0;
};

}  // namespace ui
