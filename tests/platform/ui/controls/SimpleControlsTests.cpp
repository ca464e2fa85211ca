/*
 * Checks the switch, slider, stepper, progress bar, activity indicator and effect view through
 * what a caller can see of them: values, events, frames and pixels. Touch tests put a control in a
 * window, register a target that records `valueChanged`, then tap or drag at window coordinates
 * worked out from the control's frame. Layout tests set frames or constraints and force a layout
 * before they read subview frames. Anything that depends on time moves with a manual clock, so a
 * test decides exactly how far an animation has got.
 */
#include <gtest/gtest.h>

#include <vector>

#include "testsupport/ManualTime.hpp"
#include "ui/NSLayoutConstraint.hpp"
#include "ui/TouchDriver.hpp"
#include "ui/UIActivityIndicatorView.hpp"
#include "ui/UIProgressView.hpp"
#include "ui/UISlider.hpp"
#include "ui/UIStepper.hpp"
#include "ui/UISwitch.hpp"
#include "ui/UIVisualEffectView.hpp"
#include "ui/UIWindow.hpp"

namespace {

using namespace ui;

// Members are built in the order they are declared: the clock exists before the window, and the
// window before the driver that takes it. Keep that order when adding members.
struct ControlsFixture : ::testing::Test {
    testsupport::ManualTime time;
    std::shared_ptr<UIWindow> window = UIWindow::make({0, 0, 390, 844});
    TouchDriver driver{window};
};

TEST_F(ControlsFixture, SwitchFlipsOnTapAndSendsValueChanged) {
    auto control = UISwitch::make({100, 100, 0, 0});
    window->addSubview(control);
    // The frame above has zero width and height, so the size read here is the switch's own.
    EXPECT_EQ(control->frame().size, UISwitch::size);
    std::vector<bool> values;
    control->addTarget([&](UIControl& sender) { values.push_back(static_cast<UISwitch&>(sender).isOn()); },
                       UIControlEvents::valueChanged);
    // The point lies (25, 15) inside a switch whose origin is (100, 100). Two taps turn it on and
    // off again, which gives one recorded value per tap.
    driver.tap({125, 115});
    driver.tap({125, 115});
    EXPECT_EQ(values, (std::vector<bool>{true, false}));
    control->setOn(true, false);
    EXPECT_EQ(values.size(), 2u) << "setting from code sends nothing";
    control->layoutIfNeeded();
    // The switch is on, so the thumb rests at the right end with its edge `thumbInset` short of
    // the switch's width.
    EXPECT_NEAR(control->thumbView()->frame().maxX(), UISwitch::size.width - UISwitch::thumbInset, 1e-9);
}

TEST_F(ControlsFixture, SliderFollowsTheDraggedThumb) {
    auto slider = UISlider::make({50, 100, 300, UISlider::defaultHeight});
    window->addSubview(slider);
    slider->setMinimumValue(0);
    slider->setMaximumValue(10);
    int changes = 0;
    slider->addTarget([&](UIControl&) { ++changes; }, UIControlEvents::valueChanged);
    // The thumb's centre can move by the slider's width less one thumb diameter, starting half a
    // diameter in from the left edge at x = 50. On a range of 0 to 10, a drag over half of that
    // travel gives 5.
    const CGFloat travel = 300 - UISlider::thumbDiameter;
    const CGFloat startX = 50 + UISlider::thumbDiameter / 2;
    driver.drag({startX, 117}, {startX + travel / 2, 117}, 0.2, 5);
    EXPECT_NEAR(slider->value(), 5, 0.01);
    EXPECT_GE(changes, 1);
    // This drag starts where the last one left the thumb and ends at x = 1000, far past the
    // slider's right edge at 350, so the value has to stop at 10.
    driver.drag({startX + travel / 2, 117}, {1000, 117}, 0.2, 5);
    EXPECT_FLOAT_EQ(slider->value(), 10) << "clamped to the maximum";
    slider->setValue(-3);
    EXPECT_FLOAT_EQ(slider->value(), 0);
}

TEST_F(ControlsFixture, StepperStepsWithinItsRangeOrWraps) {
    auto stepper = UIStepper::make({100, 100, 0, 0});
    window->addSubview(stepper);
    // With the maximum as the one setting changed, the stepper starts at 0 and steps by 1. Three
    // taps on plus go 0, 1, 2 and then stay at 2, hence two events.
    stepper->setMaximumValue(2);
    int changes = 0;
    stepper->addTarget([&](UIControl&) { ++changes; }, UIControlEvents::valueChanged);
    // Three quarters and one quarter of the width are the middles of the right and left halves.
    const CGPoint plus{100 + UIStepper::size.width * 0.75, 116};
    const CGPoint minus{100 + UIStepper::size.width * 0.25, 116};
    for (int i = 0; i < 3; ++i) driver.tap(plus);
    EXPECT_EQ(stepper->value(), 2);
    EXPECT_EQ(changes, 2) << "no event at the limit";
    // With wrapping on, plus at the maximum of 2 leads to 0, and minus at 0 leads back to 2.
    stepper->wraps = true;
    driver.tap(plus);
    EXPECT_EQ(stepper->value(), 0);
    driver.tap(minus);
    EXPECT_EQ(stepper->value(), 2);
}

TEST_F(ControlsFixture, ProgressFillsItsShareOfTheBar) {
    auto progress = UIProgressView::make();
    progress->setFrame({0, 0, 200, UIProgressView::barHeight});
    // A value above 1 is cut to 1, a full bar.
    progress->setProgress(1.7f);
    EXPECT_FLOAT_EQ(progress->progress(), 1);
    progress->setProgress(0.25f);
    progress->layoutIfNeeded();
    // Stops the test before `front()` is called on an empty list, which would be undefined. The
    // first subview is the filled part: 0.25 of 200 is 50.
    ASSERT_FALSE(progress->subviews().empty());
    EXPECT_NEAR(progress->subviews().front()->frame().width(), 50, 1e-6);
}

TEST_F(ControlsFixture, ActivityIndicatorSpinsOnTheClockAndHidesWhenStopped) {
    auto spinner = UIActivityIndicatorView::make(UIActivityIndicatorViewStyle::large);
    EXPECT_TRUE(spinner->isHidden());
    EXPECT_EQ(spinner->intrinsicContentSize(),
              (CGSize{UIActivityIndicatorView::largeSize, UIActivityIndicatorView::largeSize}));
    spinner->startAnimating();
    EXPECT_FALSE(spinner->isHidden());
    // Three eighths of a revolution bring the spinner to phase 3, so a revolution has eight
    // phases. The extra millisecond puts the clock just past the step, where rounding cannot leave
    // it at phase 2.
    time.run(foundation::seconds(UIActivityIndicatorView::revolutionDuration * 3 / 8 + 0.001));
    EXPECT_EQ(spinner->phase(), 3);
    spinner->stopAnimating();
    EXPECT_TRUE(spinner->isHidden());
    // Another second on the clock changes nothing: stopping keeps the phase where it was and does
    // not set it back to 0.
    time.run(foundation::seconds(1));
    EXPECT_EQ(spinner->phase(), 3);
}

TEST_F(ControlsFixture, BlurMixesWhatLiesBehind) {
    // Red covers x from 0 to 195 and blue from 195 to 390. The effect view added later spans 95 to
    // 295, so the seam runs through its middle with 100 points of one colour on either side.
    auto red = UIView::make({0, 0, 195, 844});
    red->setBackgroundColor(UIColor(1, 0, 0, 1));
    auto blue = UIView::make({195, 0, 195, 844});
    blue->setBackgroundColor(UIColor(0, 0, 1, 1));
    window->addSubview(red);
    window->addSubview(blue);
    auto effect =
        UIVisualEffectView::make(UIBlurEffect::make(UIBlurEffect::Style::systemUltraThinMaterialDark));
    effect->setFrame({95, 100, 200, 100});
    // Added last, so it lies above both colours and they form its backdrop.
    window->addSubview(effect);
    time.runUntilIdle();
    effect->updateBackdrop();
    const auto& contents = effect->layer()->contents();
    ASSERT_TRUE(contents.has_value());
    // Samples one row at half height, at the first, middle and last column. The positions come
    // from the bitmap's own size, so they hold at whatever scale it was drawn.
    const std::size_t midY = contents->height() / 2;
    const CGColor left = contents->pixel(0, midY);
    const CGColor middle = contents->pixel(contents->width() / 2, midY);
    const CGColor right = contents->pixel(contents->width() - 1, midY);
    EXPECT_GT(left.red, left.blue) << "red lies behind the left edge";
    EXPECT_GT(right.blue, right.red) << "blue lies behind the right edge";
    EXPECT_NEAR(middle.red, middle.blue, 0.1) << "the blur mixes them across the seam";
    // Rules out a middle pixel that passes the check above by having neither colour.
    EXPECT_GT(middle.red, 0.05);
}

// An effect view laid out by constraints takes its height from what is constrained inside its
// content view; one placed by its frame gives that frame to the content view.
TEST_F(ControlsFixture, EffectViewAndContentViewSizeEachOther) {
    auto box = UIVisualEffectView::make(UIBlurEffect::make(UIBlurEffect::Style::systemThinMaterialDark));
    box->setTranslatesAutoresizingMaskIntoConstraints(false);
    window->addSubview(box);
    auto content = UIView::make();
    content->setTranslatesAutoresizingMaskIntoConstraints(false);
    box->contentView()->addSubview(content);
    // No constraint sets the box's height. It follows from the chain through the content view, 24
    // + 50 + 32 = 106, and the content's width is 220 - 24 - 24 = 172. Centring in the 390 by 844
    // window then gives x = (390 - 220) / 2 = 85 and y = (844 - 106) / 2 = 369.
    NSLayoutConstraint::activate({
        box->centerXAnchor().constraintEqualTo(window->centerXAnchor()),
        box->centerYAnchor().constraintEqualTo(window->centerYAnchor()),
        box->widthAnchor().constraintEqualToConstant(220),
        box->topAnchor().constraintGreaterThanOrEqualTo(window->topAnchor(), 24),
        content->heightAnchor().constraintEqualToConstant(50),
        content->leadingAnchor().constraintEqualTo(box->contentView()->leadingAnchor(), 24),
        content->trailingAnchor().constraintEqualTo(box->contentView()->trailingAnchor(), -24),
        content->topAnchor().constraintEqualTo(box->contentView()->topAnchor(), 24),
        content->bottomAnchor().constraintEqualTo(box->contentView()->bottomAnchor(), -32),
    });
    window->layoutIfNeeded();
    EXPECT_EQ(box->frame(), CGRect(85, 369, 220, 106));
    EXPECT_EQ(box->contentView()->frame(), CGRect(0, 0, 220, 106));
    EXPECT_EQ(content->frame(), CGRect(24, 24, 172, 50));

    auto placed = UIVisualEffectView::make(UIBlurEffect::make(UIBlurEffect::Style::systemThinMaterialDark));
    placed->setFrame({10, 20, 120, 80});
    window->addSubview(placed);
    window->layoutIfNeeded();
    EXPECT_EQ(placed->contentView()->frame(), CGRect(0, 0, 120, 80));
    // Wider and lower than before, so the content view has to follow a later frame in both
    // directions.
    placed->setFrame({10, 20, 150, 40});
    window->layoutIfNeeded();
    EXPECT_EQ(placed->contentView()->frame(), CGRect(0, 0, 150, 40));
}

}  // namespace
