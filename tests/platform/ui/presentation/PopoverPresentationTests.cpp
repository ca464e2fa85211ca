// Popovers: where the bubble goes beside its source, and how the user sends it away.
#include <gtest/gtest.h>

#include <vector>

#include "PresentationTestSupport.hpp"
#include "ui/HostInputRouter.hpp"
#include "ui/PopoverPlacement.hpp"
#include "ui/UIAdaptivePresentationControllerDelegate.hpp"
#include "ui/UIPopoverPresentationController.hpp"
#include "ui/UIWindow.hpp"

namespace {

using namespace presentationtest;
using Direction = UIPopoverArrowDirection;

// The expected numbers in the placement tests are worked out from these two sizes, so a change
// here means new numbers there.
constexpr CGRect area{0, 0, 400, 800};
constexpr CGSize content{200, 100};
// The inset is 26, the least distance of the arrow's tip from a corner of the bubble: a tip near
// the left edge stops at 26 and one near the right edge at 400 - 26 = 374.
constexpr CGFloat arrow = 12, inset = 14 + 12;  // corner radius plus half the arrow's base

// Shared edges count as inside, which matters because a popover pushed in from a corner lies flush
// with the area's edge.
bool inside(const CGRect& inner, const CGRect& outer) {
    return inner.minX() >= outer.minX() && inner.maxX() <= outer.maxX() && inner.minY() >= outer.minY() &&
           inner.maxY() <= outer.maxY();
}

// A direction names the way the arrow points, not the side the popover is on: up means the popover
// is below its source. The content frame leaves out the arrow, and the tip lies on the edge of the
// source.
struct PlacementCase {
    const char* name;
    CGRect source;
    Direction permitted, preferred, expected;
    CGRect contentFrame;
    CGPoint tip;
};

// A content of 200 x 100 in a 400 x 800 area.
std::vector<PlacementCase> placementCases() {  // NOLINT(readability-function-size): a table
    // In the first case the source's centre is at x = 200, so the content starts at 200 - 100 =
    // 100, and its top is at 340 + 12 = 352. At the bottom edge, going below would need 780 + 12 +
    // 100 = 892 of 800, so it goes above. In the top-left corner, centring on x = 10 would put the
    // content at -90, so it is pushed to 0. The corner cases also show that below and above are
    // taken ahead of a side that has room.
    return {
        {"below a source in the middle",
         {180, 300, 40, 40},
         Direction::any,
         Direction::unknown,
         Direction::up,
         {100, 340 + arrow, 200, 100},
         {200, 340}},
        {"above a source at the bottom edge",
         {180, 740, 40, 40},
         Direction::any,
         Direction::unknown,
         Direction::down,
         {100, 740 - arrow - 100, 200, 100},
         {200, 740}},
        {"the preferred side first",
         {180, 300, 40, 40},
         Direction::any,
         Direction::down,
         Direction::down,
         {100, 300 - arrow - 100, 200, 100},
         {200, 300}},
        {"right of a source at the left edge",
         {0, 380, 30, 40},
         Direction::left | Direction::right,
         Direction::unknown,
         Direction::left,
         {30 + arrow, 350, 200, 100},
         {30, 400}},
        {"left of a source at the right edge",
         {370, 380, 30, 40},
         Direction::left | Direction::right,
         Direction::unknown,
         Direction::right,
         {370 - arrow - 200, 350, 200, 100},
         {370, 400}},
        {"a source in the top-left corner: pushed in, the arrow off the corner",
         {0, 0, 20, 20},
         Direction::any,
         Direction::unknown,
         Direction::up,
         {0, 20 + arrow, 200, 100},
         {inset, 20}},
        {"a source in the bottom-right corner",
         {390, 790, 10, 10},
         Direction::any,
         Direction::unknown,
         Direction::down,
         {200, 790 - arrow - 100, 200, 100},
         {400 - inset, 790}},
        {"a source half off the top: the arrow points at its visible part",
         {180, -30, 40, 40},
         Direction::any,
         Direction::unknown,
         Direction::up,
         {100, 10 + arrow, 200, 100},
         {200, 10}},
        {"no permitted direction means any",
         {180, 300, 40, 40},
         Direction::unknown,
         Direction::unknown,
         Direction::up,
         {100, 340 + arrow, 200, 100},
         {200, 340}},
    };
}

TEST(PopoverPlacementTest, ThePopoverTakesTheFirstSideWithRoomAndStaysInTheArea) {
    for (const auto& c : placementCases()) {
        SCOPED_TRACE(c.name);
        const auto placed = placePopover({.contentSize = content,
                                          .source = c.source,
                                          .area = area,
                                          .permitted = c.permitted,
                                          .preferred = c.preferred});
        EXPECT_EQ(placed.arrowDirection, c.expected);
        EXPECT_EQ(placed.contentFrame, c.contentFrame);
        EXPECT_EQ(placed.arrowTip, c.tip);
        EXPECT_TRUE(inside(placed.frame, area)) << "the whole popover stays in the area";
        EXPECT_TRUE(inside(placed.contentFrame, placed.frame));
    }
}

TEST(PopoverPlacementTest, WithoutAVisibleSourceOrRoomThePopoverIsCentredWithoutAnArrow) {
    // Centred in the area: (400 - 200) / 2 = 100 and (800 - 100) / 2 = 350. Without an arrow, the
    // whole frame and the content frame are the same.
    const CGRect centredFrame{100, 350, 200, 100};
    // One source lies left of the area, one below it, and one is the null rectangle.
    for (const auto& source : {CGRect{-500, 300, 40, 40}, CGRect{100, 900, 40, 40}, CGRect::null()}) {
        const auto placed = placePopover({.contentSize = content, .source = source, .area = area});
        EXPECT_EQ(placed.arrowDirection, Direction::unknown);
        EXPECT_EQ(placed.frame, centredFrame);
        EXPECT_EQ(placed.contentFrame, centredFrame);
    }
    // Only the top side is permitted and the source touches the area's top: no room for an arrow.
    const auto cramped = placePopover(
        {.contentSize = content, .source = {180, 0, 40, 20}, .area = area, .permitted = Direction::down});
    // An arrow pointing down needs the popover above the source, which takes 100 + 12 points where
    // there are none.
    EXPECT_EQ(cramped.arrowDirection, Direction::unknown);
}

TEST(PopoverPlacementTest, ContentTooBigIsShortenedToTheRoomiestSideAndTheArea) {
    // 700 tall fits on no side of a source at 400; above it has the most room (388 to 378).
    const auto tall = placePopover({.contentSize = {200, 700}, .source = {180, 400, 40, 10}, .area = area});
    EXPECT_EQ(tall.arrowDirection, Direction::down);
    EXPECT_EQ(tall.contentFrame, (CGRect{100, 0, 200, 400 - arrow}));
    // Wider than the area: as wide as the area.
    const auto wide = placePopover({.contentSize = {900, 100}, .source = {180, 300, 40, 40}, .area = area});
    // Only the width is cut, from 900 to 400; the height of 100 has room below the source.
    EXPECT_EQ(wide.contentFrame.width(), 400);
    EXPECT_TRUE(inside(wide.frame, area));
}

// Keeps every popover a popover, refuses dismissals when told, and writes what it hears.
class PopoverDelegate : public UIAdaptivePresentationControllerDelegate {
public:
    // Keeps a reference, so the journal must outlive the delegate. In PopoverTest it does, as it
    // belongs to a base class, which is built before the members and destroyed after them.
    explicit PopoverDelegate(Journal& journal) : journal_(journal) {}
    bool allows = true;
    UIModalPresentationStyle adaptivePresentationStyle(UIPresentationController&,
                                                       const UITraitCollection&) override {
        // Answering none means no adaptation, so the popover style survives in a compact width.
        return UIModalPresentationStyle::none;
    }
    bool presentationControllerShouldDismiss(UIPresentationController&) override { return allows; }
    void presentationControllerDidAttemptToDismiss(UIPresentationController&) override {
        journal_.push_back("attempted");
    }
    void presentationControllerDidDismiss(UIPresentationController&) override {
        journal_.push_back("dismissed");
    }

private:
    Journal& journal_;
};

// Starts each test with the popover already on screen. The members use the fixture's app and
// journal, which are ready because base classes are built first.
struct PopoverTest : ::testing::Test, PresentationFixture {
    std::shared_ptr<UIView> source = UIView::make({{170, 300}, {50, 40}});
    std::shared_ptr<UIView> passthrough = UIView::make({{0, 700}, {390, 60}});
    std::shared_ptr<PopoverDelegate> delegate = std::make_shared<PopoverDelegate>(journal);
    std::shared_ptr<Recorder> popover = controller("Popover");
    HostInputRouter input{app->windowScene()};

    PopoverTest() {
        root->view()->addSubview(source);
        root->view()->addSubview(passthrough);
        popover->modalPresentationStyle = UIModalPresentationStyle::popover;
        popover->preferredContentSize = {240, 120};
        // The style must be set before this call, and the anchor filled in before present(), which
        // places the bubble from it.
        auto anchor = popoverPresentationController(*popover);
        anchor->sourceView = source;
        anchor->passthroughViews = {passthrough};
        anchor->delegate = delegate;
        root->present(popover, false);
        time.run(1s);
        // Drops what presenting wrote to the journal, so a test's own take() returns only what
        // happened since.
        take();
    }
    bool presented() const { return root->presentedViewController() == popover; }
};

TEST_F(PopoverTest, ThePopoverPointsAtItsSourceOverTheStillVisiblePresenter) {
    auto anchor = popoverPresentationController(*popover);
    ASSERT_NE(anchor, nullptr);
    EXPECT_EQ(anchor->presentationStyle(), UIModalPresentationStyle::popover) << "kept in a compact width";
    EXPECT_FALSE(root->view()->isHidden());
    EXPECT_EQ(anchor->arrowDirection(), Direction::up);
    // Converted to window coordinates, because the bubble's view sits inside the presentation's
    // container and its own frame is relative to that.
    const auto frame = popover->view()->convert(popover->view()->bounds(), window.get());
    EXPECT_EQ(frame.size, (CGSize{240, 120}));
    EXPECT_EQ(frame.minY(), 340 + UIPopoverPresentationController::arrowLength);
    // The middle of the source's lower edge: x = 170 + 25 = 195, y = 300 + 40 = 340.
    EXPECT_EQ(anchor->placement().arrowTip, (CGPoint{195, 340}));
    const auto safe = window->bounds().inset(window->safeAreaInsets()).inset(anchor->popoverLayoutMargins);
    EXPECT_TRUE(inside(anchor->placement().frame, safe));

    // It follows its source to the bottom of the window, where it flips above it.
    source->setFrame({{170, 640}, {50, 40}});
    // Layout of the container places the popover again. With the source ending at 680 in a window
    // 844 high, 164 points remain below it; the content takes 120, and the other 44 do not cover
    // the arrow, margins and safe area.
    anchor->containerView()->setNeedsLayout();
    time.run(100ms);
    EXPECT_EQ(anchor->arrowDirection(), Direction::down);
    EXPECT_EQ(popover->view()->convert(popover->view()->bounds(), window.get()).maxY(),
              640 - UIPopoverPresentationController::arrowLength);
}

TEST_F(PopoverTest, WithoutADelegateKeepingItAPopoverCoversACompactScreen) {
    // The fixture's popover has to go first, as the root presents one controller at a time.
    root->dismiss(false);
    auto plain = controller("Plain");
    plain->modalPresentationStyle = UIModalPresentationStyle::popover;
    popoverPresentationController(*plain)->sourceView = source;
    root->present(plain, false);
    time.run(1s);
    EXPECT_EQ(plain->presentationController()->presentationStyle(), UIModalPresentationStyle::fullScreen);
    // Once adapted to full screen, the controller no longer has a popover presentation, so code
    // that looks one up must expect null.
    EXPECT_EQ(popoverPresentationController(*plain), nullptr);
}

TEST_F(PopoverTest, ATapOutsideDismissesButNotOnTheBubbleOrAPassthroughView) {
    fingers.tap({200, 400});  // on the bubble
    time.run(1s);
    EXPECT_TRUE(presented());
    fingers.tap({200, 730});  // on the passthrough view
    time.run(1s);
    EXPECT_TRUE(presented());
    // Neither tap reached the delegate, not even as a refused attempt. This take() also leaves the
    // journal empty for the next step.
    EXPECT_TRUE(take().empty());

    delegate->allows = false;
    // This point is clear of the bubble, the source and the passthrough view. The same tap is used
    // twice, so the delegate's answer alone makes the difference.
    fingers.tap({30, 150});
    time.run(1s);
    EXPECT_TRUE(presented());
    EXPECT_EQ(take(), Journal{"attempted"});

    delegate->allows = true;
    fingers.tap({30, 150});
    time.run(1s);
    EXPECT_FALSE(presented());
    // Looks only at the last entry, since the journal may hold others from the same dismissal.
    EXPECT_EQ(take().back(), "dismissed");
}

TEST_F(PopoverTest, EscapeDismissesThePopover) {
    // The key goes in through the scene's input router, not as a touch, and true means it was
    // handled. The delegate allows dismissal by default, so the popover goes.
    EXPECT_TRUE(input.key(UIKey::escape, UIKeyModifierFlags::none));
    time.run(1s);
    EXPECT_FALSE(presented());
    EXPECT_EQ(take().back(), "dismissed");
}

}  // namespace
