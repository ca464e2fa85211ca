/*
 * Carries out dismissing, unwinding and replacing for a view controller, choosing the route by how
 * the controller is on screen: in a navigation stack, presented, or as the window's root.
 * Unwinding first searches outwards for a target, then pops and dismisses down to it. Replacing
 * inside a navigation stack edits that stack; the other two routes let the transition engine
 * animate first and swap the controllers in its completion. The engine is the next controller's
 * own or the shared one, and a replacement is refused while it is busy.
 */
#include <utility>

#include "Transitions/Engine/HeroConfiguration.hpp"
#include "Transitions/Engine/HeroLog.hpp"
#include "Transitions/Engine/HeroTransition.hpp"
#include "foundation/DispatchQueue.hpp"
#include "ui/UIApplication.hpp"
#include "ui/UINavigationController.hpp"
#include "ui/UIViewController.hpp"
#include "ui/UIViewControllerTransitionCoordinator.hpp"
#include "ui/UIVisualEffectView.hpp"
#include "ui/UIWindow.hpp"
#include "ui/UIWindowScene.hpp"

namespace zova {
namespace {

using ControllerPtr = std::shared_ptr<ui::UIViewController>;

// A contained controller answers for its container, as the platform's own accessors would: the
// presentation is recorded on the outermost controller that presented or was presented.
ControllerPtr presentingOf(const ui::UIViewController& controller) {
    // The walk starts at the controller itself and stops at the first ancestor with an answer, so
    // the innermost presentation wins. It needs a controller owned by a shared pointer.
    for (std::shared_ptr<const ui::UIViewController> current = controller.shared_from_this(); current;
         current = current->parent())
        if (auto presenting = current->presentingViewController()) return presenting;
    return nullptr;
}

ControllerPtr presentedBy(const ui::UIViewController& controller) {
    for (std::shared_ptr<const ui::UIViewController> current = controller.shared_from_this(); current;
         current = current->parent())
        if (auto presented = current->presentedViewController()) return presented;
    return nullptr;
}

// The stack a controller's unwind looks through: a navigation controller's own children, else
// those of the stack it sits in.
std::vector<ControllerPtr> unwindCandidates(ui::UIViewController& current) {
    if (auto* navigation = dynamic_cast<ui::UINavigationController*>(&current))
        return navigation->viewControllers();
    if (auto navigation = current.navigationController()) return navigation->viewControllers();
    return {};
}

// Searches nearest first: the current stack from top to bottom, then the presenting controller,
// then that one's stack, and so on until nobody presents. From C in the stack A, B, C, a match
// that accepts everything gives B, since the starting controller is skipped.
ControllerPtr findUnwindTarget(const ControllerPtr& base,
                               const HeroExtension<ui::UIViewController>::MatchBlock& match) {
    auto current = base;
    while (current) {
        const auto candidates = unwindCandidates(*current);
        for (auto candidate = candidates.rbegin(); candidate != candidates.rend(); ++candidate)
            if (*candidate != base && match(**candidate)) return *candidate;
        // A presenting navigation controller is tested itself here, before the next round looks at
        // its children.
        current = presentingOf(*current);
        if (current && match(*current)) return current;
    }
    return nullptr;
}

// Lays a picture of the screen being left over the presented screen, so the dismissal shows
// where the user came from rather than the screens unwound past.
void coverWithSnapshot(ui::UIViewController& source, ui::UIViewController& presented) {
    auto snapshot = source.view()->snapshotView(true);
    // Without a picture the presented screen stays uncovered and the dismissal goes ahead
    // regardless.
    if (!snapshot) return;
    auto host = presented.view();
    // Subviews of a visual effect view have to go into its content view, not into the view itself.
    if (auto* effect = dynamic_cast<ui::UIVisualEffectView*>(host.get())) host = effect->contentView();
    host->addSubview(snapshot);
}

void unwind(const ControllerPtr& base, const ControllerPtr& target) {
    const auto navigation = target->navigationController();
    // Nothing is presented above the target, so an animated pop is the whole unwind. Outside a
    // navigation controller there is nothing to do.
    if (!presentedBy(*target)) {
        if (navigation) navigation->popToViewController(target, true);
        return;
    }
    // Not animated, because the dismissal below supplies the visible animation.
    if (navigation) navigation->popToViewController(target, false);
    // Both ends are raised to their navigation controllers, since a presentation is recorded on
    // the container and not on the child.
    const ControllerPtr source = base->navigationController() ? base->navigationController() : base;
    const ControllerPtr destination = navigation ? navigation : target;
    // They differ when several presentations lie in between. If the target presents M1 and M1
    // presents M2, which holds the base, then M2 is the source: it becomes the transition's
    // starting controller and its picture covers M1. Both must be in place before the dismissal
    // starts.
    if (presentedBy(*target) != source) {
        Hero::shared()->fromViewController = source;
        if (auto presented = presentedBy(*destination)) coverWithSnapshot(*source, *presented);
    }
    destination->dismiss(true);
}

// The delegate is held weakly; one that has expired or is of another type falls back to the shared
// engine.
std::shared_ptr<HeroTransition> engineFor(const ui::UIViewController& next) {
    if (auto own = std::dynamic_pointer_cast<HeroTransition>(next.transitioningDelegate.lock())) return own;
    return Hero::shared();
}

// Null without an application or a window scene. The caller compares the result with a live
// controller, so null never matches.
ControllerPtr rootViewController(const ui::UIWindow& window) {
    const auto application = ui::UIApplication::shared();
    if (!application || !application->windowScene()) return nullptr;
    return application->windowScene()->rootViewController(window);
}

void replaceInPresentation(HeroTransition& engine, const ControllerPtr& base, const ControllerPtr& next,
                           const ControllerPtr& parent, std::function<void()> completion) {
    // The completion holds the base and its presenter weakly, so that a pending transition does
    // not keep them alive, but holds the next controller strongly until it is presented.
    engine.transition(base, next, base->view()->superview(),
                      [weakBase = std::weak_ptr(base), weakParent = std::weak_ptr(parent), next,
                       completion = std::move(completion)](bool finished) {
                          const auto base = weakBase.lock();
                          if (!base || !finished) return;
                          // Moves the new view out of the transition's container and onto the
                          // window, so it stays visible while the base is dismissed.
                          if (auto window = next->view()->window()) window->addSubview(next->view());
                          // The presenter can present the next controller only once the base is
                          // gone, hence the nesting. Neither step is animated, as the engine has
                          // already shown the change.
                          base->dismiss(false, [weakParent, next, completion] {
                              if (auto parent = weakParent.lock()) parent->present(next, false, completion);
                          });
                      });
}

void replaceWindowRoot(HeroTransition& engine, const ControllerPtr& base, const ControllerPtr& next,
                       const std::shared_ptr<ui::UIWindow>& window) {
    engine.transition(
        base, next, window,
        [weakBase = std::weak_ptr(base), next, weakWindow = std::weak_ptr(window)](bool finished) {
            // The root changes only after a finished transition, and only if the base and the
            // window still exist; a cancelled one leaves the old root in place.
            const auto window = weakWindow.lock();
            if (!weakBase.lock() || !finished || !window) return;
            const auto application = ui::UIApplication::shared();
            if (application && application->windowScene())
                application->windowScene()->setRootViewController(window, next);
        });
}

}  // namespace

void HeroExtension<ui::UIViewController>::dismissViewController(std::function<void()> completion) const {
    if (const auto navigation = base_.navigationController()) {
        const auto& stack = navigation->viewControllers();
        // The bottom controller has nothing beneath it to pop to. In the stack A, B a call on B
        // pops, while a call on A dismisses the presentation.
        if (stack.empty() || stack.front().get() != &base_) {
            navigation->popViewController(true);
            return;
        }
    }
    base_.dismiss(true, std::move(completion));
}

void HeroExtension<ui::UIViewController>::unwindToViewController(const MatchBlock& match) const {
    const auto base = base_.shared_from_this();
    if (const auto target = findUnwindTarget(base, match)) unwind(base, target);
}

void HeroExtension<ui::UIViewController>::unwindToViewController(const ControllerPtr& target) const {
    // Compares by identity, so a null target matches nothing and the call has no effect. Capturing
    // the reference is fine because the search ends before this returns.
    unwindToViewController([&target](ui::UIViewController& candidate) { return &candidate == target.get(); });
}

void HeroExtension<ui::UIViewController>::unwindToRootViewController() const {
    // A controller inside a presented container does not match, because `presentingOf` also asks
    // its parents.
    unwindToViewController([](ui::UIViewController& candidate) { return !presentingOf(candidate); });
}

void HeroExtension<ui::UIViewController>::replaceViewController(const ControllerPtr& next,
                                                                std::function<void()> completion) const {
    if (!next) return;
    const auto engine = engineFor(*next);
    // Tested before anything is changed, so a refused call leaves the stack and the presentation
    // as they were.
    if (engine->isTransitioning()) {
        heroTrace(
            "hero.replaceViewController cancelled because Hero was doing a transition. Use "
            "Hero.shared.cancel(animated:false) or Hero.shared.end(animated:false) to stop the "
            "transition first before calling hero.replaceViewController.");
        return;
    }
    const auto base = base_.shared_from_this();
    if (const auto navigation = base->navigationController()) {
        // Edits a copy and swaps its last entry: A, B with next C becomes A, C.
        auto stack = navigation->viewControllers();
        if (!stack.empty()) {
            stack.pop_back();
            stack.push_back(next);
        }
        // Set before the stack changes, since that change is what starts the transition.
        if (std::dynamic_pointer_cast<HeroTransition>(navigation->transitioningDelegate.lock()))
            engine->forceNotInteractive = true;
        setViewControllers(*navigation, std::move(stack), true, std::move(completion));
        return;
    }
    const auto parent = presentingOf(*base);
    // Both are needed: the superview is the container the engine animates in, and the presenter
    // later presents the next controller.
    if (base->view()->superview() && parent) {
        replaceInPresentation(*engine, base, next, parent, std::move(completion));
        return;
    }
    const auto window = base->view()->window();
    if (window && rootViewController(*window) == base) replaceWindowRoot(*engine, base, next, window);
}

void setViewControllers(ui::UINavigationController& navigation, std::vector<ControllerPtr> controllers,
                        bool animated, std::function<void()> completion) {
    navigation.setViewControllers(std::move(controllers), animated);
    if (!completion) return;
    // The coordinator has to be read after the stack is set, because it exists only once an
    // animated change is under way.
    if (const auto coordinator = navigation.transitionCoordinator(); animated && coordinator) {
        coordinator->animateAlongsideTransition(
            {}, [completion = std::move(completion)](const auto&) { completion(); });
        return;
    }
    // With no animation to wait for, the completion is still queued, so the caller never sees it
    // run before this function returns.
    foundation::DispatchQueue::main()->async(std::move(completion));
}

}  // namespace zova
