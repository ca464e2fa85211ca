/*
 * Carries a modal presentation from request to cleanup and takes it down again. Presenting settles
 * the style, finds the presenter, links the two controllers, inserts a container and starts a
 * transition context; dismissing gathers everything above a presenter into one chain and runs a
 * single animation for it. The state lives in the controllers and their presentation controllers,
 * and the context's end callbacks make the change final or undo it. They must be set before the
 * context starts, and links are cut only after the transition's end has been reported.
 */
#include "UIPresentationMachinery.hpp"

#include <fmt/core.h>

#include <utility>

#include "FullScreenPresentationController.hpp"
#include "ModalTransitionAnimator.hpp"
#include "PresentationContainerView.hpp"
#include "foundation/FatalError.hpp"
#include "ui/UIAdaptivePresentationControllerDelegate.hpp"
#include "ui/UIPopoverPresentationController.hpp"
#include "ui/UIPresentationController.hpp"
#include "ui/UISheetPresentationController.hpp"
#include "ui/UIView.hpp"
#include "ui/UIViewController.hpp"
#include "ui/UIViewControllerInteractiveTransitioning.hpp"
#include "ui/UIViewControllerTransitionContext.hpp"
#include "ui/UIViewControllerTransitionCoordinator.hpp"
#include "ui/UIViewControllerTransitioningDelegate.hpp"
#include "ui/UIWindow.hpp"

namespace ui {
namespace {

// Reports a request that cannot be carried out now; the caller then returns, leaving the program
// running. Broken internal state goes through `foundation::precondition` instead.
void refuse(const char* what) { fmt::print(stderr, "UIViewController: {}\n", what); }

bool isSheet(UIModalPresentationStyle style) {
    return style == UIModalPresentationStyle::pageSheet || style == UIModalPresentationStyle::formSheet;
}

// Decides two things that must agree: which controller presents (`presenterFor`) and where
// `present` puts the container.
bool isCurrentContext(UIModalPresentationStyle style) {
    return style == UIModalPresentationStyle::currentContext ||
           style == UIModalPresentationStyle::overCurrentContext;
}

// The controller at the top of `controller`'s containment (itself when it has no parent).
std::shared_ptr<UIViewController> containmentRoot(UIViewController& controller) {
    auto current = controller.shared_from_this();
    while (auto parent = current->parent()) current = parent;
    return current;
}

// Sheets slide whatever transition style was asked for: a pageSheet with crossDissolve still gets
// coverVertical, while a fullScreen one dissolves. A flipHorizontal request is also served by the
// dissolve.
std::shared_ptr<UIViewControllerAnimatedTransitioning> builtInAnimator(
    const UIViewController& presented, UIModalPresentationStyle style,
    ModalTransitionAnimator::Direction direction) {
    using Motion = ModalTransitionAnimator::Motion;
    // A popover fades in and out where it stands.
    const bool dissolves =
        style == UIModalPresentationStyle::popover ||
        (!isSheet(style) && (presented.modalTransitionStyle == UIModalTransitionStyle::crossDissolve ||
                             presented.modalTransitionStyle == UIModalTransitionStyle::flipHorizontal));
    return std::make_shared<ModalTransitionAnimator>(
        dissolves ? Motion::crossDissolve : Motion::coverVertical, direction);
}

bool inTransition(const UIViewController& controller) {
    return controller.isBeingPresented() || controller.isBeingDismissed();
}

}  // namespace

// Made on first use and kept in the controller, so what the caller sets on the sheet before
// presenting is on the same object that `makePresentationController` picks up. The presenting side
// is null until then. Other styles get null.
std::shared_ptr<UISheetPresentationController> UIPresentationMachinery::sheetPresentationController(
    UIViewController& controller) {
    auto style = controller.modalPresentationStyle;
    if (style == UIModalPresentationStyle::automatic) style = UIModalPresentationStyle::pageSheet;
    if (!isSheet(style)) return nullptr;
    if (!controller.sheetPresentationController_) {
        auto self = controller.shared_from_this();
        controller.sheetPresentationController_ =
            std::make_shared<UISheetPresentationController>(self, nullptr);
    }
    return controller.sheetPresentationController_;
}

std::shared_ptr<UIPresentationController> UIPresentationMachinery::presentationController(
    UIViewController& controller) {
    // While a presentation is up this is the controller in use, because `present` stores it here;
    // `unwire` clears it. A sheet made ahead is returned without being stored in this field, as it
    // has a field of its own.
    if (controller.presentationController_) return controller.presentationController_;
    if (auto sheet = sheetPresentationController(controller)) return sheet;
    // Not presented yet: a stand-in that carries the delegate (and a popover's anchor) over to
    // the presentation.
    auto self = controller.shared_from_this();
    if (controller.modalPresentationStyle == UIModalPresentationStyle::popover)
        controller.presentationController_ = std::make_shared<UIPopoverPresentationController>(self, nullptr);
    else
        controller.presentationController_ = std::make_shared<UIPresentationController>(self, nullptr);
    return controller.presentationController_;
}

std::shared_ptr<UIViewControllerTransitionCoordinator> UIPresentationMachinery::transitionCoordinator(
    const UIViewController& controller) {
    // Only the two controllers of a transition hold a coordinator, so a child inside one of them
    // finds it by climbing through its parents. The nearest one wins.
    for (auto current = controller.shared_from_this(); current; current = current->parent())
        if (current->ownTransitionCoordinator_) return current->ownTransitionCoordinator_;
    return nullptr;
}

// Changes the style only in a horizontally compact environment. There a popover becomes fullScreen
// unless its delegate answers `none`, which keeps the popover; a pageSheet stays a pageSheet
// unless the delegate answers, say, fullScreen. The answers `automatic` and `popover` leave the
// default adaptation in place.
UIModalPresentationStyle UIPresentationMachinery::effectiveStyle(UIViewController& presented,
                                                                 UIViewController& presenter) {
    auto style = presented.modalPresentationStyle;
    if (style == UIModalPresentationStyle::automatic || style == UIModalPresentationStyle::none)
        style = UIModalPresentationStyle::pageSheet;
    const auto traits = presenter.traitCollection();
    if (traits.horizontalSizeClass != UIUserInterfaceSizeClass::compact) return style;
    // A compact environment: popovers cover the screen unless the delegate keeps them (`none`)
    // or changes them.
    auto adapted = style == UIModalPresentationStyle::popover ? UIModalPresentationStyle::fullScreen : style;
    // For a sheet the controller is created if need be; for other styles only one made ahead can
    // carry a delegate, so a null here means there is nobody to ask.
    std::shared_ptr<UIPresentationController> asked =
        isSheet(style) ? sheetPresentationController(presented) : presented.presentationController_;
    if (asked) {
        if (auto delegate = asked->delegate.lock()) {
            const auto answer = delegate->adaptivePresentationStyle(*asked, traits);
            if (answer == UIModalPresentationStyle::none)
                adapted = style;
            else if (answer != UIModalPresentationStyle::automatic &&
                     answer != UIModalPresentationStyle::popover)
                adapted = answer;
        }
    }
    return adapted;
}

std::shared_ptr<UIViewController> UIPresentationMachinery::presenterFor(UIViewController& source,
                                                                        UIModalPresentationStyle style) {
    // The search starts at the source itself and takes the nearest ancestor that defines a
    // context. When none does, a current-context style falls back to the containment root like the
    // others.
    if (isCurrentContext(style)) {
        for (auto current = source.shared_from_this(); current; current = current->parent())
            if (current->definesPresentationContext) return current;
    }
    return containmentRoot(source);
}

std::shared_ptr<UIPresentationController> UIPresentationMachinery::makePresentationController(
    const std::shared_ptr<UIViewController>& presented, const std::shared_ptr<UIViewController>& presenter,
    const std::shared_ptr<UIViewController>& source, UIModalPresentationStyle style) {
    std::shared_ptr<UIPresentationController> controller;
    if (style == UIModalPresentationStyle::custom) {
        // The delegate may be gone or may return null; a plain presentation controller then stands
        // in, so a custom style still presents.
        if (auto delegate = presented->transitioningDelegate.lock())
            controller = delegate->presentationControllerForPresented(presented, presenter, source);
        if (!controller) controller = std::make_shared<UIPresentationController>(presented, presenter);
    } else if (isSheet(style)) {
        controller = sheetPresentationController(*presented);
    } else if (style == UIModalPresentationStyle::popover) {
        // The one made ahead carries the anchor the caller set.
        controller =
            std::dynamic_pointer_cast<UIPopoverPresentationController>(presented->presentationController_);
        if (!controller) controller = std::make_shared<UIPopoverPresentationController>(presented, presenter);
    } else {
        // These two styles take the presenter's view away after the animation. The remaining
        // styles of this branch, such as overCurrentContext, leave it visible underneath.
        const bool removes = style == UIModalPresentationStyle::fullScreen ||
                             style == UIModalPresentationStyle::currentContext;
        controller = std::make_shared<FullScreenPresentationController>(presented, presenter, removes);
    }
    // A delegate set on the controller made ahead of the presentation stays.
    if (auto ahead = presented->presentationController_;
        ahead && ahead != controller && controller->delegate.expired())
        controller->delegate = ahead->delegate;
    // Written for each branch, because a sheet or popover made ahead was built with a null
    // presenting controller, and the style recorded must be the adapted one, which a later
    // dismissal uses to choose its animator.
    controller->presented_ = presented;
    controller->presenting_ = presenter;
    controller->style_ = style;
    return controller;
}

void UIPresentationMachinery::present(UIViewController& source,
                                      const std::shared_ptr<UIViewController>& controller, bool animated,
                                      std::function<void()> completion) {
    foundation::precondition(controller != nullptr, "UIViewController::present needs a controller");
    // All refusals in this method come before the first link is written, so a refused call leaves
    // both controllers unlinked. The completion is not run for them.
    if (controller.get() == &source || controller->presentingViewController() || controller->parent()) {
        refuse("the controller to present is already presented or contained elsewhere; nothing is presented");
        return;
    }
    const auto sourceRef = source.shared_from_this();
    // The source stands for the presenter here, since the real presenter is looked up from the
    // style and is not known yet.
    auto style = effectiveStyle(*controller, source);
    auto presenter = presenterFor(source, style);
    if (presenter->presented_) {
        refuse("this controller already presents another; nothing is presented");
        return;
    }
    if (inTransition(*presenter)) {
        refuse("a presentation or dismissal of this controller is in progress; nothing is presented");
        return;
    }
    auto presenterView = presenter->view();
    auto window = presenterView->window();
    if (!window) {
        refuse("the presenting controller's view is not in a window; nothing is presented");
        return;
    }

    // Past this point nothing returns early: the links and flags written here are taken back only
    // by the end callback below.
    auto presentation = makePresentationController(controller, presenter, sourceRef, style);
    presenter->presented_ = controller;
    controller->presenting_ = presenter;
    controller->presentationController_ = presentation;
    controller->beingPresented_ = true;

    // The container: the whole window, or the frame of the view that defines the context.
    std::shared_ptr<PresentationContainerView> container;
    // For a current-context style the container goes right above the presenter's view, in the same
    // superview and with the same frame, so siblings above that view stay on top. A presenter view
    // without a superview falls back to the window.
    if (isCurrentContext(style) && presenterView->superview()) {
        auto host = presenterView->superview();
        container = std::make_shared<PresentationContainerView>(presenterView->frame(), presentation);
        host->insertSubviewAbove(container, presenterView);
        presentation->contextView_ = presenterView;
    } else {
        container = std::make_shared<PresentationContainerView>(window->bounds(), presentation);
        window->addSubview(container);
    }
    presentation->container_ = container;
    // Asked once and captured by the end callback, so each appearance transition begun on the
    // presenter is also ended.
    const bool removesPresenter = presentation->shouldRemovePresentersView();

    // The presented view loads first (its viewDidLoad comes before any appearance callback).
    auto presentedView = presentation->presentedView();
    if (removesPresenter) presenter->beginAppearanceTransition(false, animated);
    controller->beginAppearanceTransition(true, animated);

    auto delegate = controller->transitioningDelegate.lock();
    std::shared_ptr<UIViewControllerAnimatedTransitioning> animator;
    std::shared_ptr<UIViewControllerInteractiveTransitioning> interactor;
    // The interactor is asked for only together with an animator from the delegate; a presentation
    // that uses the built-in animator is not interactive.
    if (delegate) animator = delegate->animationControllerForPresented(controller, presenter, sourceRef);
    if (animator) interactor = delegate->interactionControllerForPresentation(animator);
    if (!animator)
        animator = builtInAnimator(*controller, style, ModalTransitionAnimator::Direction::presenting);

    UIViewControllerTransitionContext::Setup setup;
    setup.containerView = container;
    setup.animated = animated;
    setup.presentationStyle = style;
    // Puts the presenter's bounds in container coordinates. With a context view at (0, 100) sized
    // 320 by 400, the container has that same frame, so the result starts at (0, 0) with size 320
    // by 400.
    const CGRect presenterFrame = container->convertFrom(presenterView->bounds(), presenterView.get());
    // A null view tells the transition that the presenter's view is not leaving, although its
    // controller still takes part.
    setup.from = {presenter, removesPresenter ? presenterView : nullptr, presenterFrame, presenterFrame};
    setup.to = {controller, presentedView, CGRect{}, presentation->frameOfPresentedViewInContainerView()};
    auto context = UIViewControllerTransitionContext::make(std::move(setup));
    // Set before `presentationTransitionWillBegin`, so that an override can already reach the
    // coordinator and add its own animations. A non-null `running_` also makes `dismissByUser`
    // ignore gestures until the end.
    presentation->running_ = context;
    controller->ownTransitionCoordinator_ = context->coordinator();
    presenter->ownTransitionCoordinator_ = context->coordinator();

    presentation->presentationTransitionWillBegin();

    std::weak_ptr<UIViewController> weakPresenter = presenter;
    // The presenter is held weakly and may be gone when the animation ends, hence the checks. The
    // presented controller and its presentation are held strongly until the callback is released.
    context->onTransitionEnd = [weakPresenter, controller, presentation, removesPresenter](bool completed) {
        auto presenter = weakPresenter.lock();
        controller->beingPresented_ = false;
        controller->ownTransitionCoordinator_ = nullptr;
        if (presenter) presenter->ownTransitionCoordinator_ = nullptr;
        // The presentation holds the context and the context's callbacks hold the presentation;
        // clearing this field breaks that loop.
        presentation->running_ = nullptr;
        if (completed) {
            if (removesPresenter && presenter) {
                auto view = presenter->viewIfLoaded();
                // Only a view that was visible is hidden and remembered. One the application had
                // hidden itself is not recorded, so a dismissal will not show it by mistake.
                if (view && !view->isHidden()) {
                    view->setHidden(true);
                    presentation->hiddenPresenterView_ = view;
                }
            }
            presentation->presentationTransitionDidEnd(true);
            controller->endAppearanceTransition();
            if (removesPresenter && presenter) presenter->endAppearanceTransition();
            presentation->containerView()->setNeedsLayout();
            return;
        }
        // Undone: everything goes back as it was before the presentation.
        presentation->presentationTransitionDidEnd(false);
        if (auto container = presentation->container_) container->removeFromSuperview();
        presentation->container_ = nullptr;
        // The controller had begun to appear, so it is sent through a disappearance without
        // animation, and a presenter that was leaving is brought back the same way. The links are
        // cut last.
        controller->beginAppearanceTransition(false, false);
        controller->endAppearanceTransition();
        if (removesPresenter && presenter) {
            presenter->beginAppearanceTransition(true, false);
            presenter->endAppearanceTransition();
        }
        if (presenter) unwire(*presenter, *controller);
    };
    // The completion runs only for a finished presentation, but waiting dismissals run in both
    // cases and are told which it was. The list is emptied before the loop, so a dismissal that
    // adds to it cannot disturb the iteration. `beingPresented_` must be cleared by then, or they
    // would be deferred again.
    context->afterAnimationEnded = [completion = std::move(completion), presentation](bool completed) {
        if (completed && completion) completion();
        for (auto& dismissal : std::exchange(presentation->dismissalsAfterPresentation_, {}))
            dismissal(completed);
    };
    // Comes last, so that both callbacks are in place even if the transition ends at once.
    context->start(animator, interactor);
}

// Picks the presenter whose chain goes. If A presents B and B presents C, a call on A removes B
// and C, a call on B removes only C, and a call on C also removes only C, because C presents
// nothing and its presenter is B.
void UIPresentationMachinery::dismiss(UIViewController& source, bool animated,
                                      std::function<void()> completion) {
    std::shared_ptr<UIViewController> presenter;
    if (source.presented_) {
        presenter = source.shared_from_this();
    } else {
        for (auto current = source.shared_from_this(); current; current = current->parent()) {
            // Being presented is tested before presenting at each level. A child of a presented
            // container therefore dismisses that container, along with whatever the container
            // presents itself.
            if (auto presenting = current->presentingViewController()) {
                presenter = presenting;
                break;
            }
            if (current->presented_) {
                presenter = current;
                break;
            }
        }
    }
    if (!presenter) return;  // nothing is presented here
    dismissChain(presenter, animated, std::move(completion), nullptr);
}

void UIPresentationMachinery::dismissByUser(
    UIPresentationController& presentation,
    std::shared_ptr<UIViewControllerInteractiveTransitioning> interactor) {
    auto presenter = presentation.presentingViewController();
    if (!presenter || presentation.running_) return;
    // Has to be set before the chain is dismissed, because `dismissChain` reads it to decide
    // whether the delegate hears of the dismissal.
    presentation.dismissingByUser_ = true;
    dismissChain(presenter, true, nullptr, std::move(interactor));
}

// Cuts both directions of the link and drops the presentation controller, so the presented
// controller can be presented again. The sheet controller cached in its own field is kept, and
// with it the caller's sheet settings.
void UIPresentationMachinery::unwire(UIViewController& presenter, UIViewController& presented) {
    if (presenter.presented_.get() == &presented) presenter.presented_ = nullptr;
    presented.presenting_.reset();
    presented.beingPresented_ = false;
    presented.beingDismissed_ = false;
    if (auto presentation = presented.presentationController_) {
        presentation->container_ = nullptr;
        presentation->running_ = nullptr;
    }
    presented.presentationController_ = nullptr;
}

void UIPresentationMachinery::deferUntilPresented(UIViewController& presenting,
                                                  const std::shared_ptr<UIViewController>& presenter,
                                                  bool animated, std::function<void()> completion) {
    auto presentation = presenting.presentationController_;
    foundation::precondition(presentation != nullptr, "UIViewController: a presentation lost its controller");
    std::weak_ptr<UIViewController> weakPresenter = presenter;
    // The wait is stored on the presentation and run by its `afterAnimationEnded`. The weak
    // presenter keeps a waiting dismissal from prolonging the presenter's life, and `mutable` lets
    // the completion be moved on.
    presentation->dismissalsAfterPresentation_.push_back(
        [weakPresenter, animated, completion = std::move(completion)](bool stillPresented) mutable {
            auto presenter = weakPresenter.lock();
            // A presentation that was undone left nothing to dismiss: the caller's wish holds.
            if (!stillPresented || !presenter || !presenter->presented_) {
                if (completion) completion();
                return;
            }
            // The chain is gathered afresh from the presenter, so a controller presented during
            // the wait goes too.
            dismissChain(presenter, animated, std::move(completion), nullptr);
        });
}

void UIPresentationMachinery::dismissChain(
    const std::shared_ptr<UIViewController>& presenter, bool animated, std::function<void()> completion,
    std::shared_ptr<UIViewControllerInteractiveTransitioning> userInteractor) {
    // Everything above the presenter goes, the top one animated.
    std::vector<std::shared_ptr<UIViewController>> chain;
    // Ordered from the bottom up: the front is what the presenter itself presents, the back is the
    // topmost controller.
    for (auto current = presenter->presented_; current; current = current->presented_)
        chain.push_back(current);
    if (chain.empty()) return;
    // The whole chain is checked before any flag or view changes. One controller still arriving
    // postpones the entire dismissal until its presentation ends; one already leaving refuses it.
    for (const auto& controller : chain) {
        if (controller->isBeingPresented() && !controller->isBeingDismissed()) {
            deferUntilPresented(*controller, presenter, animated, std::move(completion));
            return;
        }
        if (inTransition(*controller)) {
            refuse("a presentation or dismissal is in progress; nothing is dismissed");
            // Without this a later dismissal from code would be reported to the delegate as the
            // user's.
            if (auto presentation = chain.front()->presentationController_)
                presentation->dismissingByUser_ = false;
            return;
        }
    }
    auto top = chain.back();
    auto topPresentation = top->presentationController_;
    auto firstPresentation = chain.front()->presentationController_;
    foundation::precondition(topPresentation && firstPresentation,
                             "UIViewController: a presentation lost its controller");

    // The presenter comes back only when the first presentation had taken its view away.
    const bool presenterReturns = firstPresentation->shouldRemovePresentersView();
    // Goes from the top down, so the topmost controller hears first that it will disappear.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        (*it)->beingDismissed_ = true;
        (*it)->beginAppearanceTransition(false, animated);
    }
    if (presenterReturns) presenter->beginAppearanceTransition(true, animated);
    // Shown again before the animation starts, so the view is there behind the one that leaves.
    // The record is cleared, and an undone dismissal writes it anew.
    if (auto hidden = firstPresentation->hiddenPresenterView_.lock()) {
        hidden->setHidden(false);
        firstPresentation->hiddenPresenterView_.reset();
    }
    // Presentations between the presenter and the top leave at once, under the top's animation.
    std::vector<std::shared_ptr<UIView>> middleContainers;
    // Skips the last entry, the top. With three controllers it handles 0 and 1, with one it does
    // nothing; writing `i + 1 < size` avoids subtracting from an unsigned size.
    for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
        auto presentation = chain[i]->presentationController_;
        if (!presentation || !presentation->container_) continue;
        presentation->dismissalTransitionWillBegin();
        if (auto hidden = presentation->hiddenPresenterView_.lock()) hidden->setHidden(false);
        middleContainers.push_back(presentation->container_);
        presentation->container_->removeFromSuperview();
    }

    auto delegate = top->transitioningDelegate.lock();
    std::shared_ptr<UIViewControllerAnimatedTransitioning> animator;
    // An interactor supplied with the user's gesture takes precedence and also works with the
    // built-in animator; the delegate is asked only when there is none.
    std::shared_ptr<UIViewControllerInteractiveTransitioning> interactor = userInteractor;
    if (delegate) animator = delegate->animationControllerForDismissed(top);
    if (animator && !interactor) interactor = delegate->interactionControllerForDismissal(animator);
    // Uses the style recorded at presentation, not the one the controller asks for now: a popover
    // adapted to fullScreen leaves by the full-screen rules.
    if (!animator)
        animator = builtInAnimator(*top, topPresentation->presentationStyle(),
                                   ModalTransitionAnimator::Direction::dismissing);
    // A dismissal of several presentations is never driven by a finger.
    if (chain.size() > 1) interactor = nullptr;

    auto container = topPresentation->container_;
    auto presenterView = presenter->view();
    UIViewControllerTransitionContext::Setup setup;
    setup.containerView = container;
    setup.animated = animated;
    setup.presentationStyle = topPresentation->presentationStyle();
    auto topView = topPresentation->presentedView();
    const CGRect topFrame = topView ? topView->frame() : CGRect{};
    const CGRect presenterFrame =
        container ? container->convertFrom(presenterView->bounds(), presenterView.get()) : CGRect{};
    setup.from = {top, topView, topFrame, topFrame};
    // The destination is the presenter at the bottom of the chain, even when several presentations
    // go. For A, B, C dismissed from A, the transition runs from C straight to A.
    setup.to = {presenter, presenterReturns ? presenterView : nullptr, presenterFrame, presenterFrame};
    auto context = UIViewControllerTransitionContext::make(std::move(setup));
    topPresentation->running_ = context;
    top->ownTransitionCoordinator_ = context->coordinator();
    presenter->ownTransitionCoordinator_ = context->coordinator();

    topPresentation->dismissalTransitionWillBegin();

    // Copied now, because the end callback clears the flag and the delegate is told only
    // afterwards.
    const bool byUser = firstPresentation->dismissingByUser_;
    // Holds the presenter and the whole chain strongly, so no controller disappears before its
    // closing callbacks have run.
    context->onTransitionEnd = [presenter, chain, presenterReturns, middleContainers](bool completed) {
        auto top = chain.back();
        auto topPresentation = top->presentationController_;
        auto firstPresentation = chain.front()->presentationController_;
        top->ownTransitionCoordinator_ = nullptr;
        presenter->ownTransitionCoordinator_ = nullptr;
        topPresentation->running_ = nullptr;
        firstPresentation->dismissingByUser_ = false;
        if (completed) {
            if (auto container = topPresentation->container_) container->removeFromSuperview();
            // The presentations are notified before the unlinking below, which empties the
            // `presentationController_` fields read here.
            for (std::size_t i = 0; i + 1 < chain.size(); ++i)
                if (auto presentation = chain[i]->presentationController_)
                    presentation->dismissalTransitionDidEnd(true);
            topPresentation->dismissalTransitionDidEnd(true);
            // Unlinks from the top down. With two controllers, `i` is 1 and then 0: the top is cut
            // from `chain[0]`, then `chain[0]` from the presenter.
            for (std::size_t i = chain.size(); i-- > 0;) {
                auto below = i == 0 ? presenter : chain[i - 1];
                unwire(*below, *chain[i]);
            }
            if (presenterReturns) presenter->endAppearanceTransition();
            for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->endAppearanceTransition();
            return;
        }
        // Undone: the presentations stay as they were.
        auto window = presenter->view()->window();
        auto topContainer = topPresentation->container_;
        // Each container goes directly below the top one, which restores the stacking: the first
        // gives M0, T and the second M0, M1, T.
        for (const auto& middle : middleContainers) {
            if (topContainer && topContainer->superview())
                topContainer->superview()->insertSubviewBelow(middle, topContainer);
            else if (window)
                window->addSubview(middle);
        }
        for (std::size_t i = 0; i < chain.size(); ++i) {
            auto presentation = chain[i]->presentationController_;
            if (!presentation) continue;
            // Views the presentations had taken away are hidden again.
            const auto& covered = i == 0 ? presenter : chain[i - 1];
            // The test for a visible view leaves alone what is already hidden, as when presenting,
            // so the record holds only views hidden by this code.
            if (auto view = covered->viewIfLoaded();
                view && presentation->shouldRemovePresentersView() && !view->isHidden()) {
                view->setHidden(true);
                presentation->hiddenPresenterView_ = view;
            }
            presentation->dismissalTransitionDidEnd(false);
            chain[i]->beingDismissed_ = false;
        }
        // Only those that had started to go (or come) turn back.
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            // A controller in any other state had not begun to leave, and turning it back would
            // send it callbacks that match nothing.
            if ((*it)->appearance() != UIViewController::Appearance::disappearing) continue;
            (*it)->beginAppearanceTransition(true, false);
            (*it)->endAppearanceTransition();
        }
        if (presenterReturns && presenter->appearance() == UIViewController::Appearance::appearing) {
            presenter->beginAppearanceTransition(false, false);
            presenter->endAppearanceTransition();
        }
    };
    // A cancelled dismissal runs neither the delegate call nor the completion. The first
    // presentation is captured directly, since unlinking has already removed it from its
    // controller; its delegate is told before the completion runs.
    context->afterAnimationEnded = [completion = std::move(completion), byUser,
                                    firstPresentation](bool completed) {
        if (!completed) return;
        if (byUser)
            if (auto delegate = firstPresentation->delegate.lock())
                delegate->presentationControllerDidDismiss(*firstPresentation);
        if (completion) completion();
    };
    context->start(animator, interactor);
}

}  // namespace ui
