/*
 * These tests host controls whose values live in view state, work them by touch or by calls on the
 * control itself, and settle. They then look at both ends: the control found in the tree, and a
 * text drawn from the same state, which can change just when the write has gone through the
 * binding and body has run again. Button presses and progress values are checked on the views they
 * produce.
 */
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "HostFixture.hpp"
#include "declarative/Button.hpp"
#include "declarative/Color.hpp"
#include "declarative/Controls.hpp"
#include "declarative/Stacks.hpp"
#include "declarative/State.hpp"
#include "declarative/Text.hpp"
#include "ui/TouchDriver.hpp"
#include "ui/UIDatePicker.hpp"
#include "ui/UIProgressView.hpp"
#include "ui/UISlider.hpp"
#include "ui/UIStepper.hpp"
#include "ui/UISwitch.hpp"

namespace {

using namespace declarative;
using namespace std::chrono_literals;
using declarativetest::HostFixture;

// The driver is made from the base fixture's window, which exists by then because a base class is
// built before the members of a derived one.
struct ControlTest : HostFixture {
    ui::TouchDriver driver{window};
    static CGPoint centre(const std::shared_ptr<ui::UIView>& view) {
        const auto frame = frameInWindow(view);
        return {frame.midX(), frame.midY()};
    }
};

// A settings row: a toggle and a slider bound to the view's own state, shown as text too.
struct Settings {
    State<bool> isOn{false};
    State<double> volume{0.5};
    // Shared, so that the copy given to host reports into the vector the test still holds.
    std::shared_ptr<std::vector<bool>> editing = std::make_shared<std::vector<bool>>();
    View body() const {
        // The text shows both states in one string: false and 0.5 give "off 50". A test that
        // changes one can thus see that the other stayed.
        return VStack({Toggle("Bell", isOn.binding()).tint(Color::green()),
                       Slider(volume.binding(), {0, 1},
                              [editing = editing](bool active) { editing->push_back(active); })
                           .frame(FixedFrame{.width = 300}),
                       Text(std::string(*isOn ? "on" : "off") + " " + std::to_string(int(*volume * 100)))})
            .padding(20);
    }
};

TEST_F(ControlTest, ATapOnTheToggleWritesThroughItsBinding) {
    auto root = host(Settings{});
    // Using at(0) makes a missing control fail the test with an exception instead of reading past
    // the end of an empty vector.
    auto toggle = find<ui::UISwitch>(root).at(0);
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(toggle->onTintColor, ui::UIColor::systemGreen());
    EXPECT_EQ(toggle->subviews().size(), 1u) << "the switch shows its thumb";
    driver.tap(centre(toggle));
    settle();
    EXPECT_TRUE(toggle->isOn());
    EXPECT_NE(label(root, "on 50"), nullptr);
    // The switch sits at the trailing edge of its row.
    EXPECT_NEAR(frameInWindow(toggle).maxX(), 390 - 20, 0.5);
}

TEST_F(ControlTest, DraggingTheSliderWritesTheValueAndReportsEditing) {
    // Kept as a named value, unlike in the toggle test, because its editing record is read after
    // the drag.
    Settings settings;
    auto root = host(settings);
    auto slider = find<ui::UISlider>(root).at(0);
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    const auto frame = frameInWindow(slider);
    // Goes from the middle of the track to one point inside its right edge, which is near enough
    // to the end for a value of exactly 1.
    driver.drag({frame.midX(), frame.midY()}, {frame.maxX() - 1, frame.midY()}, 0.2, 5);
    settle();
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    EXPECT_NE(label(root, "off 100"), nullptr);
    // One true when the drag begins and one false when it ends, however many moves lie between.
    EXPECT_EQ(*settings.editing, (std::vector<bool>{true, false}));
}

// A style that shows the press, to see the configuration change while a finger is down.
class PressedStyle final : public ButtonStyle {
public:
    // Runs again when the press state changes; the background colour, red or blue, is what the
    // test can observe.
    View makeBody(const ButtonStyleConfiguration& configuration) const override {
        return configuration.label.background(configuration.isPressed ? Color::red() : Color::blue(),
                                              EdgeSet::none);
    }
};

struct Pressable {
    std::shared_ptr<int> taps;
    bool disabled = false;
    View body() const {
        return Button([taps = taps] { ++*taps; }, Text("Press").padding(10))
            .buttonStyle(std::make_shared<PressedStyle>())
            .disabled(disabled);
    }
};

// Finds the background drawn by the style, whichever state it is in. It returns the first match in
// depth-first order, or null if neither colour is there.
std::shared_ptr<ui::UIView> backing(const std::shared_ptr<ui::UIView>& root) {
    for (auto& view : HostFixture::find<ui::UIView>(root)) {
        if (view->backgroundColor() == ui::UIColor::systemRed() ||
            view->backgroundColor() == ui::UIColor::systemBlue())
            return view;
    }
    return nullptr;
}

TEST_F(ControlTest, AButtonStyleSeesThePressAndTheActionRunsOnReleaseInside) {
    auto taps = std::make_shared<int>(0);
    auto root = host(Pressable{taps});
    const auto point = centre(label(root, "Press"));
    // The finger stays down while the view settles, so the pressed look can be read before the
    // release.
    const auto finger = driver.down(point);
    settle();
    EXPECT_EQ(backing(root)->backgroundColor(), ui::UIColor::systemRed());
    // The press alone must not run the action.
    EXPECT_EQ(*taps, 0);
    driver.up(finger, point);
    settle();
    EXPECT_EQ(backing(root)->backgroundColor(), ui::UIColor::systemBlue());
    EXPECT_EQ(*taps, 1);

    // Lifted far away: released without the action.
    const auto second = driver.down(point);
    // 300 points below the button is well outside it, so lifting there ends the press, and the
    // count stays at 1 from the first release.
    driver.move(second, {point.x, point.y + 300});
    driver.up(second, {point.x, point.y + 300});
    settle();
    EXPECT_EQ(*taps, 1);
    EXPECT_EQ(backing(root)->backgroundColor(), ui::UIColor::systemBlue());
}

TEST_F(ControlTest, ADisabledButtonIgnoresTaps) {
    auto taps = std::make_shared<int>(0);
    // The second value sets disabled, which defaults to false in the other test.
    auto root = host(Pressable{taps, true});
    driver.tap(centre(label(root, "Press")));
    settle();
    EXPECT_EQ(*taps, 0);
}

// The stepper starts at 10 with a range of 5 to 15 in steps of 5, so one step up already reaches
// the limit.
struct Schedule {
    State<int> minutes{10};
    State<foundation::Date> time{foundation::Date{3600}};
    View body() const {
        return VStack({Stepper(Text("Length " + std::to_string(*minutes)), minutes.binding(), 5, 15, 5),
                       DatePicker(Text("At " + std::to_string(int(time->timeIntervalSince1970))),
                                  time.binding(), DatePickerComponents::hourAndMinute)});
    }
};

TEST_F(ControlTest, SteppersStayInTheirRangeAndDatePickersWriteTheirDate) {
    auto root = host(Schedule{});
    auto stepper = find<ui::UIStepper>(root).at(0);
    // Three steps up from 10 would give 25 without a limit; the value reaches 15 on the first and
    // stays there.
    for (int step = 0; step < 3; ++step) stepper->step(true);
    settle();
    EXPECT_NE(label(root, "Length 15"), nullptr);

    auto picker = find<ui::UIDatePicker>(root).at(0);
    EXPECT_EQ(picker->datePickerMode(), ui::UIDatePickerMode::time);
    EXPECT_EQ(picker->date(), foundation::Date{3600});
    picker->setDate(foundation::Date{7200});
    // As in UIKit, setting a date from code is not a user's change, so the test sends the action
    // that carries the new date to the binding.
    picker->sendActions(ui::UIControlEvents::valueChanged);
    settle();
    EXPECT_NE(label(root, "At 7200"), nullptr);
}

// Fractions are clamped to 0 through 1: 3 of 2 is 1.5 and shows as 1, and -1 of 2 shows as 0. A
// total of zero and a value that is not a number both show an empty bar, not a full one.
TEST_F(ControlTest, OutOfRangeAndBrokenValuesAreShownWithinTheControl) {
    struct Case {
        double value;
        double total;
        float expected;
    };
    for (auto [value, total, expected] :
         {Case{0.25, 1, 0.25f}, Case{3, 2, 1}, Case{-1, 2, 0}, Case{1, 0, 0}, Case{std::nan(""), 1, 0}}) {
        SCOPED_TRACE(value);
        auto root = host(ProgressView(value, total).frame(FixedFrame{.width = 200}));
        auto bar = find<ui::UIProgressView>(root).at(0);
        EXPECT_FLOAT_EQ(bar->progress(), expected);
        // The window outlives the loop, so each hosting view is taken out before the next is
        // added.
        root->removeFromSuperview();
    }
}

}  // namespace
