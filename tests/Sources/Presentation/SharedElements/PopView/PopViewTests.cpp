/*
 * Shows a bubble beside a fixed control rectangle and checks its frame, its arrow and the events
 * between entrance and removal. The fixture puts a container in the window and writes the bubble's
 * callbacks into one journal, so a test can check their order as well as their presence. Simulated
 * time and touches drive the animations, durations and taps. Tests that read the geometry switch
 * the entrance animation off, so the frame is final as soon as the bubble is shown.
 */
#include <gtest/gtest.h>

#include "../Views/KitFixture.hpp"
#include "Presentation/SharedElements/PopView/PopView.hpp"
#include "declarative/Text.hpp"
#include "foundation/NotificationCenter.hpp"

namespace zova {
namespace {

using namespace std::chrono_literals;
using Direction = PopViewDirection;

// A 390 × 600 container in the test window and a control at (150, 300) to point at.
struct PopFixture : kittest::KitFixture {
    std::shared_ptr<ui::UIView> container = ui::UIView::make({{0, 0}, {390, 600}});
    std::shared_ptr<PopView> pop = PopView::make();
    // Its middle is at x = 195, which is also the middle of the 390 wide container, so a centred
    // bubble needs no sideways correction.
    ui::CGRect control{150, 300, 90, 40};
    std::vector<std::string> journal;

    // The callbacks capture `this`, so a fixture must stay where it was built: a copy would leave
    // them writing to the old journal.
    PopFixture() {
        root()->addSubview(container);
        pop->appearHandler = [this](PopView&) { journal.push_back("appear"); };
        pop->dismissHandler = [this](PopView&) { journal.push_back("dismiss"); };
        pop->tapHandler = [this](PopView&) { journal.push_back("tap"); };
        pop->tapOutsideHandler = [this](PopView&) { journal.push_back("outside"); };
        settle();
    }
    // Without a duration the bubble stays until something hides it.
    void showText(Direction direction = Direction::up, std::optional<double> duration = {}) {
        pop->show("Breathe in slowly", direction, 200, container, control, duration);
    }
};

TEST(PopViewLayoutTest, WithoutAContainerNothingIsLaidOut) {
    kittest::KitFixture f;
    auto pop = PopView::make();
    // A source rectangle alone is not enough to place the bubble, so the frame stays empty and
    // both setups answer with zero values instead of failing.
    pop->setFrom({10, 10, 50, 50});
    EXPECT_EQ(pop->frame(), ui::CGRect{});
    EXPECT_EQ(pop->setupVertically(), (std::pair<ui::CGRect, ui::CGPoint>{}));
    EXPECT_EQ(pop->setupHorizontally(), (std::pair<ui::CGRect, ui::CGPoint>{}));
    // With no container to fit into, the rectangle comes back unchanged, negative origin included.
    EXPECT_EQ(pop->rectContained({-5, -5, 20, 20}), (ui::CGRect{-5, -5, 20, 20}));
}

TEST(PopViewLayoutTest, TheBubbleSitsOnItsSideWithTheArrowAtTheControl) {
    struct Case {
        Direction direction;
        bool arrowOnBottom;
    };
    // Above the control the bubble must end at y = 300, and below it must begin at 300 + 40 = 340.
    for (auto c : {Case{Direction::up, true}, Case{Direction::down, false}}) {
        PopFixture f;
        f.pop->entranceAnimation = PopViewEntranceAnimation::none;
        f.showText(c.direction);
        const auto frame = f.pop->frame();
        if (c.arrowOnBottom) {
            EXPECT_EQ(frame.maxY(), f.control.minY());
        } else {
            EXPECT_EQ(frame.minY(), f.control.maxY());
        }
        // The arrow position is relative to the bubble, so the bubble's left edge is added before
        // comparing it with the control.
        EXPECT_EQ(frame.minX() + f.pop->arrowPosition().x, f.control.midX());
        EXPECT_EQ(f.pop->arrowPosition().y, c.arrowOnBottom ? frame.height() : 0);
    }
}

TEST(PopViewLayoutTest, OversizedOffsetsAndWideBubblesAreReinedIn) {
    PopFixture f;
    f.pop->entranceAnimation = PopViewEntranceAnimation::none;
    auto wide = ui::UIView::make({{0, 0}, {48, 20}});  // a bubble 60 wide with the padding
    // Far more than the bubble can hold. The arrow may move at most 30 - 2 * 4 = 22 from the
    // middle, so it ends at 30 - 22 = 8.
    f.pop->arrowOffset = -100;
    f.pop->show(wide, Direction::up, f.container, f.control);
    EXPECT_EQ(f.pop->frame().width(), 60);
    EXPECT_EQ(f.pop->arrowPosition().x, 30 - (30 - 2 * 4));

    PopFixture g;
    g.pop->entranceAnimation = PopViewEntranceAnimation::none;
    // A content 500 wide cannot fit into 390. Without the constraint the bubble is not pushed
    // inwards and stays centred at 195, reaching past both sides.
    g.pop->constrainInContainerView = false;
    g.pop->show(ui::UIView::make({{0, 0}, {500, 20}}), Direction::down, g.container, g.control);
    EXPECT_EQ(g.pop->frame().midX(), 195);
}

TEST(PopViewLayoutTest, RoundedBubblesUseHalfTheirBodyHeight) {
    // Both bubbles are 40 high. Beside the control the whole height is body, giving 20; above it
    // the arrow takes 8 of the height, leaving (40 - 8) / 2 = 16.
    for (auto [direction, expected] : {std::pair{Direction::left, 20.0}, std::pair{Direction::up, 16.0}}) {
        PopFixture f;
        f.pop->isRounded = true;
        f.pop->entranceAnimation = PopViewEntranceAnimation::none;
        const bool side = direction == Direction::left;
        f.pop->show(ui::UIView::make({{0, 0}, {60, side ? 28.0 : 20.0}}), direction, f.container, f.control);
        ASSERT_EQ(f.pop->frame().height(), 40);
        // Drawing by hand settles the radius before it is read, without waiting for a display
        // pass.
        f.pop->draw(f.pop->bounds());
        EXPECT_EQ(f.pop->cornerRadius, expected);
    }
}

TEST(PopViewShowingTest, ADurationHidesTheBubbleAfterItsEntrance) {
    PopFixture f;
    f.pop->entranceAnimation = PopViewEntranceAnimation::none;
    f.showText(Direction::up, 3);
    EXPECT_EQ(f.journal, (std::vector<std::string>{"appear"}));
    EXPECT_TRUE(f.pop->isVisible());
    // The checks at 2.9 s and 3.3 s lie on either side of the 3 s duration, and the later one
    // leaves time for the exit animation.
    f.time.run(2900ms);
    EXPECT_TRUE(f.pop->isVisible());
    f.time.run(400ms);
    EXPECT_FALSE(f.pop->isVisible());
    EXPECT_EQ(f.journal.back(), "dismiss");
}

TEST(PopViewShowingTest, TapsOnAndAroundTheBubble) {
    PopFixture f;
    f.pop->shouldDismissOnTap = false;
    f.showText();
    f.settle();
    const auto bubble = f.pop->frame();
    // With dismissal on tap switched off, a tap on the bubble is still reported but does not hide
    // it.
    f.fingers.tap({bubble.midX(), bubble.minY() + 5});
    f.settle();
    EXPECT_TRUE(f.pop->isVisible());
    EXPECT_EQ(f.journal.back(), "tap");

    // Makes the control's rectangle count as part of the bubble, so a tap there is journalled as
    // "tap" and not as "outside". The bubble is nevertheless dismissed, unlike after the tap on
    // its own body.
    f.pop->shouldConsiderOriginatingFrameAsPopView = true;
    f.fingers.tap({f.control.midX(), f.control.midY()});
    f.settle();
    EXPECT_FALSE(f.pop->isVisible());
    EXPECT_EQ(f.journal, (std::vector<std::string>{"appear", "tap", "tap", "dismiss"}));
}

TEST(PopViewShowingTest, HidingDuringTheEntranceNeedsForce) {
    PopFixture f;
    f.showText();
    std::vector<bool> answers;
    // No time has passed since showing, so the entrance is still running; the unforced request is
    // refused and answered at once.
    f.pop->hide(false, [&](bool removed) { answers.push_back(removed); });
    EXPECT_EQ(answers, (std::vector<bool>{false}));
    // Force starts the exit, but the answer waits until the bubble has really gone, so it is still
    // visible on the next line.
    f.pop->hide(true, [&](bool removed) { answers.push_back(removed); });
    EXPECT_TRUE(f.pop->isVisible());
    f.time.run(300ms);
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    EXPECT_FALSE(f.pop->isVisible());
}

TEST(PopViewShowingTest, InTheBackgroundHidingSkipsTheExit) {
    PopFixture f;
    f.pop->entranceAnimation = PopViewEntranceAnimation::none;
    f.showText();
    // The exit animation keeps its default, so only this notification can account for the
    // immediate removal below.
    foundation::NotificationCenter::defaultCenter()->post(ui::UIApplication::willResignActiveNotification);
    bool removed = false;
    f.pop->hide(false, [&](bool r) { removed = r; });
    EXPECT_TRUE(removed);
    EXPECT_FALSE(f.pop->isVisible());
}

TEST(PopViewShowingTest, CustomAnimationsWithoutHandlersActAsNone) {
    PopFixture f;
    // With no handler to run a custom animation or report its end, waiting for one would leave the
    // bubble stuck, so showing and hiding must finish at once.
    f.pop->entranceAnimation = PopViewEntranceAnimation::custom;
    f.pop->exitAnimation = PopViewExitAnimation::custom;
    f.showText();
    EXPECT_FALSE(f.pop->isAnimating());
    EXPECT_EQ(f.journal, (std::vector<std::string>{"appear"}));
    f.pop->hide();
    EXPECT_FALSE(f.pop->isVisible());
}

TEST(PopViewShowingTest, ABounceRepeatsUntilStopped) {
    PopFixture f;
    f.pop->entranceAnimation = PopViewEntranceAnimation::none;
    f.pop->actionAnimation = PopViewActionAnimation::bounce();
    f.showText(Direction::left);
    f.time.run(120ms);  // the first tenth of 1.2 s: out to the left
    // Only the presentation layer carries the values of a running animation, so the model's
    // transform would not do here.
    EXPECT_NEAR(f.pop->layer()->presentation()->affineTransform().tx, -8, 0.5);
    // 120 + 1100 = 1220 ms, just past the end of the first 1.2 s round, when the bubble is back in
    // place.
    f.time.run(1100ms);
    EXPECT_NEAR(f.pop->layer()->presentation()->affineTransform().tx, 0, 0.5);
    f.time.run(120ms);  // and out again
    EXPECT_NEAR(f.pop->layer()->presentation()->affineTransform().tx, -8, 0.5);
    // Stopping must bring the bubble to rest at its own position, not freeze it partway, hence the
    // much tighter tolerance below.
    f.pop->stopActionAnimation();
    EXPECT_FALSE(f.pop->shouldBounce());
    f.time.run(3s);
    EXPECT_NEAR(f.pop->layer()->presentation()->affineTransform().tx, 0, 1e-6);
}

TEST(PopViewShowingTest, DeclarativeContentIsAChildWhileShown) {
    PopFixture f;
    f.pop->entranceAnimation = PopViewEntranceAnimation::none;
    f.pop->exitAnimation = PopViewExitAnimation::none;
    f.pop->show(declarative::Text("Tip"), Direction::down, f.container, f.control, f.controller);
    ASSERT_TRUE(f.pop->hostingController());
    EXPECT_EQ(f.pop->hostingController()->parent(), f.controller);
    // Hiding detaches the hosting controller from its parent, but the bubble keeps it, so it can
    // still be asked. With no exit animation this has happened by the next line.
    f.pop->hide();
    EXPECT_EQ(f.pop->hostingController()->parent(), nullptr);
}

}  // namespace
}  // namespace zova
