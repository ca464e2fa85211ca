/*
 * Puts a broad set of controls into one phone-sized window, renders it to a bitmap and checks a
 * few signs that the drawing is right: its size, the green of a switch and the wrapping of a
 * label. The controls are set up first and then placed in a column, with a picker and a blurred
 * panel below it. The order at the end matters: time runs so that animations advance, then layout
 * settles the frames, then the blur takes its backdrop, and the window is rendered last. When an
 * environment variable names a path, the same image is also written out as a PNG.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "testsupport/ManualTime.hpp"
#include "ui/NSMutableAttributedString.hpp"
#include "ui/UIActivityIndicatorView.hpp"
#include "ui/UIButton.hpp"
#include "ui/UIDatePicker.hpp"
#include "ui/UIImageView.hpp"
#include "ui/UILabel.hpp"
#include "ui/UIProgressView.hpp"
#include "ui/UISlider.hpp"
#include "ui/UIStackView.hpp"
#include "ui/UIStepper.hpp"
#include "ui/UISwitch.hpp"
#include "ui/UITextField.hpp"
#include "ui/UITextView.hpp"
#include "ui/UIVisualEffectView.hpp"
#include "ui/UIWindow.hpp"

namespace {

using namespace ui;

// Centre alignment lets controls of different heights, such as a switch beside a large spinner,
// keep their own height instead of being stretched to the tallest.
std::shared_ptr<UIStackView> row(std::vector<std::shared_ptr<UIView>> views) {
    auto stack = UIStackView::make(views);
    stack->setSpacing(12);
    stack->setAlignment(UIStackViewAlignment::center);
    return stack;
}

// A sheet of every control, drawn headless at the phone's scale. Set ZOVA_UI_SAMPLE_PNG to a
// path to keep the picture.
TEST(ControlsSampleSheet, RendersEveryControl) {
    testsupport::ManualTime time;
    auto window = UIWindow::make({0, 0, 390, 844});
    window->setBackgroundColor(UIColor::systemBackground());

    // Two strong colours for the blur to lie over. The stripe's frame is relative to the backdrop,
    // so it covers y from 700 to 750 in the window, inside the panel's 680 to 800, and the panel
    // has both colours behind it.
    auto backdrop = UIView::make({0, 650, 150, 194});
    backdrop->setBackgroundColor(UIColor(0.95, 0.45, 0.2, 1));
    auto stripe = UIView::make({0, 50, 150, 50});
    stripe->setBackgroundColor(UIColor(0.2, 0.3, 0.9, 1));
    backdrop->addSubview(stripe);
    window->addSubview(backdrop);

    auto title = UILabel::make();
    title->setText("Evening wind-down");
    title->setFont(UIFont::systemFont(28, UIFontWeight::bold));
    auto body = UILabel::make();
    body->setText("Ten minutes of slow breathing and a body scan to let the day go before sleep.");
    // Lifts the line limit, on which the wrapping check near the end depends.
    body->setNumberOfLines(0);
    body->setTextColor(UIColor::secondaryLabel());

    auto system = UIButton::make(UIButtonType::system);
    system->setTitle("System", UIControlState::normal);
    auto filled = UIButton::make(UIButtonConfiguration::filled());
    auto config = *filled->configuration();
    config.title = "Play";
    config.image = UIImage::systemName("play.fill");
    config.imagePadding = 6;
    config.cornerStyle = UIButtonConfiguration::CornerStyle::capsule;
    filled->setConfiguration(config);
    auto tinted = UIButton::make(UIButtonConfiguration::tinted());
    // The variable is reused, but it is filled afresh from each button's own configuration, so the
    // title, image and corner style of the previous button do not carry over.
    config = *tinted->configuration();
    config.title = "Tinted";
    tinted->setConfiguration(config);
    auto gray = UIButton::make(UIButtonConfiguration::gray());
    config = *gray->configuration();
    config.title = "Gray";
    config.subtitle = "subtitle";
    gray->setConfiguration(config);

    auto on = UISwitch::make();
    on->setOn(true);
    auto off = UISwitch::make();
    auto stepper = UIStepper::make();
    stepper->setValue(3);
    auto spinner = UIActivityIndicatorView::make(UIActivityIndicatorViewStyle::large);
    spinner->startAnimating();
    auto icon = UIImageView::make(UIImage::systemName("heart.fill"));
    icon->setTintColor(UIColor::systemRed());

    auto slider = UISlider::make();
    slider->setValue(0.35f);
    auto progress = UIProgressView::make();
    progress->setProgress(0.6f);

    // The three fields cover different looks: plain text, secure entry and a placeholder with no
    // text.
    auto field = UITextField::make();
    field->setBorderStyle(UITextBorderStyle::roundedRect);
    field->setText("calm@example.com");
    auto secure = UITextField::make();
    secure->setBorderStyle(UITextBorderStyle::roundedRect);
    secure->setSecureTextEntry(true);
    secure->setText("hunter22");
    auto empty = UITextField::make();
    empty->setBorderStyle(UITextBorderStyle::roundedRect);
    empty->setPlaceholder("Your name");

    auto text = UITextView::make();
    text->setScrollEnabled(false);
    NSMutableAttributedString terms("By continuing you accept the terms of use.");
    TextAttributes base;
    base.font = UIFont::systemFont(15);
    // The font goes over the whole text first. The link attributes then add to it on the words
    // found, which keep the base font because the link sets none.
    terms.addAttributes(base, {0, terms.length()});
    TextAttributes link;
    link.link = "https://example.com/terms";
    link.underlineStyle = NSUnderlineStyle::single;
    terms.addAttributes(link, terms.range("terms of use"));
    text->setAttributedText(terms);

    auto picker = UIDatePicker::make();
    picker->setDatePickerMode(UIDatePickerMode::countDownTimer);
    // The duration is in seconds: 25 minutes are 1500.
    picker->setCountDownDuration(25 * 60);

    auto column = UIStackView::make(std::vector<std::shared_ptr<UIView>>{
        title, body, row({system, filled, tinted, gray}), row({on, off, stepper, spinner, icon}), slider,
        progress, field, secure, empty, text});
    column->setAxis(NSLayoutConstraintAxis::vertical);
    column->setSpacing(12);
    // Margins of 16 on each side fill the width, 16 + 358 + 16 = 390, and the column ends at 47 +
    // 590 = 637, above the picker and backdrop that start at 650.
    column->setFrame({16, 47, 358, 590});
    window->addSubview(column);

    picker->setFrame({150, 650, 240, 180});
    window->addSubview(picker);
    auto blur = UIVisualEffectView::make(UIBlurEffect::make(UIBlurEffect::Style::systemThinMaterialDark));
    blur->setFrame({16, 680, 120, 120});
    blur->layer()->setCornerRadius(16);
    // The corner radius alone does not cut what the panel's subviews draw; clipping does.
    blur->setClipsToBounds(true);
    auto onBlur = UILabel::make({0, 0, 120, 120});
    onBlur->setText("Blurred");
    onBlur->setTextColor(UIColor::white());
    onBlur->setTextAlignment(NSTextAlignment::center);
    blur->contentView()->addSubview(onBlur);
    // Added after the backdrop, so that it lies in front of the colours it blurs.
    window->addSubview(blur);

    // Focus is taken before time runs, so that the picture shows a field being edited.
    field->becomeFirstResponder();
    time.run(foundation::seconds(0.3));
    window->layoutIfNeeded();
    // Comes after layout, so that the blur is taken with the views in their final places.
    blur->updateBackdrop();

    const UIImage image = window->renderedImage(3);
    // The image reports its size in points; at scale 3 its bitmap is 1170 x 2532 pixels.
    ASSERT_EQ(image.size(), (CGSize{390, 844}));
    const auto cg = image.cgImage();
    ASSERT_TRUE(cg.has_value());
    // The on switch's track is green.
    const CGPoint switchPoint = on->convert(CGPoint{8, UISwitch::size.height / 2}, nullptr);
    // The sample lies 8 points in from the switch's left edge, at half its height, where the track
    // shows because the knob of a switch that is on sits at the right. The point is in window
    // coordinates and is multiplied by 3 to find its pixel.
    const CGColor green = cg->pixel(std::size_t(switchPoint.x * 3), std::size_t(switchPoint.y * 3));
    // Asks for a clear lead of green over red, not an exact colour, so that small changes of shade
    // do not fail the test.
    EXPECT_GT(green.green, green.red + 0.2);
    // One line is about one line height tall and two are about twice that, so 1.5 separates them.
    EXPECT_GT(body->frame().height(), UIFont::systemFont(17).lineHeight() * 1.5) << "the body wraps";
    window->endEditing(true);

    // Without the variable nothing is encoded or written, and the test ends with the checks above.
    if (const char* path = std::getenv("ZOVA_UI_SAMPLE_PNG")) {
        auto png = image.pngData();
        ASSERT_TRUE(png.has_value());
        // Binary mode keeps the bytes as they are; text mode on some platforms would alter line
        // endings and spoil the PNG.
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(png->data()), std::streamsize(png->size()));
    }
}

}  // namespace
