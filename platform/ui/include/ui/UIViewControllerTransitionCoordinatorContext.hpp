/*
 * A read-only window onto a transition: every query is const and pure virtual, so an implementer
 * supplies the answers and callers can observe the transition but not steer it through this
 * interface.
 */
#pragma once

#include <memory>

#include "ui/UIModalPresentationStyle.hpp"
#include "ui/UIViewAnimationOptions.hpp"
#include "ui/UIViewControllerContextTransitioning.hpp"

namespace ui {

// Forward declarations are enough to name these in shared_ptr return types; code that uses the
// returned objects needs their full headers.
class UIView;
class UIViewController;

// What code running alongside a transition may read of it.
class UIViewControllerTransitionCoordinatorContext {
public:
    virtual ~UIViewControllerTransitionCoordinatorContext() = default;

    virtual bool isAnimated() const = 0;
    virtual bool isInteractive() const = 0;
    virtual bool initiallyInteractive() const = 0;
    virtual bool isCancelled() const = 0;
    virtual double transitionDuration() const = 0;
    virtual double percentComplete() const = 0;
    virtual double completionVelocity() const = 0;
    virtual UIViewAnimationCurve completionCurve() const = 0;
    virtual UIModalPresentationStyle presentationStyle() const = 0;
    virtual std::shared_ptr<UIView> containerView() const = 0;
    virtual std::shared_ptr<UIViewController> viewController(
        UITransitionContextViewControllerKey key) const = 0;
    virtual std::shared_ptr<UIView> view(UITransitionContextViewKey key) const = 0;
};

}  // namespace ui
