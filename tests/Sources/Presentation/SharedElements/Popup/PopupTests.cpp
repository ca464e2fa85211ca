/*
 * Presents a popup holding a fixed card and checks where it comes to rest, how it answers drags,
 * flicks and background taps, and how it closes. The shared setup runs the clock past the
 * entrance, so a test begins with the card in place. Dragging shows up as a translation of the
 * card's container, and an identity transform means that it is back home. Touches are timed as
 * well as placed, because the speed of a release can close the popup just as its distance can.
 */
#include <gtest/gtest.h>

#include "../Views/KitFixture.hpp"
#include "Presentation/SharedElements/Popup/PopupViewController.hpp"
#include "ui/NSLayoutConstraint.hpp"
#include "ui/UIScreen.hpp"

namespace zova {
namespace {

// A content that would like to be 600 × 200: the card narrows it to fit.
class Card : public ui::UIViewController {
public:
    void viewDidLoad() override {
        ui::UIViewController::viewDidLoad();
        auto width = view()->widthAnchor().constraintEqualToConstant(600);
        // A priority below required lets the popup's own width limit win without a conflict, while
        // the height of 200 stays binding.
        width->setPriority(500);
        ui::NSLayoutConstraint::activate({width, view()->heightAnchor().constraintEqualToConstant(200)});
    }
};

struct Shown {
    kittest::KitFixture f;
    std::shared_ptr<PopupViewController> popup = PopupViewController::make(std::make_shared<Card>());
    ui::CGFloat height = ui::UIScreen::main()->bounds().height();

    Shown() {
        // Over full screen leaves the presenting view in place behind the popup, so there is
        // something for the backdrop to blur.
        popup->modalPresentationStyle = ui::UIModalPresentationStyle::overFullScreen;
        f.controller->present(popup, true);
        f.time.run(std::chrono::seconds(2));
        f.settle();
    }
    bool presented() const { return f.controller->presentedViewController() == popup; }
    ui::CGPoint cardCentre() {
        auto frame = popup->popupContainer->frame();
        return {frame.midX(), frame.midY()};
    }
    // Drags the card by (dx, dy) over `seconds` and releases it.
    void drag(ui::CGFloat dx, ui::CGFloat dy, double seconds) {
        auto from = cardCentre();
        f.fingers.drag(from, {from.x + dx, from.y + dy}, seconds, 20);
        // Gives the spring back or the closing animation time to finish before anything is
        // checked.
        f.time.run(std::chrono::seconds(1));
        f.settle();
    }
};

TEST(PopupTest, TheCardSpringsUpCentredAndKeepsItsMargins) {
    Shown s;
    auto screen = ui::UIScreen::main()->bounds();
    auto card = s.popup->popupContainer->frame();
    // The card takes 420 at most and leaves 20 free on each side: a screen 390 wide would give
    // 350.
    EXPECT_EQ(card.width(), std::min<ui::CGFloat>(420, screen.width() - 40));
    EXPECT_EQ(card.height(), 200);
    EXPECT_EQ(card.midY(), screen.midY());
    EXPECT_EQ(s.popup->popupContainer->transform(), ui::CGAffineTransform::identity());
    EXPECT_EQ(s.popup->dimView->alpha(), 1);
    EXPECT_TRUE(s.popup->blurView->effect());
    EXPECT_TRUE(s.popup->blurView->layer()->contents()) << "the backdrop is blurred";
}

TEST(PopupTest, ReleasesSpringBackOrClose) {
    struct Case {
        const char* name;
        ui::CGFloat dx, dy;
        double seconds;
        bool closes;
    };
    // 0.4 and 0.6 lie on either side of half the screen at a slow pace. The flick covers only
    // 0.15, so it is its speed that closes the popup.
    const Case cases[] = {
        {"an upward drag does not move the card", 0, -200, 1, false},
        {"a slow drag to 40 % springs back", 0, 0.4, 2, false},
        {"a drag beyond half the screen closes", 0, 0.6, 2, true},
        {"a fast flick closes", 0, 0.15, 0.1, true},
    };
    for (const auto& c : cases) {
        Shown s;
        // Values smaller than 1 are shares of the screen height, the others are points: on a
        // screen 844 high 0.4 becomes 337.6, while -200 stays as it is.
        auto dy = std::abs(c.dy) < 1 ? c.dy * s.height : c.dy;
        s.drag(c.dx, dy, c.seconds);
        EXPECT_EQ(!s.presented(), c.closes) << c.name;
        if (c.closes) continue;
        EXPECT_EQ(s.popup->popupContainer->transform(), ui::CGAffineTransform::identity()) << c.name;
        EXPECT_EQ(s.popup->dimView->alpha(), 1) << c.name;
    }
}

TEST(PopupTest, TheBackgroundFadesWithTheDragAndATapOnItCloses) {
    Shown s;
    auto from = s.cardCentre();
    auto finger = s.f.fingers.down(from);
    s.f.fingers.wait(0.05);
    // A short first move lets the pan begin before the long one. It may use up some of the travel,
    // which is why the check below allows 20 less than the finger moved.
    s.f.fingers.move(finger, {from.x, from.y + 20});
    s.f.fingers.wait(0.05);
    s.f.fingers.move(finger, {from.x, from.y + s.height / 4});
    // The card follows the finger; the background fades by the share of the screen dragged.
    auto moved = s.popup->popupContainer->transform().ty;
    EXPECT_GT(moved, s.height / 4 - 20);
    // On a screen 844 high, a card moved by 211 would leave an alpha of 0.75.
    EXPECT_DOUBLE_EQ(s.popup->dimView->alpha(), 1 - moved / s.height);
    EXPECT_DOUBLE_EQ(s.popup->blurView->alpha(), 1 - moved / s.height);
    // Holding still takes the speed out of the release, so only the distance decides.
    s.f.fingers.wait(0.5);
    s.f.fingers.up(finger, {from.x, from.y + s.height / 4});
    s.f.time.run(std::chrono::seconds(1));
    // Released slowly at a quarter of the screen, it springs back.
    ASSERT_TRUE(s.presented());
    EXPECT_EQ(s.popup->popupContainer->transform(), ui::CGAffineTransform::identity());
    EXPECT_EQ(s.popup->dimView->alpha(), 1);
    // The card keeps at least 20 free on each side, so x = 10 is on the background.
    s.f.fingers.tap({10, 60});
    s.f.time.run(std::chrono::seconds(1));
    s.f.settle();
    EXPECT_FALSE(s.presented());

    Shown again;
    bool completed = false;
    again.popup->dismissPopup([&] { completed = true; });
    again.f.time.run(std::chrono::seconds(1));
    EXPECT_TRUE(completed);
    EXPECT_FALSE(again.presented());
}

TEST(PopupTest, AMostlySidewaysPanLeavesTheCardToItsContent) {
    Shown s;
    auto from = s.cardCentre();
    auto finger = s.f.fingers.down(from);
    for (int step = 1; step <= 4; ++step) {
        s.f.fingers.wait(0.02);
        // Each step goes 30 across and only 6 down, so the pan is clearly sideways from the start.
        s.f.fingers.move(finger, {from.x + 30 * step, from.y + 6 * step});
    }
    // Checked while the finger is still down, since a release would spring a moved card back and
    // hide the movement.
    EXPECT_EQ(s.popup->popupContainer->transform(), ui::CGAffineTransform::identity());
    s.f.fingers.up(finger, {from.x + 120, from.y + 24});
}

}  // namespace
}  // namespace zova
