/*
 * Presents and dismisses controllers in the built-in styles and checks callbacks, view visibility,
 * the links between presenter and presented, and the status bar. Recording controllers and
 * completions made by noting() write to one journal, which take() returns and empties, so each
 * comparison covers what happened since the previous one. Animated calls need time.run() before
 * their end can be checked, while calls without animation are checked straight away. Many tests
 * loop over a table of cases with the same root and window, so a pass has to leave the root free
 * to present again.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PresentationTestSupport.hpp"
#include "ui/UIAdaptivePresentationControllerDelegate.hpp"
#include "ui/UIPresentationController.hpp"
#include "ui/UISheetPresentationController.hpp"
#include "ui/UIStatusBarManager.hpp"
#include "ui/UIView.hpp"
#include "ui/UIWindow.hpp"

namespace {

using namespace presentationtest;

struct ModalPresentationTest : ::testing::Test, PresentationFixture {};

struct StyleCase {
    const char* name;
    UIModalPresentationStyle style;
    // Whether the presenter leaves the screen (and hears it).
    bool presenterDisappears;
};

// Every style, presented and dismissed with animation: the callbacks in the platform's
// order, the completion after the presented controller's did-appear.
TEST_F(ModalPresentationTest, EachStyleCallsTheAppearanceCallbacksInOrder) {
    // The two styles marked true cover the presenter completely and take it off the screen. For
    // the others it stays, so no root callbacks are expected; automatic behaves like the sheets
    // here.
    const StyleCase cases[] = {
        {"fullScreen", UIModalPresentationStyle::fullScreen, true},
        {"currentContext", UIModalPresentationStyle::currentContext, true},
        {"overFullScreen", UIModalPresentationStyle::overFullScreen, false},
        {"overCurrentContext", UIModalPresentationStyle::overCurrentContext, false},
        {"pageSheet", UIModalPresentationStyle::pageSheet, false},
        {"formSheet", UIModalPresentationStyle::formSheet, false},
        {"automatic", UIModalPresentationStyle::automatic, false},
        {"custom", UIModalPresentationStyle::custom, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto presented = controller("B");
        presented->modalPresentationStyle = c.style;
        root->present(presented, true, noting("presented"));
        // Set as soon as the call returns and cleared when the animation has ended, as checked
        // further down.
        EXPECT_TRUE(presented->isBeingPresented());
        time.run(1s);
        // When the presenter leaves, its will-disappear comes before the newcomer's will-appear,
        // but its did-disappear comes after the did-appear. The completion is last in both lists.
        Journal expected = c.presenterDisappears
                               ? Journal{"B.viewDidLoad",   "Root.viewWillDisappear", "B.viewWillAppear",
                                         "B.viewDidAppear", "Root.viewDidDisappear",  "presented"}
                               : Journal{"B.viewDidLoad", "B.viewWillAppear", "B.viewDidAppear", "presented"};
        EXPECT_EQ(take(), expected);
        EXPECT_EQ(root->presentedViewController(), presented);
        EXPECT_EQ(presented->presentingViewController(), root);
        EXPECT_FALSE(presented->isBeingPresented());
        // The presenter's view is hidden while covered, and the dismissal has to show it again.
        EXPECT_EQ(root->view()->isHidden(), c.presenterDisappears);
        ASSERT_NE(presented->presentationController(), nullptr);
        EXPECT_EQ(presented->view()->window(), window);

        presented->dismiss(true, noting("dismissed"));
        EXPECT_TRUE(presented->isBeingDismissed());
        time.run(1s);
        // On the way back the presenter has fully appeared before B is told that it is gone.
        expected = c.presenterDisappears ? Journal{"B.viewWillDisappear", "Root.viewWillAppear",
                                                   "Root.viewDidAppear", "B.viewDidDisappear", "dismissed"}
                                         : Journal{"B.viewWillDisappear", "B.viewDidDisappear", "dismissed"};
        EXPECT_EQ(take(), expected);
        EXPECT_EQ(root->presentedViewController(), nullptr);
        EXPECT_EQ(presented->presentingViewController(), nullptr);
        EXPECT_FALSE(root->view()->isHidden());
        EXPECT_EQ(presented->view()->window(), nullptr);
        EXPECT_EQ(window->subviews().size(), 1u) << "the presentation's container is gone";
    }
}

TEST_F(ModalPresentationTest, TheCompletionRunsWhenTheAnimationHasEnded) {
    auto presented = controller("B");
    presented->modalPresentationStyle = UIModalPresentationStyle::fullScreen;
    root->present(presented, true, noting("presented"));
    time.run(200ms);
    // At 200 ms the animation is under way, so there are will callbacks but no did callbacks and
    // no completion. The coordinator exists for exactly this stretch.
    EXPECT_EQ(take(), (Journal{"B.viewDidLoad", "Root.viewWillDisappear", "B.viewWillAppear"}));
    EXPECT_NE(presented->transitionCoordinator(), nullptr);
    // At 600 ms in total the rest has arrived, and the coordinator has been dropped.
    time.run(400ms);
    EXPECT_EQ(take(), (Journal{"B.viewDidAppear", "Root.viewDidDisappear", "presented"}));
    EXPECT_EQ(presented->transitionCoordinator(), nullptr);

    // Without animation everything has happened by the time the call returns.
    root->dismiss(false, noting("dismissed"));
    EXPECT_EQ(take(), (Journal{"B.viewWillDisappear", "Root.viewWillAppear", "Root.viewDidAppear",
                               "B.viewDidDisappear", "dismissed"}));
}

TEST_F(ModalPresentationTest, TheCoverVerticalAndCrossDissolveAnimationsMoveAndFadeThePresentedView) {
    struct Case {
        UIModalTransitionStyle transition;
        // Also picks the check: a negative value means the top edge has to be somewhere between 0
        // and 844, while 0 means it must not move and the opacity is checked instead.
        CGFloat midY;  // halfway through, on screen
        CGFloat midAlpha;
    };
    for (const auto& c : {Case{UIModalTransitionStyle::coverVertical, -1, 1},
                          Case{UIModalTransitionStyle::crossDissolve, 0, -1}}) {
        auto presented = controller("B");
        presented->modalPresentationStyle = UIModalPresentationStyle::overFullScreen;
        presented->modalTransitionStyle = c.transition;
        root->present(presented, true);
        // Early enough for both animations to be in flight.
        time.run(150ms);
        auto shown = presented->view()->layer()->presentation();
        if (c.midY < 0) {
            EXPECT_GT(shown->frame().minY(), 0);
            EXPECT_LT(shown->frame().minY(), 844);
        } else {
            EXPECT_EQ(shown->frame().minY(), 0);
            // The bounds leave out the two ends, so a view that has not started to fade or has
            // already finished fails.
            EXPECT_GT(shown->opacity(), 0.05);
            EXPECT_LT(shown->opacity(), 0.95);
        }
        time.run(1s);
        // Whatever the animation, the view must end up filling the screen and opaque.
        EXPECT_EQ(presented->view()->frame(), UIScreen::main()->bounds());
        EXPECT_EQ(presented->view()->alpha(), 1);
        // Frees the root, which would otherwise refuse the next presentation.
        root->dismiss(false);
    }
}

TEST_F(ModalPresentationTest, PresentingIsRefusedWhereThePlatformRefusesIt) {
    auto first = controller("B");
    root->present(first, false);
    take();

    bool ran = false;
    // A second presentation from the same presenter.
    root->present(controller("C"), false, [&] { ran = true; });
    // A controller that is already presented.
    auto other = UIViewController::make();
    // Here the controller also presents itself; it must be refused without being recorded as its
    // own presented controller.
    first->present(first, false, [&] { ran = true; });
    // A presenter whose view is in no window.
    other->present(controller("D"), false, [&] { ran = true; });
    time.run(1s);
    // A refused call drops its completion as well, so callers cannot wait on it.
    EXPECT_FALSE(ran);
    EXPECT_EQ(root->presentedViewController(), first);
    EXPECT_EQ(first->presentedViewController(), nullptr);
    EXPECT_EQ(other->presentedViewController(), nullptr);
    // The empty journal shows that the refused controllers did not even load their views, as that
    // would have written a viewDidLoad entry.
    EXPECT_EQ(take(), Journal{});
}

TEST_F(ModalPresentationTest, AChildPresentsFromTheTopOfItsContainment) {
    auto child = controller("Child");
    root->addChild(child);
    root->view()->addSubview(child->view());
    // Drops the callbacks caused by adding the child.
    take();
    auto presented = controller("B");
    presented->modalPresentationStyle = UIModalPresentationStyle::overFullScreen;
    child->present(presented, false);
    // The child asked, but the presentation belongs to the top of its parent chain, so both links
    // name the root.
    EXPECT_EQ(presented->presentingViewController(), root);
    EXPECT_EQ(root->presentedViewController(), presented);
    // Dismissing from the child ends its root's presentation.
    child->dismiss(false);
    EXPECT_EQ(root->presentedViewController(), nullptr);
}

TEST_F(ModalPresentationTest, CurrentContextPresentsInsideTheControllerThatDefinesIt) {
    auto context = controller("Context");
    root->addChild(context);
    // A frame unlike the window's, so that the check below can tell whether B covers the context
    // or the whole screen.
    context->view()->setFrame({0, 100, 390, 300});
    root->view()->addSubview(context->view());
    // Stops the search for a presenter on its way up. Without it a request from inner would go on
    // to the root, as in the test before.
    context->definesPresentationContext = true;
    auto inner = controller("Inner");
    context->addChild(inner);
    context->view()->addSubview(inner->view());
    take();

    auto presented = controller("B");
    presented->modalPresentationStyle = UIModalPresentationStyle::currentContext;
    inner->present(presented, false, noting("presented"));
    EXPECT_EQ(presented->presentingViewController(), context);
    // Converting to null gives window coordinates, so this compares where B really is with the
    // context's frame.
    EXPECT_EQ(presented->view()->convert(presented->view()->bounds(), nullptr), (CGRect{0, 100, 390, 300}));
    EXPECT_TRUE(context->view()->isHidden());
    // Only the defining controller is covered; the root around it stays visible.
    EXPECT_FALSE(root->view()->isHidden());
    // The context's children leave with it.
    EXPECT_EQ(take(), (Journal{"B.viewDidLoad", "Context.viewWillDisappear", "Inner.viewWillDisappear",
                               "B.viewWillAppear", "B.viewDidAppear", "Inner.viewDidDisappear",
                               "Context.viewDidDisappear", "presented"}));
    presented->dismiss(false);
    EXPECT_FALSE(context->view()->isHidden());
    EXPECT_EQ(context->presentedViewController(), nullptr);
}

TEST_F(ModalPresentationTest, DismissingAMiddleControllerDismissesWhatItPresents) {
    // Builds the chain root, B, C, with D on top for a while. The styles matter: B hides the root,
    // and C leaves B's view showing.
    auto b = controller("B");
    b->modalPresentationStyle = UIModalPresentationStyle::fullScreen;
    auto c = controller("C");
    c->modalPresentationStyle = UIModalPresentationStyle::overFullScreen;
    root->present(b, false);
    b->present(c, false);
    EXPECT_EQ(c->presentingViewController(), b);
    take();

    // Called on a controller that presents: what it presents goes.
    c->present(controller("D"), false);
    auto d = c->presentedViewController();
    take();
    // C is itself presented, yet because it presents D the call applies to D; C stays with B as
    // its presenter.
    c->dismiss(false, noting("dismissed D"));
    EXPECT_EQ(take(), (Journal{"D.viewWillDisappear", "D.viewDidDisappear", "dismissed D"}));
    EXPECT_EQ(c->presentedViewController(), nullptr);
    EXPECT_EQ(b->presentedViewController(), c);

    // Called on the root: B and C go in one animation, and the root comes back.
    root->dismiss(true, noting("dismissed"));
    time.run(1s);
    // The will callbacks go from the top down, then the root appears, then the did callbacks
    // follow in the same order. One completion runs for the whole chain.
    EXPECT_EQ(take(),
              (Journal{"C.viewWillDisappear", "B.viewWillDisappear", "Root.viewWillAppear",
                       "Root.viewDidAppear", "C.viewDidDisappear", "B.viewDidDisappear", "dismissed"}));
    EXPECT_EQ(root->presentedViewController(), nullptr);
    EXPECT_EQ(b->presentedViewController(), nullptr);
    EXPECT_EQ(c->presentingViewController(), nullptr);
    EXPECT_EQ(window->subviews().size(), 1u);
    EXPECT_FALSE(root->view()->isHidden());
    // B's view must not be left hidden, or it would be invisible when presented again.
    EXPECT_FALSE(b->view()->isHidden());
}

// Adapts every presentation in a compact width to the style it is given, and writes what it hears.
class Adapting : public UIAdaptivePresentationControllerDelegate {
public:
    explicit Adapting(Journal& journal) : journal_(journal) {}
    // none leaves the presentation in the style it asked for; another value replaces it.
    UIModalPresentationStyle style = UIModalPresentationStyle::none;
    UIModalPresentationStyle adaptivePresentationStyle(UIPresentationController&,
                                                       const UITraitCollection&) override {
        return style;
    }
    void presentationControllerDidDismiss(UIPresentationController&) override {
        journal_.push_back("didDismiss");
    }

private:
    Journal& journal_;
};

TEST_F(ModalPresentationTest, ADelegateSetBeforePresentingIsTheOneAsked) {
    auto delegate = std::make_shared<Adapting>(journal);
    delegate->style = UIModalPresentationStyle::fullScreen;
    auto presented = controller("B");
    presented->modalPresentationStyle = UIModalPresentationStyle::overFullScreen;
    ASSERT_NE(presented->presentationController(), nullptr) << "made ahead of the presentation";
    presented->presentationController()->delegate = delegate;
    root->present(presented, false);
    // The controller asked for overFullScreen, and the delegate's answer turns it into fullScreen,
    // so the presenter is hidden as well.
    EXPECT_EQ(presented->presentationController()->presentationStyle(), UIModalPresentationStyle::fullScreen);
    EXPECT_TRUE(root->view()->isHidden()) << "adapted to full screen, the presenter leaves";
    // The delegate is reached through lock(), so it is held weakly and the test's own pointer has
    // to keep it alive.
    EXPECT_EQ(presented->presentationController()->delegate.lock(), delegate);
    root->dismiss(false);

    // A page sheet's delegate, set through the same member, hears the user's dismissal.
    auto sheet = controller("S");
    // Turns adaptation off, so that the sheet stays a sheet and can be dragged away.
    delegate->style = UIModalPresentationStyle::none;
    sheet->presentationController()->delegate = delegate;
    // For a sheet both accessors return the same object, so a delegate set through one is seen
    // through the other.
    EXPECT_EQ(sheet->presentationController(), sheet->sheetPresentationController());
    root->present(sheet, true);
    time.run(1s);
    take();
    // A drag of 500 points down, from y 300 to y 800, which is far enough to dismiss the sheet.
    fingers.drag({195, 300}, {195, 800}, 0.1, 10);
    time.run(1s);
    EXPECT_EQ(take().back(), "didDismiss");
}

// A controller with its own status bar.
class LightBar : public Recorder {
public:
    using Recorder::Recorder;
    // Both answers differ from what the bar shows without this controller, so the test can tell
    // whose answer is in force.
    UIStatusBarStyle preferredStatusBarStyle() const override { return UIStatusBarStyle::lightContent; }
    bool prefersStatusBarHidden() const override { return true; }
};

TEST_F(ModalPresentationTest, AFullScreenPresentationAnswersForTheStatusBarButASheetDoesNot) {
    // Held by reference and read again after each change, so it has to reflect the current
    // presentation.
    const auto& bar = app->windowScene()->statusBarManager();
    struct Case {
        UIModalPresentationStyle style;
        bool speaks;
    };
    for (const auto& c : {Case{UIModalPresentationStyle::fullScreen, true},
                          Case{UIModalPresentationStyle::overFullScreen, true},
                          Case{UIModalPresentationStyle::pageSheet, false}}) {
        auto presented = std::make_shared<LightBar>(journal, "B");
        presented->modalPresentationStyle = c.style;
        root->present(presented, false);
        // overFullScreen speaks for the bar even though the presenter stays visible behind it; the
        // page sheet leaves the answer with the presenter.
        EXPECT_EQ(bar.statusBarStyle(),
                  c.speaks ? UIStatusBarStyle::lightContent : UIStatusBarStyle::defaultStyle);
        EXPECT_EQ(bar.isStatusBarHidden(), c.speaks);
        root->dismiss(false);
        // The presenter's answer must be back as soon as the dismissal returns.
        EXPECT_EQ(bar.statusBarStyle(), UIStatusBarStyle::defaultStyle);
    }
}

TEST_F(ModalPresentationTest, APresentationCanFollowADismissalInItsCompletion) {
    auto b = controller("B");
    auto c = controller("C");
    root->present(b, true);
    time.run(1s);
    // By the time the completion runs the root must count as free, or this second presentation
    // would be refused as one too many.
    b->dismiss(true, [&] { root->present(c, true, noting("C presented")); });
    // Long enough for the dismissal and the presentation that follows it.
    time.run(2s);
    EXPECT_EQ(root->presentedViewController(), c);
    EXPECT_EQ(take().back(), "C presented");
}

// Closing a screen while it is still sliding in: the dismissal runs once it has arrived, after
// the presentation's completion, and the presenter can present again afterwards.
TEST_F(ModalPresentationTest, ADismissalAskedDuringThePresentationRunsWhenItEnds) {
    struct Case {
        const char* name;
        bool askedOfPresented;
    };
    for (const auto& c : {Case{"by the presented", true}, Case{"by the presenter", false}}) {
        SCOPED_TRACE(c.name);
        auto b = controller("B");
        b->modalPresentationStyle = UIModalPresentationStyle::fullScreen;
        root->present(b, true, noting("presented"));
        // Well inside the animation, so the dismissal is asked for while B is still arriving.
        time.run(100ms);
        // Both ways of asking must have the same effect: B dismissing itself, or the root
        // dismissing what it presents.
        auto& asked = c.askedOfPresented ? *b : *root;
        asked.dismiss(true, noting("dismissed"));
        EXPECT_EQ(root->presentedViewController(), b) << "still arriving";
        time.run(2s);
        // This local hides the fixture's journal for the rest of the pass; noting() still writes
        // to the fixture's.
        const auto journal = take();
        ASSERT_GE(journal.size(), 2u);
        EXPECT_EQ(journal.back(), "dismissed");
        // Since "dismissed" is the last entry, finding "presented" anywhere proves that it came
        // earlier.
        EXPECT_NE(std::ranges::find(journal, "presented"), journal.end());
        EXPECT_EQ(root->presentedViewController(), nullptr);
        EXPECT_FALSE(root->view()->isHidden());
        EXPECT_EQ(window->subviews().size(), 1u);

        auto next = controller("C");
        // Checks that the delayed dismissal has left no trace that would make the root refuse.
        root->present(next, true, noting("C presented"));
        time.run(1s);
        EXPECT_EQ(root->presentedViewController(), next) << "a later presentation is not refused";
        root->dismiss(false);
        time.run(1s);
        take();
    }
}

}  // namespace
