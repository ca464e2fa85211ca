/*
 * Exercises the error card from the outside: a test shows a message, moves the fixture's clock or
 * taps, then asks ProgressOverlay which card the window currently has. The overlay, the window
 * loader and the recorded haptic events are all reached through static calls, so the tests clear
 * or dismiss what they rely on. Holding on to a card's pointer lets a test check two stages
 * separately: when the overlay stops being the current one, and when its view has left the window.
 * The last test needs no window, since it checks only the duration calculation.
 */
#include <gtest/gtest.h>

#include <string>

#include "KitFixture.hpp"
#include "Presentation/SharedElements/ProgressOverlay/ProgressOverlay.hpp"
#include "Presentation/SharedElements/WindowLoader/WindowLoader.hpp"
#include "ui/UIButton.hpp"
#include "ui/UILabel.hpp"
#include "ui/UINotificationFeedbackGenerator.hpp"

namespace zova {
namespace {

using kittest::KitFixture;
using namespace std::chrono_literals;

// Looks only at the card's direct subviews and returns the first label's text; a card without such
// a label gives an empty string.
std::string messageOf(const ui::UIView& card) {
    for (const auto& view : card.subviews())
        if (auto label = std::dynamic_pointer_cast<ui::UILabel>(view)) return label->text();
    return {};
}

TEST(ProgressOverlayTest, ShowsTheErrorAboveTheLoaderWithTheHapticAndGoesByItself) {
    KitFixture f;
    // Recorded events outlive a single test, so the list is emptied before the haptic is checked.
    ui::UIFeedbackGenerator::clearRecordedEvents();
    WindowLoader::showWindowLoader();
    EXPECT_EQ(ProgressOverlay::showError("Wrong password"), f.window);
    f.window->layoutIfNeeded();
    const auto card = ProgressOverlay::overlay(*f.window);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(f.window->subviews().back(), card);
    EXPECT_EQ(messageOf(*card), "Wrong password");
    EXPECT_EQ(card->center(), (ui::CGPoint{f.window->bounds().midX(), f.window->bounds().midY()}));
    EXPECT_EQ(ui::UIFeedbackGenerator::recordedEvents().back(),
              (ui::UIFeedbackGenerator::Event{"notification", "error", 1}));
    WindowLoader::hideWindowLoader();

    // The loader has just been hidden; finding the same card after 1.5 s shows that hiding it did
    // not take the error along.
    f.time.run(1500ms);
    EXPECT_EQ(ProgressOverlay::overlay(*f.window), card);
    f.time.run(600ms);  // a short message stays the minimum of two seconds
    EXPECT_EQ(ProgressOverlay::overlay(*f.window), nullptr);
    // At 2.1 s the card is no longer the current overlay, but its view is only required to be gone
    // once things have settled.
    f.settle();
    EXPECT_EQ(card->superview(), nullptr);
}

TEST(ProgressOverlayTest, ANewMessageReplacesTheShownOneAndKeepsItsOwnTime) {
    KitFixture f;
    ProgressOverlay::showError("First");
    const auto first = ProgressOverlay::overlay(*f.window);
    f.time.run(1500ms);
    ProgressOverlay::showError("Second");
    const auto second = ProgressOverlay::overlay(*f.window);
    ASSERT_NE(second, first);
    f.settle();  // 1 s: the first one's timer has passed and left the second
    EXPECT_EQ(first->superview(), nullptr);
    EXPECT_EQ(ProgressOverlay::overlay(*f.window), second);
    EXPECT_EQ(messageOf(*second), "Second");
    // The second card, shown at 1.5 s, has run for only about one of its two seconds, so its
    // removal here comes from dismiss and not from its timer.
    ProgressOverlay::dismiss();
    f.settle();
    EXPECT_EQ(second->superview(), nullptr);
}

TEST(ProgressOverlayTest, TouchesReachTheScreenBelow) {
    KitFixture f;
    auto button = ui::UIButton::make();
    button->setFrame({{0, 0}, f.window->bounds().size});
    f.root()->addSubview(button);
    int taps = 0;
    button->addTarget([&taps](ui::UIControl&) { ++taps; }, ui::UIControlEvents::touchUpInside);
    ProgressOverlay::showError("Still usable");
    f.window->layoutIfNeeded();
    // The button fills the window and the tap lands on the middle of the card, so a count of 1
    // means the card let the touch through.
    f.fingers.tap(f.centerOf(*ProgressOverlay::overlay(*f.window)));
    EXPECT_EQ(taps, 1);
    ProgressOverlay::dismiss();
}

TEST(ProgressOverlayTest, TheTimeGrowsWithTheMessageWithinBounds) {
    struct Case {
        std::string message;
        double seconds;
    };
    for (const auto& c : {Case{"", 2}, Case{std::string(40, 'a'), 2.9}, Case{std::string(200, 'a'), 5},
                          // Characters, not bytes: 40 two-byte letters count 40.
                          Case{[] {
                                   std::string s;
                                   for (int i = 0; i < 40; ++i) s += "\xC3\xA9";
                                   return s;
                               }(),
                               2.9}}) {
        // The byte length is printed on failure to tell the two 2.9-second cases apart: 40 for the
        // plain letters, 80 for the two-byte ones.
        EXPECT_NEAR(ProgressOverlay::displaySeconds(c.message), c.seconds, 1e-9) << c.message.size();
    }
}

}  // namespace
}  // namespace zova
