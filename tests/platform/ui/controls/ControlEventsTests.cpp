/*
 * Checks which events a UIControl sends, and in what order, as a finger goes down, moves, lifts or
 * is cancelled. The fixture registers a handler per event, and every handler appends its label to
 * one list. The tests drive touches in window coordinates and compare the whole list, so an extra
 * event fails as surely as a missing one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testsupport/ManualTime.hpp"
#include "ui/TouchDriver.hpp"
#include "ui/UIControl.hpp"
#include "ui/UIWindow.hpp"

namespace {

using namespace ui;

struct ControlFixture : ::testing::Test {
    testsupport::ManualTime time;
    std::shared_ptr<UIWindow> window = UIWindow::make({0, 0, 390, 844});
    std::shared_ptr<UIControl> control = UIControl::make({100, 100, 100, 50});
    // Initialised from window, which must therefore be declared above it.
    TouchDriver driver{window};
    std::vector<std::string> events;

    void SetUp() override {
        window->addSubview(control);
        const std::pair<UIControlEvents, const char*> names[] = {
            {UIControlEvents::touchDown, "down"},           {UIControlEvents::touchUpInside, "upInside"},
            {UIControlEvents::touchUpOutside, "upOutside"}, {UIControlEvents::touchCancel, "cancel"},
            {UIControlEvents::touchDragExit, "exit"},       {UIControlEvents::touchDragEnter, "enter"},
        };
        for (auto [event, name] : names) {
            std::string label = name;
            // label is captured by value because each handler outlives its loop pass.
            control->addTarget([this, label](UIControl&) { events.push_back(label); }, event);
        }
    }
};

TEST_F(ControlFixture, TapInsideSendsDownThenUpInside) {
    driver.tap({150, 125});
    EXPECT_EQ(events, (std::vector<std::string>{"down", "upInside"}));
    EXPECT_FALSE(control->isHighlighted());
}

TEST_F(ControlFixture, HighlightsWhileDownAndWithinTheTrackingMargin) {
    const auto finger = driver.down({150, 125});
    EXPECT_TRUE(control->isHighlighted());
    // Still inside: within the margin around the bounds.
    driver.move(finger, {150, 125 + 25 + UIControl::touchTrackingMargin - 5});
    EXPECT_TRUE(control->isHighlighted());
    // The control's bottom edge is at 125 + 25 = 150. Crossing the margin below it sends exit and
    // drops the highlight, while the earlier move inside the margin sent nothing.
    driver.move(finger, {150, 125 + 25 + UIControl::touchTrackingMargin + 20});
    EXPECT_FALSE(control->isHighlighted());
    driver.up(finger, {150, 400});
    EXPECT_EQ(events, (std::vector<std::string>{"down", "exit", "upOutside"}));
}

TEST_F(ControlFixture, CancelledTouchSendsCancelOnly) {
    const auto finger = driver.down({150, 125});
    driver.cancel(finger, {150, 125});
    EXPECT_EQ(events, (std::vector<std::string>{"down", "cancel"}));
    EXPECT_FALSE(control->isTracking());
}

TEST_F(ControlFixture, DisabledControlLetsTouchesThrough) {
    control->setEnabled(false);
    driver.tap({150, 125});
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(control->state(), UIControlState::disabled);
}

}  // namespace
