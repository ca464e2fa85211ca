#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "ui/UIViewControllerTransitionCoordinatorContext.hpp"

namespace ui {

class UIViewControllerTransitionContext;

// Lets other code join a running transition: animations that run alongside the transition's
// own (in the same animation, with its duration), completions that run when it ends (told
// whether it was cancelled), and a word when an interaction finishes or cancels. A controller
// hands one out through `transitionCoordinator()` while a transition involving it runs.
class UIViewControllerTransitionCoordinator : public UIViewControllerTransitionCoordinatorContext {
public:
    using Block = std::function<void(const UIViewControllerTransitionCoordinatorContext&)>;

    explicit UIViewControllerTransitionCoordinator(std::weak_ptr<UIViewControllerTransitionContext> context);

    // False (and nothing is kept) once the transition has ended; animations added after the
    // transition's own started run at once in an animation of the time that remains.
    bool animateAlongsideTransition(Block animation, Block completion = {});
    void notifyWhenInteractionChanges(Block handler);

    bool isAnimated() const override;
    bool isInteractive() const override;
    bool initiallyInteractive() const override;
    bool isCancelled() const override;
    double transitionDuration() const override;
    double percentComplete() const override;
    double completionVelocity() const override;
    UIViewAnimationCurve completionCurve() const override;
    UIModalPresentationStyle presentationStyle() const override;
    std::shared_ptr<UIView> containerView() const override;
    std::shared_ptr<UIViewController> viewController(UITransitionContextViewControllerKey key) const override;
    std::shared_ptr<UIView> view(UITransitionContextViewKey key) const override;

    // Called by the transition context.
    void runAlongsideAnimations();
    void interactionChanged();
    void transitionEnded();

private:
    std::weak_ptr<UIViewControllerTransitionContext> context_;
    std::vector<Block> animations_;
    std::vector<Block> completions_;
    std::vector<Block> interactionHandlers_;
    bool animationsStarted_ = false;
    bool ended_ = false;
};

}  // namespace ui
