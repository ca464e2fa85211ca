#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "ui/CGRect.hpp"
#include "ui/UIModalPresentationStyle.hpp"

namespace ui {

class UIAdaptivePresentationControllerDelegate;
class UIView;
class UIViewController;
class UIViewControllerInteractiveTransitioning;
class UIViewControllerTransitionContext;
class UIViewControllerTransitionCoordinator;

// Manages one modal presentation: the container view the presented view lives in, where
// the presented view goes in it, the views it adds around it (a dimming view), and whether the
// presenter's view leaves the screen. Subclass it for a custom style (the transitioning
// delegate hands it out) and override the hooks; the machinery calls them in the platform's
// order around each transition. Held by the presented controller while it is presented.
class UIPresentationController : public std::enable_shared_from_this<UIPresentationController> {
public:
    UIPresentationController(const std::shared_ptr<UIViewController>& presented,
                             const std::shared_ptr<UIViewController>& presenting);
    virtual ~UIPresentationController();
    UIPresentationController(const UIPresentationController&) = delete;
    UIPresentationController& operator=(const UIPresentationController&) = delete;

    std::shared_ptr<UIViewController> presentedViewController() const { return presented_.lock(); }
    std::shared_ptr<UIViewController> presentingViewController() const { return presenting_.lock(); }
    // Present from the start of the presentation transition to the end of the dismissal.
    std::shared_ptr<UIView> containerView() const { return container_; }
    // The view that is animated in and out: the presented controller's view by default.
    virtual std::shared_ptr<UIView> presentedView() const;
    // The container's bounds by default.
    virtual CGRect frameOfPresentedViewInContainerView() const;
    UIModalPresentationStyle presentationStyle() const { return style_; }

    virtual void presentationTransitionWillBegin() {}
    virtual void presentationTransitionDidEnd(bool /*completed*/) {}
    virtual void dismissalTransitionWillBegin() {}
    virtual void dismissalTransitionDidEnd(bool /*completed*/) {}
    // Around the container's layout pass (the presented view is put at its frame in between).
    virtual void containerViewWillLayoutSubviews() {}
    virtual void containerViewDidLayoutSubviews() {}
    // True: the presenter's view leaves the screen once the presentation ends (and the
    // presenter disappears).
    virtual bool shouldRemovePresentersView() const { return false; }

    // The presented controller's coordinator while a transition runs.
    std::shared_ptr<UIViewControllerTransitionCoordinator> transitionCoordinator() const;

    std::weak_ptr<UIAdaptivePresentationControllerDelegate> delegate;

protected:
    std::shared_ptr<UIAdaptivePresentationControllerDelegate> lockedDelegate() const {
        return delegate.lock();
    }
    // For a presentation the user ends by a gesture: dismisses the presented controller with
    // `interactor` driving the dismissal (none: animated at once). The delegate hears
    // `presentationControllerDidDismiss` once it completes.
    void dismissByUser(std::shared_ptr<UIViewControllerInteractiveTransitioning> interactor);
    // Whether a transition of this presentation is running.
    bool isTransitioning() const { return running_ != nullptr; }

private:
    friend class UIPresentationMachinery;
    std::weak_ptr<UIViewController> presented_;
    std::weak_ptr<UIViewController> presenting_;
    std::shared_ptr<UIView> container_;
    UIModalPresentationStyle style_ = UIModalPresentationStyle::custom;
    // The presenter's view, hidden while this presentation covers it.
    std::weak_ptr<UIView> hiddenPresenterView_;
    // The view a current-context presentation covers.
    std::weak_ptr<UIView> contextView_;
    std::shared_ptr<UIViewControllerTransitionContext> running_;
    std::shared_ptr<UIViewControllerInteractiveTransitioning> userInteractor_;
    bool dismissingByUser_ = false;
    // Dismissals asked while the presentation was still running; each runs once it has ended
    // (told whether the presented controller is still there to dismiss).
    std::vector<std::function<void(bool stillPresented)>> dismissalsAfterPresentation_;
};

}  // namespace ui
