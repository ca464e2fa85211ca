/*
 * Runs custom presentations and dismissals through animators, interaction controllers and a
 * presentation controller supplied by a transitioning delegate, and checks what is on screen and
 * in which order callbacks arrive. The helper classes write each question or event to one shared
 * journal, which a test drains with take() and compares with a literal list, so leftovers from
 * setup have to be drained first. A transition starts inside present() or dismiss(), which fill in
 * the animator's context, and then moves on as the test calls time.run() or feeds fractions to an
 * interaction controller. It ends when the animator's completion calls completeTransition(), whose
 * argument decides whether the new state is kept or undone.
 */
#include <gtest/gtest.h>

#include "PresentationTestSupport.hpp"
#include "ui/UIPercentDrivenInteractiveTransition.hpp"
#include "ui/UIPresentationController.hpp"
#include "ui/UIView.hpp"
#include "ui/UIViewControllerAnimatedTransitioning.hpp"
#include "ui/UIViewControllerContextTransitioning.hpp"
#include "ui/UIViewControllerTransitionCoordinator.hpp"
#include "ui/UIViewControllerTransitioningDelegate.hpp"
#include "ui/UIViewPropertyAnimator.hpp"
#include "ui/UIWindow.hpp"

namespace {

using namespace presentationtest;
using Context = std::shared_ptr<UIViewControllerContextTransitioning>;

constexpr double fadeDuration = 1.0;

// Fades the presented view in (or out) linearly over a second and writes what it is asked.
class FadeAnimator : public UIViewControllerAnimatedTransitioning {
public:
    FadeAnimator(Journal& journal, bool presenting) : journal_(journal), presenting_(presenting) {}

    double transitionDuration(const Context&) const override { return fadeDuration; }
    void animateTransition(const Context& context) override {
        journal_.push_back("animateTransition");
        // Kept so that a test can question the context while the transition runs; each new
        // transition on this animator replaces it.
        lastContext = context;
        // The view that fades is the arriving one in a presentation and the leaving one in a
        // dismissal, hence the two keys.
        auto key = presenting_ ? UITransitionContextViewKey::to : UITransitionContextViewKey::from;
        auto view = context->view(key);
        // A presentation has to place the view and put it in the container itself. In a dismissal
        // the view is already there, so only its alpha changes.
        if (presenting_) {
            auto presented = context->viewController(UITransitionContextViewControllerKey::to);
            view->setFrame(context->finalFrame(*presented));
            context->containerView()->addSubview(view);
            // The starting alpha is set with animations off, so it takes effect at once and the
            // fade below runs from 0 to 1.
            UIView::performWithoutAnimation([&] { view->setAlpha(0); });
        }
        // A local copy lets the completion capture the value instead of the animator, so the
        // closure does not depend on this object still being alive.
        const bool presenting = presenting_;
        UIView::animate(
            fadeDuration, 0, UIViewAnimationOptions::curveLinear, [&] { view->setAlpha(presenting ? 1 : 0); },
            [context, view, presenting](bool) {
                // Read before completeTransition() is called, since the clean-up and the reported
                // result must both follow the same answer.
                const bool cancelled = context->transitionWasCancelled();
                // Undone: the view goes back to how it was.
                if (cancelled) view->setAlpha(presenting ? 0 : 1);
                // True in the two cases where the view must not stay: a cancelled presentation
                // (true, true) and a finished dismissal (false, false). A finished presentation
                // (true, false) and a cancelled dismissal (false, true) leave it in the container.
                if (presenting == cancelled) view->removeFromSuperview();
                // Comes last, so the view hierarchy is already in its final state when the
                // transition is declared over. The context is captured by value, which keeps it
                // alive until here.
                context->completeTransition(!cancelled);
            });
    }
    void animationEnded(bool completed) override {
        journal_.push_back(completed ? "animationEnded(true)" : "animationEnded(false)");
    }

    // Null until the first animateTransition(), which is why tests assert on it before following
    // it.
    Context lastContext;

private:
    // A reference, so the journal must outlive the animator.
    Journal& journal_;
    bool presenting_;
};

// The same fade, through an interruptible property animator.
class PropertyFadeAnimator : public UIViewControllerAnimatedTransitioning {
public:
    explicit PropertyFadeAnimator(Journal& journal) : journal_(journal) {}
    double transitionDuration(const Context&) const override { return fadeDuration; }
    // The first call builds the animator and places the view; later calls return the same object.
    // Scrubbing and animateTransition() therefore act on one animation, and the view is not added
    // or reset to alpha 0 a second time. It also ties an instance to one transition, because the
    // cached animator keeps the context and view it was built with.
    std::shared_ptr<UIViewPropertyAnimator> interruptibleAnimator(const Context& context) override {
        if (animator) return animator;
        auto view = context->view(UITransitionContextViewKey::to);
        auto presented = context->viewController(UITransitionContextViewControllerKey::to);
        view->setFrame(context->finalFrame(*presented));
        context->containerView()->addSubview(view);
        UIView::performWithoutAnimation([&] { view->setAlpha(0); });
        // The linear curve makes alpha equal to the fraction complete, so a test can compare both
        // with the same number.
        animator = UIViewPropertyAnimator::make(fadeDuration, UIViewAnimationCurve::linear,
                                                [view] { view->setAlpha(1); });
        // The end position carries the outcome. Stopping at start means the fade was run back, so
        // the view is removed and the transition reported as not completed; stopping at end
        // reports true and leaves the view in place.
        animator->addCompletion([context, view](UIViewAnimatingPosition position) {
            if (position == UIViewAnimatingPosition::start) view->removeFromSuperview();
            context->completeTransition(position == UIViewAnimatingPosition::end);
        });
        return animator;
    }
    void animateTransition(const Context& context) override {
        journal_.push_back("animateTransition");
        // Goes through the caching method, so this starts the existing animator if one has already
        // been asked for.
        interruptibleAnimator(context)->startAnimation();
    }
    void animationEnded(bool completed) override {
        journal_.push_back(completed ? "animationEnded(true)" : "animationEnded(false)");
    }
    // Both the cache for interruptibleAnimator() and the handle through which a test reads the
    // fraction. Null until the first request.
    std::shared_ptr<UIViewPropertyAnimator> animator;

private:
    Journal& journal_;
};

// Hands out the animators and interaction controllers it is given, writing each question.
class RecordingTransitions : public UIViewControllerTransitioningDelegate {
public:
    explicit RecordingTransitions(Journal& journal) : journal_(journal) {}

    // Left null, an answer means "none". The fixture fills in both animators, and tests add an
    // interaction controller where they want a scrubbed transition.
    std::shared_ptr<UIViewControllerAnimatedTransitioning> presentAnimator, dismissAnimator;
    std::shared_ptr<UIViewControllerInteractiveTransitioning> presentInteraction, dismissInteraction;

    std::shared_ptr<UIViewControllerAnimatedTransitioning> animationControllerForPresented(
        const std::shared_ptr<UIViewController>&, const std::shared_ptr<UIViewController>&,
        const std::shared_ptr<UIViewController>&) override {
        // Written whatever the answer is, so the journal shows that a question was put even when
        // null is returned.
        journal_.push_back("animationControllerForPresented");
        return presentAnimator;
    }
    std::shared_ptr<UIViewControllerAnimatedTransitioning> animationControllerForDismissed(
        const std::shared_ptr<UIViewController>&) override {
        journal_.push_back("animationControllerForDismissed");
        return dismissAnimator;
    }
    std::shared_ptr<UIViewControllerInteractiveTransitioning> interactionControllerForPresentation(
        const std::shared_ptr<UIViewControllerAnimatedTransitioning>&) override {
        // With a null answer the transition runs on time alone, as the first test shows: the
        // question is in its journal and isInteractive() is false.
        journal_.push_back("interactionControllerForPresentation");
        return presentInteraction;
    }
    std::shared_ptr<UIViewControllerInteractiveTransitioning> interactionControllerForDismissal(
        const std::shared_ptr<UIViewControllerAnimatedTransitioning>&) override {
        journal_.push_back("interactionControllerForDismissal");
        return dismissInteraction;
    }

private:
    Journal& journal_;
};

// A percent-driven interaction controller that writes when it is started.
class RecordingInteraction : public UIPercentDrivenInteractiveTransition {
public:
    explicit RecordingInteraction(Journal& journal) : journal_(journal) {}
    void startInteractiveTransition(const Context& context) override {
        // Written ahead of the base class call, so the entry stands before "animateTransition" in
        // the expected journals.
        journal_.push_back("startInteractiveTransition");
        UIPercentDrivenInteractiveTransition::startInteractiveTransition(context);
    }

private:
    Journal& journal_;
};

// Gives each test a presented controller "B" whose delegate hands out a fade for each direction.
// The base classes are constructed before these members, so the journal they refer to already
// exists when they are made.
struct CustomTransitionTest : ::testing::Test, PresentationFixture {
    std::shared_ptr<RecordingTransitions> transitions = std::make_shared<RecordingTransitions>(journal);
    std::shared_ptr<FadeAnimator> presentFade = std::make_shared<FadeAnimator>(journal, true);
    std::shared_ptr<FadeAnimator> dismissFade = std::make_shared<FadeAnimator>(journal, false);
    std::shared_ptr<Recorder> presented = controller("B");

    CustomTransitionTest() {
        transitions->presentAnimator = presentFade;
        transitions->dismissAnimator = dismissFade;
        // With the custom style the presenter stays on screen, so the expected journals hold
        // callbacks of B and none of the root.
        presented->modalPresentationStyle = UIModalPresentationStyle::custom;
        presented->transitioningDelegate = transitions;
        // Loading the view here and draining the journal keeps "B.viewDidLoad" out of the lists
        // the tests compare.
        presented->loadViewIfNeeded();
        take();
    }
    // Reads the presentation layer, which holds the value shown at this moment. The view's own
    // alpha already has the target value while an animation is under way, so it could not show
    // progress.
    CGFloat shownAlpha() { return presented->view()->layer()->presentation()->opacity(); }
};

TEST_F(CustomTransitionTest, TheDelegatesAnimatorRunsTheTransitionInThePlatformsOrder) {
    root->present(presented, true, noting("presented"));
    const auto& context = presentFade->lastContext;
    // No time has passed since present(), so a context here proves that the animator was started
    // within the call. The assert stops the test before the pointer is followed.
    ASSERT_NE(context, nullptr);
    EXPECT_TRUE(context->isAnimated());
    EXPECT_FALSE(context->isInteractive());
    EXPECT_EQ(context->viewController(UITransitionContextViewControllerKey::from), root);
    EXPECT_EQ(context->viewController(UITransitionContextViewControllerKey::to), presented);
    EXPECT_EQ(context->view(UITransitionContextViewKey::to), presented->view());
    EXPECT_EQ(context->view(UITransitionContextViewKey::from), nullptr) << "the presenter stays where it is";
    EXPECT_EQ(context->finalFrame(*presented), window->bounds());
    EXPECT_EQ(context->containerView()->superview(), window);
    time.run(500ms);
    // Half of a one-second linear fade gives 0.5; the tolerance of 0.05 allows for frame steps.
    EXPECT_NEAR(shownAlpha(), 0.5, 0.05);
    // Brings the total to 1.5 s, past the end of the fade, so the completion has run.
    time.run(1s);
    // The appearance callback comes before the animator is told that it ended, and the caller's
    // completion comes last.
    EXPECT_EQ(take(), (Journal{"B.viewWillAppear", "animationControllerForPresented",
                               "interactionControllerForPresentation", "animateTransition", "B.viewDidAppear",
                               "animationEnded(true)", "presented"}));

    presented->dismiss(true, noting("dismissed"));
    time.run(2s);
    EXPECT_EQ(take(), (Journal{"B.viewWillDisappear", "animationControllerForDismissed",
                               "interactionControllerForDismissal", "animateTransition", "B.viewDidDisappear",
                               "animationEnded(true)", "dismissed"}));
    // The fade's completion removed the view, since presenting and cancelled are both false.
    EXPECT_EQ(presented->view()->superview(), nullptr);
}

TEST_F(CustomTransitionTest, APercentDrivenPresentationScrubsAndFinishesOrCancels) {
    // Both passes use the same presented controller and animators. The first therefore ends by
    // dismissing, while the cancelled one has to leave everything unpresented by itself.
    for (bool finish : {true, false}) {
        SCOPED_TRACE(finish ? "finish" : "cancel");
        auto interaction = std::make_shared<RecordingInteraction>(journal);
        transitions->presentInteraction = interaction;
        root->present(presented, true, noting("presented"));
        EXPECT_TRUE(presentFade->lastContext->isInteractive());
        // Registered after present(), because the coordinator belongs to a transition in progress.
        // The block writes to the same journal, which fixes its place among the other callbacks.
        presented->transitionCoordinator()->notifyWhenInteractionChanges(
            [this](const UIViewControllerTransitionCoordinatorContext& context) {
                journal.push_back(context.isCancelled() ? "interaction cancelled" : "interaction finished");
            });
        // Twice the length of the fade passes without effect: an interactive transition follows
        // the fraction it is given, not the clock.
        time.run(2s);
        EXPECT_NEAR(shownAlpha(), 0, 0.01) << "nothing moves before the finger does";
        interaction->updateInteractiveTransition(0.3);
        // Were the fade still running on time, these 100 ms would add 0.1 and show 0.4, well
        // outside the tolerance of 0.02 around 0.3.
        time.run(100ms);
        EXPECT_NEAR(shownAlpha(), 0.3, 0.02);
        interaction->updateInteractiveTransition(0.6);
        time.run(100ms);
        EXPECT_NEAR(shownAlpha(), 0.6, 0.02);
        // The coordinator reports the last fraction passed in, with no rendering between, hence
        // the much tighter tolerance than for the shown alpha.
        EXPECT_NEAR(presented->transitionCoordinator()->percentComplete(), 0.6, 1e-9);

        if (finish)
            interaction->finishInteractiveTransition();
        else
            interaction->cancelInteractiveTransition();
        // The interactive part is over as soon as finish or cancel is called, although the rest of
        // the animation still has to play.
        EXPECT_FALSE(presentFade->lastContext->isInteractive());
        time.run(2s);
        if (finish) {
            EXPECT_EQ(take(), (Journal{"B.viewWillAppear", "animationControllerForPresented",
                                       "interactionControllerForPresentation", "startInteractiveTransition",
                                       "animateTransition", "interaction finished", "B.viewDidAppear",
                                       "animationEnded(true)", "presented"}));
            EXPECT_EQ(root->presentedViewController(), presented);
            // The first check reads the value set on the view, the next one the value shown on
            // screen; after the end both must be 1.
            EXPECT_EQ(presented->view()->alpha(), 1);
            EXPECT_NEAR(shownAlpha(), 1, 0.01);
            transitions->presentInteraction = nullptr;
            // Undoes the presentation for the cancel pass. take() then drops these callbacks so
            // that they do not reach its journal.
            root->dismiss(false);
            time.run(100ms);
            take();
        } else {
            // A cancelled presentation takes back its will-appear with a will-disappear and
            // did-disappear pair, and no did-appear comes in between. The "presented" completion
            // is not in the list, so it must not run.
            EXPECT_EQ(take(), (Journal{"B.viewWillAppear", "animationControllerForPresented",
                                       "interactionControllerForPresentation", "startInteractiveTransition",
                                       "animateTransition", "interaction cancelled", "B.viewWillDisappear",
                                       "B.viewDidDisappear", "animationEnded(false)"}));
            EXPECT_EQ(root->presentedViewController(), nullptr);
            EXPECT_EQ(presented->presentingViewController(), nullptr);
            EXPECT_EQ(presented->view()->window(), nullptr);
            EXPECT_EQ(window->subviews().size(), 1u);
        }
    }
}

TEST_F(CustomTransitionTest, ACancelledInteractiveDismissalKeepsThePresentation) {
    // Presented without animation, so the dismissal is the one transition that the journal
    // records.
    root->present(presented, false);
    time.run(100ms);
    take();
    auto interaction = std::make_shared<RecordingInteraction>(journal);
    // Set before the dismissal starts; it applies to the run back after the cancel, not to the
    // scrubbing.
    interaction->setCompletionSpeed(2);
    transitions->dismissInteraction = interaction;
    presented->dismiss(true, noting("dismissed"));
    interaction->updateInteractiveTransition(0.4);
    time.run(100ms);
    // A dismissal fades out, so at a fraction of 0.4 the alpha is 1 - 0.4 = 0.6.
    EXPECT_NEAR(shownAlpha(), 0.6, 0.02);
    interaction->cancelInteractiveTransition();
    // Back at twice the speed: 0.4 of a second of animation takes 0.2 s.
    time.run(150ms);
    // 150 ms is short of the 0.2 s needed, so the dismissal is still being undone. The next step
    // brings the total to 350 ms, by which time it has ended.
    EXPECT_TRUE(presented->isBeingDismissed());
    time.run(200ms);
    EXPECT_FALSE(presented->isBeingDismissed());
    // After the cancel B appears again with a full will and did pair, and "dismissed" is missing
    // because the completion of a cancelled dismissal does not run.
    EXPECT_EQ(take(),
              (Journal{"B.viewWillDisappear", "animationControllerForDismissed",
                       "interactionControllerForDismissal", "startInteractiveTransition", "animateTransition",
                       "B.viewWillAppear", "B.viewDidAppear", "animationEnded(false)"}));
    EXPECT_EQ(root->presentedViewController(), presented);
    EXPECT_EQ(presented->view()->window(), window);
    EXPECT_NEAR(shownAlpha(), 1, 0.01);

    // The presentation still ends normally afterwards.
    transitions->dismissInteraction = nullptr;
    presented->dismiss(false, noting("dismissed"));
    time.run(2s);
    EXPECT_EQ(root->presentedViewController(), nullptr);
    EXPECT_EQ(take().back(), "dismissed");
}

// Covers going back from finishing to scrubbing: finish, pause, a lower fraction, then cancel.
TEST_F(CustomTransitionTest, AFingerCanCatchAPresentationOnItsWayToTheEnd) {
    auto interaction = std::make_shared<RecordingInteraction>(journal);
    transitions->presentInteraction = interaction;
    root->present(presented, true, noting("presented"));
    interaction->updateInteractiveTransition(0.5);
    interaction->finishInteractiveTransition();
    // About half a second of the fade is left after finishing at 0.5, so the transition is still
    // on its way when it is caught 100 ms later.
    time.run(100ms);
    // Pausing makes the transition interactive again, so it accepts new fractions, even ones
    // behind where it had got to.
    interaction->pauseInteractiveTransition();
    EXPECT_TRUE(presentFade->lastContext->isInteractive());
    interaction->updateInteractiveTransition(0.2);
    time.run(500ms);
    EXPECT_NEAR(shownAlpha(), 0.2, 0.02) << "held where the finger put it";
    interaction->cancelInteractiveTransition();
    time.run(2s);
    EXPECT_EQ(root->presentedViewController(), nullptr);
    // Only the last entry matters here: the earlier finish must not count, so the animator hears
    // false and "presented" does not follow.
    EXPECT_EQ(take().back(), "animationEnded(false)");
}

TEST_F(CustomTransitionTest, AnInteractionThatDoesNotWantAnInteractiveStartLetsTheAnimatorRun) {
    auto interaction = std::make_shared<RecordingInteraction>(journal);
    // The delegate's controller is still asked for, but it is not started: the list below has no
    // "startInteractiveTransition" and the fade plays through on time alone.
    interaction->setWantsInteractiveStart(false);
    transitions->presentInteraction = interaction;
    root->present(presented, true, noting("presented"));
    time.run(2s);
    EXPECT_EQ(take(), (Journal{"B.viewWillAppear", "animationControllerForPresented",
                               "interactionControllerForPresentation", "animateTransition", "B.viewDidAppear",
                               "animationEnded(true)", "presented"}));
}

// Uses an animator that answers interruptibleAnimator(), so the fraction must reach that property
// animator. Its completion, not the one in the plain fade, then ends the transition.
TEST_F(CustomTransitionTest, AnInterruptibleAnimatorIsScrubbedInsteadOfTheLayers) {
    auto animator = std::make_shared<PropertyFadeAnimator>(journal);
    transitions->presentAnimator = animator;
    auto interaction = std::make_shared<RecordingInteraction>(journal);
    transitions->presentInteraction = interaction;
    root->present(presented, true, noting("presented"));
    // Made inside present(), before any time has passed.
    ASSERT_NE(animator->animator, nullptr);
    interaction->updateInteractiveTransition(0.25);
    time.run(100ms);
    // The fraction is stored on the animator directly, so it must match almost exactly. The shown
    // alpha follows it through rendering and gets a wider tolerance.
    EXPECT_NEAR(animator->animator->fractionComplete(), 0.25, 1e-6);
    EXPECT_NEAR(shownAlpha(), 0.25, 0.02);
    interaction->finishInteractiveTransition();
    time.run(2s);
    EXPECT_EQ(root->presentedViewController(), presented);
    EXPECT_EQ(take().back(), "presented");
}

TEST_F(CustomTransitionTest, TheCoordinatorRunsAlongsideAnimationsAndTellsHowTheTransitionEnded) {
    auto badge = UIView::make({0, 0, 10, 10});
    // The badge sits in the presenter's view, which the fade does not touch, so a change in its
    // alpha can come only from the alongside block.
    root->view()->addSubview(badge);
    std::vector<std::string> seen;
    root->present(presented, true);
    auto coordinator = presented->transitionCoordinator();
    ASSERT_NE(coordinator, nullptr);
    // Presenter and presented share one coordinator for the transition, so either can be used to
    // join it.
    EXPECT_EQ(root->transitionCoordinator(), coordinator);
    EXPECT_DOUBLE_EQ(coordinator->transitionDuration(), fadeDuration);
    // True means the blocks were accepted because the transition is still running.
    EXPECT_TRUE(coordinator->animateAlongsideTransition(
        [&](const UIViewControllerTransitionCoordinatorContext&) { badge->setAlpha(0); },
        [&](const UIViewControllerTransitionCoordinatorContext& context) {
            seen.push_back(context.isCancelled() ? "cancelled" : "completed");
        }));
    time.run(500ms);
    // The badge goes from 1 to 0 during the second, so a value near 0.5 is expected. The wide
    // bounds prove that it is being animated without depending on the exact curve.
    const auto midway = badge->layer()->presentation()->opacity();
    EXPECT_GT(midway, 0.2);
    EXPECT_LT(midway, 0.8);
    time.run(1s);
    EXPECT_EQ(seen, (std::vector<std::string>{"completed"}));
    EXPECT_EQ(presented->transitionCoordinator(), nullptr);
    // Asked after the end, the coordinator refuses with false and does not run the completion, so
    // "late" never joins the list and its size stays 1.
    EXPECT_FALSE(
        coordinator->animateAlongsideTransition(nullptr, [&](const auto&) { seen.push_back("late"); }));
    EXPECT_EQ(seen.size(), 1u);
}

// A presentation controller of its own for the custom style: its frame and hooks.
class HalfPresentation : public UIPresentationController {
public:
    HalfPresentation(Journal& journal, const std::shared_ptr<UIViewController>& presented,
                     const std::shared_ptr<UIViewController>& presenting)
        : UIPresentationController(presented, presenting), journal_(journal) {}
    // Gives the lower half of the container. The container is followed without a check, so this
    // may be called only once it exists.
    CGRect frameOfPresentedViewInContainerView() const override {
        auto bounds = containerView()->bounds();
        return {0, bounds.size.height / 2, bounds.size.width, bounds.size.height / 2};
    }
    void presentationTransitionWillBegin() override { journal_.push_back("presentationTransitionWillBegin"); }
    // The argument tells whether the presentation was kept; it goes into the entry so that the
    // test can tell the two outcomes apart.
    void presentationTransitionDidEnd(bool completed) override {
        journal_.push_back(completed ? "presentationTransitionDidEnd(true)"
                                     : "presentationTransitionDidEnd(false)");
    }
    void dismissalTransitionWillBegin() override { journal_.push_back("dismissalTransitionWillBegin"); }
    void dismissalTransitionDidEnd(bool completed) override {
        journal_.push_back(completed ? "dismissalTransitionDidEnd(true)"
                                     : "dismissalTransitionDidEnd(false)");
    }

private:
    Journal& journal_;
};

class HalfTransitions : public RecordingTransitions {
public:
    using RecordingTransitions::RecordingTransitions;
    // The base class keeps its own journal private, so this class needs a pointer of its own. It
    // must be set before presenting, because making the presentation controller dereferences it.
    Journal* journal = nullptr;
    std::shared_ptr<UIPresentationController> presentationControllerForPresented(
        const std::shared_ptr<UIViewController>& presented,
        const std::shared_ptr<UIViewController>& presenting,
        const std::shared_ptr<UIViewController>&) override {
        return std::make_shared<HalfPresentation>(*journal, presented, presenting);
    }
};

TEST_F(CustomTransitionTest, ACustomPresentationControllerPlacesThePresentedViewAndHearsEachPhase) {
    auto half = std::make_shared<HalfTransitions>(journal);
    half->journal = &journal;
    half->presentAnimator = presentFade;
    half->dismissAnimator = dismissFade;
    presented->transitioningDelegate = half;
    root->present(presented, false);
    time.run(100ms);
    // In a container of 390 by 844 the lower half starts at 844 / 2 = 422 and is 422 high.
    EXPECT_EQ(presented->view()->frame(), (CGRect{0, 422, 390, 422}));
    EXPECT_NE(std::dynamic_pointer_cast<HalfPresentation>(presented->presentationController()), nullptr);
    root->dismiss(false);
    time.run(1s);
    // Keeps the presentation controller's own hooks. Appearance callbacks have no "Transition" in
    // them, and the animator's "animateTransition" is dropped by the second condition.
    Journal phases;
    for (const auto& entry : take())
        if (entry.find("Transition") != std::string::npos && entry.find("animate") == std::string::npos)
            phases.push_back(entry);
    EXPECT_EQ(phases, (Journal{"presentationTransitionWillBegin", "presentationTransitionDidEnd(true)",
                               "dismissalTransitionWillBegin", "dismissalTransitionDidEnd(true)"}));
}

}  // namespace
