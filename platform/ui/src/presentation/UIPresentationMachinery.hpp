#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "ui/UIModalPresentationStyle.hpp"

namespace ui {

class UIPresentationController;
class UIViewController;
class UIViewControllerInteractiveTransitioning;
class UISheetPresentationController;
class UIViewControllerTransitionCoordinator;

// Runs modal presentations for `UIViewController`: picks the presenter (the controller at the
// top of the caller's containment, or the one defining the presentation context), makes the
// presentation controller and container, calls the appearance callbacks in the platform's
// order and hands the animation to the transitioning delegate's animators or the built-in
// ones.
//
// Appearance order: presenting, the presenter's will-disappear (only when the presentation
// removes its view), the presented will-appear, then after the animation the presented
// did-appear, the presenter's did-disappear, and the completion. Dismissing mirrors it.
class UIPresentationMachinery {
public:
    static void present(UIViewController& source, const std::shared_ptr<UIViewController>& controller,
                        bool animated, std::function<void()> completion);
    static void dismiss(UIViewController& source, bool animated, std::function<void()> completion);
    // A dismissal the user started on `presentation` (a swipe, a tap on the dimming view).
    static void dismissByUser(UIPresentationController& presentation,
                              std::shared_ptr<UIViewControllerInteractiveTransitioning> interactor);

    static std::shared_ptr<UISheetPresentationController> sheetPresentationController(
        UIViewController& controller);
    // The one in use, or (before a presentation) the one made ahead for the delegate.
    static std::shared_ptr<UIPresentationController> presentationController(UIViewController& controller);
    static std::shared_ptr<UIViewControllerTransitionCoordinator> transitionCoordinator(
        const UIViewController& controller);

private:
    // The style the presentation takes in the presenter's environment.
    static UIModalPresentationStyle effectiveStyle(UIViewController& presented, UIViewController& presenter);
    static std::shared_ptr<UIViewController> presenterFor(UIViewController& source,
                                                          UIModalPresentationStyle style);
    static std::shared_ptr<UIPresentationController> makePresentationController(
        const std::shared_ptr<UIViewController>& presented,
        const std::shared_ptr<UIViewController>& presenter, const std::shared_ptr<UIViewController>& source,
        UIModalPresentationStyle style);
    static void dismissChain(const std::shared_ptr<UIViewController>& presenter, bool animated,
                             std::function<void()> completion,
                             std::shared_ptr<UIViewControllerInteractiveTransitioning> userInteractor);
    // A dismissal asked while `presenting` is still being presented: it runs once the
    // presentation has ended.
    static void deferUntilPresented(UIViewController& presenting,
                                    const std::shared_ptr<UIViewController>& presenter, bool animated,
                                    std::function<void()> completion);
    static void unwire(UIViewController& presenter, UIViewController& presented);
};

}  // namespace ui
