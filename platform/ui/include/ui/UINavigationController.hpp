#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "ui/UINavigationBar.hpp"
#include "ui/UINavigationControllerDelegate.hpp"
#include "ui/UIScreenEdgePanGestureRecognizer.hpp"
#include "ui/UIViewController.hpp"

namespace ui {

// A stack of screens with a navigation bar over them: pushing slides the new screen in from
// the right while the one below moves a little to the left; popping (also with the back button,
// or by dragging from the left edge) reverses it. Each screen's view fills the controller's
// view; the bar adds to the screen's safe area. The controller drives its children's
// appearance callbacks itself, and the status bar follows the top screen.
//
// A push or pop asked for while a transition runs waits until it ends. A delegate may give a
// push or pop its own animator (and interaction controller); the edge swipe always scrubs the
// platform's slide. Both screens see the transition's coordinator while it runs.
class UIPercentDrivenInteractiveTransition;
class UIViewControllerTransitionContext;

class UINavigationController : public UIViewController {
public:
    using NavigationBarFactory = std::function<std::shared_ptr<UINavigationBar>()>;
    using Operation = UINavigationControllerOperation;

    static constexpr double transitionDuration = 0.35;
    // How far the screen below moves while the top one slides, as a part of the width.
    static constexpr CGFloat parallax = 0.3;
    // An edge swipe that ends faster than this (points per second) completes the pop.
    static constexpr CGFloat completingSwipeSpeed = 300;

    // init(navigationBarClass:toolbarClass:): the factory makes the bar (a subclass, say).
    explicit UINavigationController(NavigationBarFactory navigationBarClass = nullptr);
    ~UINavigationController() override;
    static std::shared_ptr<UINavigationController> make(std::shared_ptr<UIViewController> root = nullptr);
    template <typename Bar>
    static std::shared_ptr<UINavigationController> makeWithNavigationBarClass() {
        return std::make_shared<UINavigationController>([] { return std::make_shared<Bar>(); });
    }

    const std::vector<std::shared_ptr<UIViewController>>& viewControllers() const { return stack_; }
    void setViewControllers(std::vector<std::shared_ptr<UIViewController>> controllers,
                            bool animated = false);
    // Pushing a controller that is already on the stack is a programming error.
    void pushViewController(const std::shared_ptr<UIViewController>& controller, bool animated);
    // The popped controller; none at the root (or while a transition runs: the pop waits).
    std::shared_ptr<UIViewController> popViewController(bool animated);
    // The controllers popped, top first… (empty when `controller` is not below the top).
    std::vector<std::shared_ptr<UIViewController>> popToViewController(
        const std::shared_ptr<UIViewController>& controller, bool animated);
    std::vector<std::shared_ptr<UIViewController>> popToRootViewController(bool animated);

    std::shared_ptr<UIViewController> topViewController() const {
        return stack_.empty() ? nullptr : stack_.back();
    }
    // The top controller, or what it presents.
    std::shared_ptr<UIViewController> visibleViewController() const;

    const std::shared_ptr<UINavigationBar>& navigationBar();
    bool isNavigationBarHidden() const { return barHidden_; }
    void setNavigationBarHidden(bool hidden, bool animated);

    // The left-edge swipe that pops interactively.
    const std::shared_ptr<UIScreenEdgePanGestureRecognizer>& interactivePopGestureRecognizer();

    std::weak_ptr<UINavigationControllerDelegate> delegate;

    bool isTransitioning() const { return transitioning_; }

    void loadView() override;
    bool shouldAutomaticallyForwardAppearanceMethods() const override { return false; }
    std::shared_ptr<UIViewController> childViewControllerForStatusBarStyle() const override {
        return topViewController();
    }
    std::shared_ptr<UIViewController> childViewControllerForStatusBarHidden() const override {
        return topViewController();
    }

protected:
    std::vector<std::shared_ptr<UIViewController>> appearanceForwardingChildren() const override;

private:
    class PopGestureDelegate;
    struct Transition {
        std::shared_ptr<UIViewController> from;
        std::shared_ptr<UIViewController> to;
        Operation operation = Operation::none;
        bool animated = false;
        bool interactive = false;
        // Controllers that joined the stack with this change and hear `didMove` at its end.
        std::vector<std::shared_ptr<UIViewController>> joined;
        // Run by the delegate's animator.
        bool custom = false;
    };

    NavigationBarFactory barFactory_;
    std::shared_ptr<UINavigationBar> bar_;
    std::vector<std::shared_ptr<UIViewController>> stack_;
    bool barHidden_ = false;
    bool transitioning_ = false;
    Transition current_;
    std::vector<std::function<void()>> pending_;
    std::shared_ptr<UIScreenEdgePanGestureRecognizer> popGesture_;
    std::shared_ptr<PopGestureDelegate> popDelegate_;
    CGFloat interactiveProgress_ = 0;
    std::shared_ptr<UIPercentDrivenInteractiveTransition> swipeInteraction_;

    void layoutContainer();
    void updateBar(bool animated = false);
    CGRect barFrame(bool hidden) const;
    void placeChild(UIViewController& child);
    bool isShownNow() const;
    void begin(Transition transition);
    std::shared_ptr<UIViewControllerTransitionContext> makeContext();
    void finish(bool completed);
    void runPending();
    bool canPopInteractively() const;
    void handlePopGesture(UIGestureRecognizer& recognizer);
    void stackDidChange();
};

}  // namespace ui
