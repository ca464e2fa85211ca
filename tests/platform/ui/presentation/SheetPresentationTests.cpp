/*
 * Drives a sheet through taps, drags and code, and checks where its card rests, how it looks and
 * what its delegate and controllers are told. SheetTest takes the sheet controller from the
 * controller to be presented and gives it a delegate before any presentation. Delegate calls and
 * appearance callbacks land in the same journal, so a test can check their order against each
 * other. A typical test sets detents, calls show(), moves a finger, runs the manual clock until
 * the animation is over, then compares the journal and the card's frame.
 */
#include <gtest/gtest.h>

#include "PresentationTestSupport.hpp"
#include "ui/CALayer.hpp"
#include "ui/UIBlurEffect.hpp"
#include "ui/UIScrollView.hpp"
#include "ui/UISheetPresentationController.hpp"
#include "ui/UISheetPresentationControllerDelegate.hpp"
#include "ui/UIView.hpp"
#include "ui/UIVisualEffectView.hpp"
#include "ui/UIWindow.hpp"

namespace {

using namespace presentationtest;
using Detent = UISheetPresentationController::Detent;

// The phone: 844 points tall, safe area 47 at the top and 34 at the bottom, so the largest
// detent is 844 - 47 - 10 - 34 = 753 points and a large sheet's top is at 57.
constexpr CGFloat largeTop = 57;
// A medium sheet has 377 points above the bottom inset: 844 - 34 - 377 = 433, so the card is 411
// tall with the inset included.
constexpr CGFloat mediumTop = 844 - 34 - 377;

class SheetDelegate : public UISheetPresentationControllerDelegate {
public:
    explicit SheetDelegate(Journal& journal) : journal_(journal) {}
    bool allowsDismissal = true;
    bool presentationControllerShouldDismiss(UIPresentationController&) override {
        journal_.push_back("shouldDismiss");
        return allowsDismissal;
    }
    void presentationControllerWillDismiss(UIPresentationController&) override {
        journal_.push_back("willDismiss");
    }
    void presentationControllerDidDismiss(UIPresentationController&) override {
        journal_.push_back("didDismiss");
    }
    void presentationControllerDidAttemptToDismiss(UIPresentationController&) override {
        journal_.push_back("didAttemptToDismiss");
    }
    void sheetPresentationControllerDidChangeSelectedDetentIdentifier(
        UISheetPresentationController& sheet) override {
        journal_.push_back("didChangeDetent " + sheet.currentDetentIdentifier().rawValue);
    }

private:
    Journal& journal_;
};

struct SheetTest : ::testing::Test, PresentationFixture {
    std::shared_ptr<Recorder> presented = controller("B");
    std::shared_ptr<SheetDelegate> delegate = std::make_shared<SheetDelegate>(journal);
    std::shared_ptr<UISheetPresentationController> sheet;

    SheetTest() {
        sheet = presented->sheetPresentationController();
        sheet->delegate = delegate;
    }
    // Presents with animation, waits it out and throws away the appearance entries, so what a test
    // takes next comes from its own actions. The controller must not be presented already.
    void show() {
        root->present(presented, true);
        time.run(1s);
        take();
    }
    // The frame the card is set to, which during an animation can differ from the presentation
    // layer's frame that is on screen.
    CGRect card() const { return sheet->cardView()->frame(); }
};

TEST_F(SheetTest, OnlySheetStylesHaveASheetController) {
    EXPECT_NE(sheet, nullptr) << "automatic is a page sheet";
    EXPECT_EQ(presented->sheetPresentationController(), sheet) << "made once";
    auto full = UIViewController::make();
    full->modalPresentationStyle = UIModalPresentationStyle::fullScreen;
    EXPECT_EQ(full->sheetPresentationController(), nullptr);
}

TEST_F(SheetTest, TheSheetRestsAtItsSelectedDetent) {
    struct Case {
        const char* name;
        std::vector<Detent> detents;
        std::optional<Detent::Identifier> selected;
        CGFloat top;
    };
    // Each top is 844 - 34 - height, with the height held to 753 at most. A custom 200 gives 610;
    // 5000 is cut to 753 and gives 57. An absent height drops the detent, and an empty list, or
    // one with nothing left, acts as large.
    const Case cases[] = {
        {"large by default", {}, std::nullopt, largeTop},
        {"medium", {Detent::medium()}, std::nullopt, mediumTop},
        {"the smallest when none is selected", {Detent::large(), Detent::medium()}, std::nullopt, mediumTop},
        {"the selected one", {Detent::medium(), Detent::large()}, Detent::Identifier::large(), largeTop},
        {"a custom height above the bottom inset",
         {Detent::custom([](const auto&) { return CGFloat(200); })},
         std::nullopt,
         844 - 34 - 200},
        {"a custom height past the largest is the largest",
         {Detent::custom([](const auto&) { return CGFloat(5000); })},
         std::nullopt,
         largeTop},
        {"a detent that does not apply is skipped",
         {Detent::custom([](const auto&) { return std::optional<CGFloat>(); }), Detent::medium()},
         std::nullopt,
         mediumTop},
        {"nothing applies: large",
         {Detent::custom([](const auto&) { return std::optional<CGFloat>(); })},
         std::nullopt,
         largeTop},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sheet->setDetents(c.detents);
        sheet->setSelectedDetentIdentifier(c.selected);
        show();
        // The card reaches the window's bottom edge, so its height includes the inset: a medium
        // one is {0, 433, 390, 411}. The presented view fills it, in the card's own coordinates.
        EXPECT_EQ(card(), (CGRect{0, c.top, 390, 844 - c.top}));
        EXPECT_EQ(presented->view()->frame(), (CGRect{0, 0, 390, 844 - c.top}));
        EXPECT_DOUBLE_EQ(sheet->maximumDetentValue(), 753);
        root->dismiss(false);
        time.run(100ms);
    }
}

TEST_F(SheetTest, TheSheetsLookFollowsItsSettings) {
    sheet->prefersGrabberVisible = true;
    sheet->preferredCornerRadius = 24;
    show();
    EXPECT_FALSE(sheet->grabberView()->isHidden());
    // Centred across the card: (390 - 36) / 2 = 177.
    EXPECT_EQ(sheet->grabberView()->frame(), (CGRect{177, 5, 36, 5}));
    EXPECT_EQ(sheet->cardView()->layer()->cornerRadius(), 24);
    EXPECT_NEAR(sheet->dimmingView()->alpha(), UISheetPresentationController::dimmingAlpha, 1e-6);

    sheet->prefersGrabberVisible = false;
    sheet->preferredCornerRadius.reset();
    // The settings change while the sheet is up; the update is requested here and checked after
    // the clock has run. Without a preferred radius the default applies.
    sheet->invalidateDetents();
    time.run(100ms);
    EXPECT_TRUE(sheet->grabberView()->isHidden());
    EXPECT_EQ(sheet->cardView()->layer()->cornerRadius(), UISheetPresentationController::defaultCornerRadius);
}

TEST_F(SheetTest, ABackgroundEffectShowsThroughAClearPresentedView) {
    root->view()->setBackgroundColor(UIColor(0.2, 0.5, 0.9, 1));
    presented->view()->setBackgroundColor(UIColor::clear());
    presented->view()->isOpaque = false;
    sheet->setBackgroundEffect(UIBlurEffect::make(UIBlurEffect::Style::systemMaterialDark));
    show();
    auto background = sheet->backgroundEffectView();
    ASSERT_NE(background, nullptr);
    ASSERT_EQ(background->superview(), sheet->cardView());
    const auto& layers = sheet->cardView()->subviews();
    // Subviews are drawn in order, so the effect must come before the presented view to lie behind
    // it.
    EXPECT_LT(std::find(layers.begin(), layers.end(), background),
              std::find(layers.begin(), layers.end(), presented->view()));
    auto image = host->snapshot();
    ASSERT_TRUE(image.has_value());
    // The test takes three pixels to a point, and {195, 500} is inside the card. The presenter's
    // bare colour gives 0.2 + 0.5 = 0.7 for red and green, so a sum under 0.6 needs something
    // darker over it.
    const auto pixel = image->pixel(195 * 3, 500 * 3);
    EXPECT_LT(pixel.red + pixel.green, 0.6) << "a dark material over the blue presenter";

    sheet->setBackgroundEffect(nullptr);
    EXPECT_EQ(background->superview(), nullptr);
}

TEST_F(SheetTest, BelowTheLargestUndimmedDetentThePresenterStaysInReach) {
    sheet->setDetents({Detent::medium(), Detent::large()});
    sheet->largestUndimmedDetentIdentifier = Detent::Identifier::medium();
    show();
    EXPECT_EQ(sheet->dimmingView()->alpha(), 0);
    // 200 is above the medium top of 433, so the point is outside the card, and with no dimming
    // the touch goes through to the presenter. At large, 20 is above 57 and the dimming view takes
    // it.
    EXPECT_EQ(window->hitTest({195, 200}), root->view());

    sheet->animateChanges([&] { sheet->setSelectedDetentIdentifier(Detent::Identifier::large()); });
    time.run(1s);
    EXPECT_EQ(card().minY(), largeTop);
    EXPECT_NEAR(sheet->dimmingView()->alpha(), UISheetPresentationController::dimmingAlpha, 1e-6);
    EXPECT_EQ(window->hitTest({195, 20}), sheet->dimmingView());
}

// A finger's way down in points and its time in seconds. 150 in 1 s is neither far nor fast; 500
// passes half of the 787 point card, about 394; 200 in 0.1 s is 2000 points a second.
struct SwipeCase {
    const char* name;
    CGFloat distance;
    double duration;
    bool dismissed;
};

TEST_F(SheetTest, SwipingDownDismissesWhenFarOrFastEnoughAndSpringsBackOtherwise) {
    const SwipeCase cases[] = {
        {"a short slow drag", 150, 1.0, false},
        {"past half the sheet", 500, 1.0, true},
        {"a short fast flick", 200, 0.1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        show();
        fingers.drag({195, 300}, {195, 300 + c.distance}, c.duration, 20);
        time.run(1s);
        if (c.dismissed) {
            EXPECT_EQ(take(), (Journal{"shouldDismiss", "willDismiss", "B.viewWillDisappear",
                                       "B.viewDidDisappear", "didDismiss"}));
            EXPECT_EQ(root->presentedViewController(), nullptr);
            EXPECT_EQ(window->subviews().size(), 1u);
        } else {
            // The drag starts a dismissal before its outcome is known, so the delegate hears
            // willDismiss and the controller viewWillDisappear. Springing back is told by
            // viewWillAppear and viewDidAppear, and didDismiss never comes.
            EXPECT_EQ(take(), (Journal{"shouldDismiss", "willDismiss", "B.viewWillDisappear",
                                       "B.viewWillAppear", "B.viewDidAppear"}));
            EXPECT_EQ(root->presentedViewController(), presented);
            EXPECT_EQ(card().minY(), largeTop);
            // Both the set frame and the one on screen must be back, so a spring still on its way
            // would fail here.
            EXPECT_EQ(sheet->cardView()->layer()->presentation()->frame().minY(), largeTop);
            EXPECT_NEAR(sheet->dimmingView()->layer()->presentation()->opacity(),
                        UISheetPresentationController::dimmingAlpha, 1e-6);
            // The next case presents the same controller again, so this presentation has to end
            // first, and its entries with it.
            root->dismiss(false);
            time.run(100ms);
            take();
        }
    }
}

TEST_F(SheetTest, TheSheetFollowsTheFingerWhileItDrags) {
    show();
    auto finger = fingers.down({195, 300});
    // Fast (2000 points a second), then resting before the finger lifts: no throw, no dismissal.
    for (int y = 320; y <= 500; y += 20) {
        // Ten moves of 20 points, 200 in all, so the card's top should be shown at 57 + 200 = 257.
        fingers.move(finger, {195, CGFloat(y)});
        fingers.wait(0.01);
    }
    time.run(50ms);
    const CGFloat shownTop = sheet->cardView()->layer()->presentation()->frame().minY();
    EXPECT_NEAR(shownTop, largeTop + 200, 2);
    // The pause takes the speed out before the finger lifts. What remains is 200 points, less than
    // half the card, so the sheet stays.
    fingers.wait(0.2);
    fingers.up(finger, {195, 500});
    time.run(1s);
    EXPECT_EQ(root->presentedViewController(), presented);
}

TEST_F(SheetTest, ASheetThatRefusesToGoStays) {
    struct Case {
        const char* name;
        bool modal;
        bool delegateAllows;
        Journal expected;
    };
    // A modal controller settles the matter without shouldDismiss being asked; the attempt is
    // reported in both cases.
    const Case cases[] = {
        {"modal in presentation", true, true, {"didAttemptToDismiss"}},
        {"the delegate says no", false, false, {"shouldDismiss", "didAttemptToDismiss"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        presented->isModalInPresentation = c.modal;
        delegate->allowsDismissal = c.delegateAllows;
        show();
        // 500 points in 0.1 s would dismiss a willing sheet, so only the refusal can hold it.
        fingers.drag({195, 300}, {195, 800}, 0.1, 10);
        time.run(1s);
        EXPECT_EQ(take(), c.expected);
        EXPECT_EQ(root->presentedViewController(), presented);
        EXPECT_EQ(card().minY(), largeTop);
        // Neither refusal binds a dismissal from code. Its completion comes after the
        // disappearance callbacks, hence last in the journal.
        root->dismiss(false, noting("code may still dismiss"));
        time.run(100ms);
        EXPECT_EQ(take().back(), "code may still dismiss");
    }
}

TEST_F(SheetTest, DraggingBetweenDetentsSelectsTheNearest) {
    sheet->setDetents({Detent::medium(), Detent::large()});
    show();
    EXPECT_EQ(card().minY(), mediumTop);
    // Up 350 points: the top goes from 433 to about 83, closer to 57 than to 433, so large wins.
    fingers.drag({195, mediumTop + 50}, {195, mediumTop - 300}, 1.0, 20);
    time.run(1s);
    EXPECT_EQ(take(), Journal{"didChangeDetent large"});
    EXPECT_EQ(sheet->selectedDetentIdentifier(), Detent::Identifier::large());
    EXPECT_EQ(card().minY(), largeTop);

    // A small move settles back where it was, with no word to the delegate.
    fingers.drag({195, 300}, {195, 340}, 1.0, 10);
    // 40 points down puts the top near 97, still closer to 57 than to 433.
    time.run(1s);
    EXPECT_EQ(take(), Journal{});
    EXPECT_EQ(card().minY(), largeTop);
}

TEST_F(SheetTest, AScrollViewInTheSheetScrollsBeforeTheSheetMoves) {
    auto list = UIScrollView::make(presented->view()->bounds());
    // The list is sized before the sheet is laid out, so it must stretch with the presented view.
    list->autoresizingMask = UIViewAutoresizing::flexibleWidth | UIViewAutoresizing::flexibleHeight;
    list->setContentSize({390, 3000});
    presented->view()->addSubview(list);
    show();

    // Up at the largest detent: the content scrolls.
    fingers.drag({195, 600}, {195, 300}, 0.5, 15);
    time.run(2s);
    EXPECT_EQ(card().minY(), largeTop);
    EXPECT_GT(list->contentOffset().y, 100);

    // Down while scrolled: the content comes back, the sheet stays.
    const CGFloat scrolled = list->contentOffset().y;
    fingers.drag({195, 300}, {195, 400}, 1.0, 15);
    time.run(2s);
    EXPECT_EQ(card().minY(), largeTop);
    EXPECT_LT(list->contentOffset().y, scrolled);
    EXPECT_EQ(take(), Journal{});

    // Down at the top: the sheet goes.
    list->setContentOffset({0, -list->adjustedContentInset().top}, false);
    // The content was put at its topmost offset, minus the top inset, so it has nothing left to
    // scroll down and the drag moves the sheet.
    fingers.drag({195, 300}, {195, 800}, 0.3, 15);
    time.run(2s);
    EXPECT_EQ(root->presentedViewController(), nullptr);
    EXPECT_EQ(take().back(), "didDismiss");
}

TEST_F(SheetTest, InAWideWindowTheSheetFloatsAsACentredCard) {
    window->setFrame({0, 0, 1000, 844});
    auto traits = window->windowTraits();
    traits.horizontalSizeClass = UIUserInterfaceSizeClass::regular;
    window->setWindowTraits(traits);
    sheet->setDetents({Detent::medium()});
    struct Case {
        UIModalPresentationStyle style;
        CGRect frame;
    };
    // Centred in the safe area (47 … 810), 20 points clear of its edges.
    for (const auto& c : {Case{UIModalPresentationStyle::formSheet, {230, 119, 540, 620}},
                          Case{UIModalPresentationStyle::pageSheet, {148, 67, 704, 723}}}) {
        presented->modalPresentationStyle = c.style;
        show();
        // Across: (1000 - 540) / 2 = 230 and (1000 - 704) / 2 = 148. Down: the safe area is 763
        // tall, so a page sheet is 763 - 40 = 723 from 67, and a form sheet of 620 is centred from
        // 118.5, expected as 119. The medium detent doesn't shorten either.
        EXPECT_EQ(card(), c.frame);
        EXPECT_EQ(sheet->cardView()->layer()->maskedCorners(), CACornerMask::all);
        EXPECT_NEAR(sheet->dimmingView()->alpha(), UISheetPresentationController::dimmingAlpha, 1e-6);
        // It still goes with a swipe down.
        fingers.drag({500, c.frame.minY() + 100}, {500, 840}, 0.2, 10);
        time.run(1s);
        EXPECT_EQ(root->presentedViewController(), nullptr);
        EXPECT_EQ(take().back(), "didDismiss");
    }
}

TEST_F(SheetTest, ThePresenterStepsBackBehindALargeSheetOnly) {
    sheet->setDetents({Detent::medium(), Detent::large()});
    show();
    auto presenter = root->view();
    EXPECT_TRUE(presenter->transform().isIdentity()) << "not behind a medium sheet";

    fingers.drag({195, mediumTop + 50}, {195, mediumTop - 300}, 1.0, 20);
    time.run(1s);
    ASSERT_EQ(card().minY(), largeTop);
    // Converting to nullptr gives window coordinates, which take in the transform that steps the
    // presenter back.
    const CGRect shown = presenter->convert(presenter->bounds(), nullptr);
    EXPECT_NEAR(shown.size.width, 390 - 2 * UISheetPresentationController::pushBackInset, 0.5);
    EXPECT_NEAR(shown.minY(), largeTop - UISheetPresentationController::pushBackPeek, 0.5);
    EXPECT_TRUE(presenter->clipsToBounds());
    EXPECT_GT(presenter->layer()->cornerRadius(), 0);

    root->dismiss(true);
    time.run(1s);
    EXPECT_TRUE(presenter->transform().isIdentity());
    EXPECT_FALSE(presenter->clipsToBounds());
    EXPECT_EQ(presenter->layer()->cornerRadius(), 0);
}

TEST_F(SheetTest, ATapOnTheDimmedAreaDismisses) {
    sheet->setDetents({Detent::medium()});
    show();
    // {195, 200} lies above the medium top of 433, on the dimming view. The tap counts as the
    // user's dismissal, so the delegate is asked and told just as for a swipe.
    fingers.tap({195, 200});
    time.run(1s);
    EXPECT_EQ(take(), (Journal{"shouldDismiss", "willDismiss", "B.viewWillDisappear", "B.viewDidDisappear",
                               "didDismiss"}));
    EXPECT_EQ(root->presentedViewController(), nullptr);
}

TEST_F(SheetTest, DismissingInCodeDoesNotTellTheDelegateTheUserDid) {
    show();
    root->dismiss(true);
    time.run(1s);
    // No delegate entries at all, not even shouldDismiss: dismissing from code skips the question
    // as well as the reports.
    EXPECT_EQ(take(), (Journal{"B.viewWillDisappear", "B.viewDidDisappear"}));
}

}  // namespace
