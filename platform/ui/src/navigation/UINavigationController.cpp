/*
 * Keeps a stack of child controllers under one navigation bar and moves between them. A push, a
 * pop or a new list first edits the stack and then passes a transition to begin(), which updates
 * the bar and places the incoming view. From there finish() runs at once, or after an animation
 * whose context reports the end. Requests that arrive during an animation wait in `pending_`, and
 * finish() runs them last. The edge swipe takes the same path with the finger setting the
 * progress, and when a transition is cancelled finish() puts the stack back.
 */
#include "ui/UINavigationController.hpp"

#include <algorithm>

#include "ContainerRootView.hpp"
#include "NavigationSlideAnimator.hpp"
#include "foundation/FatalError.hpp"
#include "ui/UIPercentDrivenInteractiveTransition.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UITabBarController.hpp"
#include "ui/UIViewControllerTransitionContext.hpp"
#include "ui/UIViewGestureRecognizers.hpp"
#include "ui/UIWindow.hpp"

namespace ui {

namespace {

using Controllers = std::vector<std::shared_ptr<UIViewController>>;

bool contains(const Controllers& list, const std::shared_ptr<UIViewController>& controller) {
    return std::find(list.begin(), list.end(), controller) != list.end();
}

}  // namespace

// Lets the edge swipe begin only when there is something to pop back to.
class UINavigationController::PopGestureDelegate : public UIGestureRecognizerDelegate {
public:
    explicit PopGestureDelegate(std::weak_ptr<UINavigationController> navigation)
        : navigation_(std::move(navigation)) {}
    bool gestureRecognizerShouldBegin(UIGestureRecognizer&) override {
        auto navigation = navigation_.lock();
        return navigation && navigation->canPopInteractively();
    }

private:
    // Weak because the controller owns this delegate; a strong pointer would keep both alive for
    // good.
    std::weak_ptr<UINavigationController> navigation_;
};

UINavigationController::UINavigationController(NavigationBarFactory navigationBarClass)
    : barFactory_(std::move(navigationBarClass)) {}

UINavigationController::~UINavigationController() = default;

std::shared_ptr<UINavigationController> UINavigationController::make(std::shared_ptr<UIViewController> root) {
    auto navigation = std::make_shared<UINavigationController>();
    // A null root gives a navigation controller with an empty stack.
    if (root) navigation->setViewControllers({std::move(root)});
    return navigation;
}

// The bar is made on first use. The factory may be absent or return null, and the stock bar is
// used then. As this calls shared_from_this(), it cannot run from the constructor.
const std::shared_ptr<UINavigationBar>& UINavigationController::navigationBar() {
    if (!bar_) {
        if (barFactory_) bar_ = barFactory_();
        if (!bar_) bar_ = UINavigationBar::make();
        bar_->backAction =
            [weak = std::weak_ptr(std::static_pointer_cast<UINavigationController>(shared_from_this()))] {
                if (auto navigation = weak.lock()) navigation->popViewController(true);
            };
        // updateBar() does nothing while there is no bar, so this call catches up with controllers
        // that joined the stack earlier. It must come after `bar_` is set.
        updateBar();
    }
    return bar_;
}

const std::shared_ptr<UIScreenEdgePanGestureRecognizer>&
UINavigationController::interactivePopGestureRecognizer() {
    if (!popGesture_) {
        auto self = std::static_pointer_cast<UINavigationController>(shared_from_this());
        popGesture_ = std::make_shared<UIScreenEdgePanGestureRecognizer>();
        popGesture_->edges = UIRectEdge::left;
        popGesture_->addTarget(self, &UINavigationController::handlePopGesture);
        popDelegate_ = std::make_shared<PopGestureDelegate>(self);
        popGesture_->delegate = popDelegate_;
    }
    return popGesture_;
}

void UINavigationController::loadView() {
    std::weak_ptr<UINavigationController> weak =
        std::static_pointer_cast<UINavigationController>(shared_from_this());
    auto root = std::make_shared<ContainerRootView>(UIScreen::main()->bounds(), weak, [weak] {
        if (auto navigation = weak.lock()) navigation->layoutContainer();
    });
    // Set before the children are placed, because placeChild() asks for view().
    setView(root);
    // The bar goes in first, since placeChild() inserts below it. This call also makes sure `bar_`
    // exists for layoutContainer(), which uses it without a check.
    root->addSubview(navigationBar());
    addGestureRecognizer(root, interactivePopGestureRecognizer());
    if (auto top = topViewController()) placeChild(*top);
}

// Follows the chain of presented controllers up from the top of the stack, so the result may be a
// controller that is not on the stack. Null when the stack is empty.
std::shared_ptr<UIViewController> UINavigationController::visibleViewController() const {
    auto top = topViewController();
    if (!top) return nullptr;
    auto visible = top;
    while (auto presented = visible->presentedViewController()) visible = presented;
    return visible;
}

Controllers UINavigationController::appearanceForwardingChildren() const {
    // While a transition runs, it drives both controllers itself.
    if (transitioning_ || stack_.empty()) return {};
    return {stack_.back()};
}

bool UINavigationController::isShownNow() const {
    return appearance() == Appearance::appearing || appearance() == Appearance::appeared;
}

// With a top inset of 47 and a height of 44, the shown bar spans 47 to 91 and the hidden one -44
// to 0, just above the view. Before the view is loaded, width and inset count as 0.
CGRect UINavigationController::barFrame(bool hidden) const {
    const auto& root = viewIfLoaded();
    const CGFloat width = root ? root->bounds().width() : 0;
    const CGFloat height = UINavigationBar::height();
    if (hidden) return {0, -height, width, height};
    return {0, root ? root->safeAreaInsets().top : 0, width, height};
}

void UINavigationController::placeChild(UIViewController& child) {
    const auto& root = view();
    const auto& childView = child.view();
    childView->autoresizingMask = UIViewAutoresizing::flexibleWidth | UIViewAutoresizing::flexibleHeight;
    // A view that is already in the container keeps its frame and place, so calling this again
    // does no harm. A new one goes below the bar, which must stay on top.
    if (childView->superview() != root) {
        childView->setFrame(root->bounds());
        root->insertSubviewBelow(childView, navigationBar());
    }
}

void UINavigationController::layoutContainer() {
    const auto& root = viewIfLoaded();
    if (!root) return;
    const CGRect frame = barFrame(barHidden_);
    // The hidden bar keeps its size while it slides away.
    if (!barHidden_ || bar_->frame().maxY() <= 0) bar_->setFrame(frame);
    // The part of the child the bar hides beyond the container's own inset: a bar ending at 91
    // under an inset of 47 covers 44. A hidden bar covers nothing.
    const CGFloat covered = barHidden_ ? 0 : std::max<CGFloat>(0, frame.maxY() - root->safeAreaInsets().top);
    // Covered children get the insets too, so a screen that comes back is already laid out for the
    // present bar.
    for (const auto& child : stack_) {
        child->setContainerSafeAreaInsets({covered, 0, 0, 0});
        child->navigationItem().setFallbackTitle(child->title);
    }
    // During a transition the animator owns the frames, and resetting the top one would make it
    // jump.
    if (!transitioning_)
        if (auto top = topViewController(); top && top->isViewLoaded())
            top->viewIfLoaded()->setFrame(root->bounds());
}

void UINavigationController::updateBar(bool animated) {
    // Before the bar exists there is nothing to fill; navigationBar() calls this again when it
    // makes one.
    if (!bar_) return;
    std::vector<std::shared_ptr<UINavigationItem>> items;
    // One item per controller in stack order, so the bar's top item belongs to the top controller
    // and the one before it supplies the back title.
    for (const auto& child : stack_) {
        auto& item = child->navigationItem();
        item.setFallbackTitle(child->title);
        items.push_back(item.shared_from_this());
    }
    bar_->setItems(std::move(items), animated);
}

void UINavigationController::setNavigationBarHidden(bool hidden, bool animated) {
    if (hidden == barHidden_) return;
    barHidden_ = hidden;
    // Until the view is loaded the flag is enough, as the first layout reads it.
    if (!isViewLoaded()) return;
    const CGRect target = barFrame(hidden);
    auto move = [this, target] {
        bar_->setFrame(target);
        // The children's insets depend on the bar, so the container must be laid out again along
        // with the move.
        viewIfLoaded()->setNeedsLayout();
    };
    if (animated && viewIfLoaded()->window())
        UIView::animate(transitionDuration / 1.5, move);
    else
        move();
}

void UINavigationController::stackDidChange() {
    // Which controller is on top can decide whether the tab bar shows and how the status bar
    // looks.
    if (auto tabs = tabBarController()) tabs->updateTabBarVisibility();
    setNeedsStatusBarAppearanceUpdate();
}

// --- Changing the stack -----------------------------------------------------------------

void UINavigationController::pushViewController(const std::shared_ptr<UIViewController>& controller,
                                                bool animated) {
    // Checked before queueing, so a null push fails at its caller. The checks further down wait
    // for the queued run, because earlier requests may still change the stack.
    foundation::precondition(controller != nullptr, "UINavigationController: cannot push nothing");
    if (transitioning_) {
        // The queue belongs to this controller, so its entries hold it weakly; the pushed
        // controller is held strongly until its turn comes.
        pending_.push_back([weak = weak_from_this(), controller, animated] {
            if (auto self = std::static_pointer_cast<UINavigationController>(weak.lock()))
                self->pushViewController(controller, animated);
        });
        return;
    }
    foundation::precondition(!contains(stack_, controller),
                             "UINavigationController: pushing a controller that is already on the stack");
    foundation::precondition(controller.get() != this, "UINavigationController: cannot push itself");
    auto from = topViewController();
    // The child joins its parent here but hears didMoveToParentViewController() only in finish(),
    // through the `joined` list at the end of the transition record.
    addChild(controller);
    stack_.push_back(controller);
    begin({from, controller, Operation::push, animated, false, {controller}});
}

std::shared_ptr<UIViewController> UINavigationController::popViewController(bool animated) {
    if (transitioning_) {
        pending_.push_back([weak = weak_from_this(), animated] {
            if (auto self = std::static_pointer_cast<UINavigationController>(weak.lock()))
                self->popViewController(animated);
        });
        // A queued pop returns null, because which controller will be on top by then is not yet
        // known.
        return nullptr;
    }
    // The root controller cannot be popped.
    if (stack_.size() < 2) return nullptr;
    auto from = stack_.back();
    // Just the announcement; finish() removes the controller from its parent after its view has
    // gone, or tells it that it stays.
    from->willMoveToParentViewController(nullptr);
    stack_.pop_back();
    begin({from, stack_.back(), Operation::pop, animated, false, {}});
    return from;
}

Controllers UINavigationController::popToViewController(const std::shared_ptr<UIViewController>& controller,
                                                        bool animated) {
    if (transitioning_) {
        pending_.push_back([weak = weak_from_this(), controller, animated] {
            if (auto self = std::static_pointer_cast<UINavigationController>(weak.lock()))
                self->popToViewController(controller, animated);
        });
        return {};
    }
    auto it = std::find(stack_.begin(), stack_.end(), controller);
    // A controller that is not on the stack, or is already on top, means nothing to pop.
    if (it == stack_.end() || it + 1 == stack_.end()) return {};
    // For a stack A, B, C, D and a pop to B, this holds C and D. C is removed below at once, and D
    // is the one that animates away.
    Controllers popped(it + 1, stack_.end());
    for (const auto& leaving : popped) leaving->willMoveToParentViewController(nullptr);
    stack_.erase(it + 1, stack_.end());
    // The ones in between were never on screen: they leave at once.
    for (std::size_t i = 0; i + 1 < popped.size(); ++i) popped[i]->removeFromParent();
    begin({popped.back(), controller, Operation::pop, animated, false, {}});
    return popped;
}

Controllers UINavigationController::popToRootViewController(bool animated) {
    // front() on an empty stack would be undefined, so this check comes first.
    if (stack_.empty()) return {};
    return popToViewController(stack_.front(), animated);
}

void UINavigationController::setViewControllers(Controllers controllers, bool animated) {
    if (transitioning_) {
        pending_.push_back([weak = weak_from_this(), controllers, animated] {
            if (auto self = std::static_pointer_cast<UINavigationController>(weak.lock()))
                self->setViewControllers(controllers, animated);
        });
        return;
    }
    // Each controller once, in the order first given; nothing null; never this controller.
    Controllers list;
    for (auto& controller : controllers)
        if (controller && controller.get() != this && !contains(list, controller))
            list.push_back(std::move(controller));
    // The old list is needed to tell who leaves, who joins and which way to animate. From A, B to
    // A, C, the top C is new, so it is a push; from A, B to A, the top was there before, so it is
    // a pop.
    const Controllers old = stack_;
    auto oldTop = topViewController();
    for (const auto& leaving : old) {
        if (contains(list, leaving)) continue;
        leaving->willMoveToParentViewController(nullptr);
        // The old top was told that it leaves, but its view is still needed for the transition, so
        // finish() removes it.
        if (leaving == oldTop) continue;
        if (leaving->isViewLoaded() && isViewLoaded() &&
            leaving->viewIfLoaded()->superview() == viewIfLoaded())
            leaving->viewIfLoaded()->removeFromSuperview();
        leaving->removeFromParent();
    }
    Controllers joined;
    for (const auto& arriving : list) {
        if (contains(old, arriving)) continue;
        addChild(arriving);
        joined.push_back(arriving);
    }
    stack_ = list;
    auto newTop = topViewController();
    if (newTop == oldTop) {
        // With the same top there is no transition, so the work finish() would do for the joined
        // children happens here.
        for (const auto& child : joined) child->didMoveToParentViewController(this);
        updateBar();
        stackDidChange();
        return;
    }
    const Operation operation = newTop && contains(old, newTop) ? Operation::pop : Operation::push;
    begin({oldTop, newTop, operation, animated, false, std::move(joined)});
}

// --- Transitions -------------------------------------------------------------------------

void UINavigationController::begin(Transition transition) {
    // The caller has already changed `stack_`. `t` refers to `current_`, which finish() moves
    // away, so nothing may read `t` after a call to finish(); each such call is followed by a
    // return.
    current_ = std::move(transition);
    const auto& t = current_;
    updateBar(t.animated && isShownNow());
    if (auto watcher = delegate.lock(); watcher && t.to) watcher->willShow(*this, *t.to, t.animated);
    stackDidChange();
    // Without a view there is nothing to animate. finish() still settles the parent links, and
    // loadView() places whichever controller is on top later.
    if (!isViewLoaded()) {
        finish(true);
        return;
    }
    const bool shown = isShownNow();
    if (t.to) {
        placeChild(*t.to);
        // A pushed view goes above the one it covers. On a pop the arriving view goes beneath, so
        // that the leaving one uncovers it as it slides out.
        if (t.from && t.from->isViewLoaded() && t.from->viewIfLoaded()->superview() == viewIfLoaded()) {
            if (t.operation == Operation::pop)
                viewIfLoaded()->insertSubviewBelow(t.to->view(), t.from->viewIfLoaded());
            else
                viewIfLoaded()->insertSubviewAbove(t.to->view(), t.from->viewIfLoaded());
        }
    }
    // An animation needs both ends, a window, and a container that is on screen; an empty stack or
    // the first controller switches without one.
    const bool animates = t.animated && shown && t.from && t.to && viewIfLoaded()->window();
    // Set before the delegate and the appearance callbacks below are called, so that a push or pop
    // made from them is queued.
    transitioning_ = animates;
    // Animated, and not by the edge swipe: an animator (the delegate's, else the platform's
    // slide) runs in a transition context, whose coordinator both screens see from their
    // appearance callbacks on.
    std::shared_ptr<UIViewControllerTransitionContext> context;
    std::shared_ptr<UIViewControllerAnimatedTransitioning> animator;
    std::shared_ptr<UIViewControllerInteractiveTransitioning> interaction;
    if (animates && !t.interactive) {
        if (auto watcher = delegate.lock()) {
            animator = watcher->animationController(*this, t.operation, *t.from, *t.to);
            // The delegate is asked for an interaction only when it also supplied the animator.
            if (animator) interaction = watcher->interactionController(*this, *animator);
        }
        current_.custom = animator != nullptr;
        if (!animator) animator = std::make_shared<NavigationSlideAnimator>(t.operation);
    } else if (animates) {
        // The edge swipe scrubs the platform's slide with the finger.
        animator = std::make_shared<NavigationSlideAnimator>(t.operation);
        // Kept in a member, because handlePopGesture() feeds it the finger's progress.
        swipeInteraction_ = UIPercentDrivenInteractiveTransition::make();
        swipeInteraction_->setCompletionCurve(UIViewAnimationCurve::easeOut);
        interaction = swipeInteraction_;
    }
    if (animates) {
        context = makeContext();
        ownTransitionCoordinator_ = context->coordinator();
    }
    if (shown) {
        if (t.from) t.from->beginAppearanceTransition(false, animates);
        if (t.to) t.to->beginAppearanceTransition(true, animates);
    }
    if (!animates) {
        finish(true);
        return;
    }
    context->start(std::move(animator), std::move(interaction));
}

std::shared_ptr<UIViewControllerTransitionContext> UINavigationController::makeContext() {
    const auto& t = current_;
    const CGRect bounds = viewIfLoaded()->bounds();
    UIViewControllerTransitionContext::Setup setup;
    setup.containerView = viewIfLoaded();
    // Follows `from` and `to` without checks, which holds because begin() calls this only when
    // both exist. Start and end frames are the full bounds for both screens; moving them in
    // between is the animator's work.
    setup.from = {t.from, t.from->viewIfLoaded(), bounds, bounds};
    setup.to = {t.to, t.to->viewIfLoaded(), bounds, bounds};
    setup.animated = true;
    auto context = UIViewControllerTransitionContext::make(std::move(setup));
    // The context may outlast this controller, so its end callback holds it weakly.
    std::weak_ptr<UIViewController> weak = weak_from_this();
    context->onTransitionEnd = [weak](bool didComplete) {
        if (auto self = std::static_pointer_cast<UINavigationController>(weak.lock()))
            self->finish(didComplete);
    };
    return context;
}

void UINavigationController::finish(bool completed) {
    // The record is taken out and the state reset before anyone is called back, so a callback may
    // start the next transition straight away.
    Transition t = std::move(current_);
    current_ = {};
    transitioning_ = false;
    ownTransitionCoordinator_.reset();
    swipeInteraction_.reset();
    const auto& root = viewIfLoaded();
    auto removeView = [&](const std::shared_ptr<UIViewController>& controller) {
        if (controller && controller->isViewLoaded() && root &&
            controller->viewIfLoaded()->superview() == root) {
            controller->viewIfLoaded()->removeFromSuperview();
            // The animator may have left the view shifted, so its frame is reset for the next time
            // it is shown.
            controller->viewIfLoaded()->setFrame(root->bounds());
        }
    };
    if (completed) {
        removeView(t.from);
        if (t.to && t.to->isViewLoaded() && root) t.to->viewIfLoaded()->setFrame(root->bounds());
        if (t.from) t.from->endAppearanceTransition();
        if (t.to) t.to->endAppearanceTransition();
        // After a push the covered controller is still on the stack and keeps its parent; after a
        // pop it is not, and leaves here.
        if (t.from && !contains(stack_, t.from)) t.from->removeFromParent();
        for (const auto& child : t.joined) child->didMoveToParentViewController(this);
        if (auto watcher = delegate.lock(); watcher && t.to) watcher->didShow(*this, *t.to, t.animated);
    } else {
        // A cancelled transition: the stack is as it was, and both controllers hear their way back.
        if (t.operation == Operation::pop)
            stack_.push_back(t.from);
        else if (!stack_.empty() && stack_.back() == t.to)
            stack_.pop_back();
        // Not animated: the items of the restored stack simply take their place again.
        updateBar();
        // Turns the earlier calls round: `from` appears again and `to` disappears. Both pointers
        // are set, because only an animated transition can be cancelled and begin() requires both
        // for that.
        t.from->beginAppearanceTransition(true, true);
        t.to->beginAppearanceTransition(false, true);
        removeView(t.to);
        if (root) {
            // The animator may have taken the returning view out of the container.
            if (t.from->viewIfLoaded()->superview() != root) placeChild(*t.from);
            t.from->viewIfLoaded()->setFrame(root->bounds());
        }
        t.from->endAppearanceTransition();
        t.to->endAppearanceTransition();
        // A cancelled pop had announced that `from` would leave, so it now hears that it stays. A
        // cancelled push takes the newcomer out of its parent again.
        if (t.operation == Operation::pop) {
            t.from->didMoveToParentViewController(this);
        } else {
            t.to->willMoveToParentViewController(nullptr);
            t.to->removeFromParent();
        }
        // The stack went back to its former top, so what depends on the top is worked out once
        // more.
        stackDidChange();
    }
    if (root) root->setNeedsLayout();
    // Comes last, when stack, views and parent links are settled, because a queued request may
    // begin a new transition at once.
    runPending();
}

void UINavigationController::runPending() {
    // The queue is emptied before it is run, because a request may queue itself again. Of two
    // waiting animated pushes the first starts its transition; the second then finds
    // `transitioning_` set and goes back into `pending_` until that one ends.
    auto pending = std::move(pending_);
    pending_.clear();
    for (auto& work : pending) work();
}

// --- The edge swipe ------------------------------------------------------------------------

bool UINavigationController::canPopInteractively() const {
    return stack_.size() > 1 && !transitioning_ && isShownNow() && isViewLoaded() && viewIfLoaded()->window();
}

void UINavigationController::handlePopGesture(UIGestureRecognizer& recognizer) {
    auto& pan = static_cast<UIPanGestureRecognizer&>(recognizer);
    const auto& root = viewIfLoaded();
    if (!root) return;
    switch (pan.state()) {
        case UIGestureRecognizerState::began: {
            // Asked again here, as things may have changed since the gesture was allowed to begin.
            if (!canPopInteractively()) return;
            auto from = stack_.back();
            // The same steps as popViewController(), but the transition is marked interactive, so
            // begin() sets up `swipeInteraction_`.
            from->willMoveToParentViewController(nullptr);
            stack_.pop_back();
            interactiveProgress_ = 0;
            begin({from, stack_.back(), Operation::pop, true, true, {}});
            return;
        }
        case UIGestureRecognizerState::changed: {
            // Movement is ignored when no swipe transition is running, for example after it has
            // already finished.
            if (!current_.interactive || !swipeInteraction_) return;
            // At least 1, so that an empty view does not lead to a division by zero.
            const CGFloat width = std::max<CGFloat>(1, root->bounds().width());
            // A drag of 100 points across a width of 400 is 0.25; dragging back past the start
            // stays at 0.
            interactiveProgress_ = std::clamp(pan.translation(root.get()).x / width, 0.0, 1.0);
            swipeInteraction_->updateInteractiveTransition(interactiveProgress_);
            return;
        }
        case UIGestureRecognizerState::ended:
        case UIGestureRecognizerState::cancelled: {
            if (!current_.interactive || !swipeInteraction_) return;
            // The finger no longer counts: further events return at the checks above while the
            // rest of the slide plays out.
            current_.interactive = false;
            const CGFloat speed = pan.velocity(root.get()).x;
            // Lifted at 0.6 with no speed, the pop completes. At 0.2 it needs a flick to the right
            // faster than `completingSwipeSpeed`, and at 0.8 an equally fast flick to the left
            // cancels it. A gesture the system cancelled never completes the pop.
            const bool completes = pan.state() == UIGestureRecognizerState::ended &&
                                   (speed > completingSwipeSpeed ||
                                    (interactiveProgress_ > 0.5 && speed > -completingSwipeSpeed));
            // The rest of the slide runs at the platform's pace; the animator then ends the transition.
            auto interaction = swipeInteraction_;
            // Called through the local copy, because finish() resets `swipeInteraction_` and could
            // otherwise destroy the object during its own call.
            if (completes)
                interaction->finishInteractiveTransition();
            else
                interaction->cancelInteractiveTransition();
            return;
        }
        default:
            return;
    }
}

}  // namespace ui
