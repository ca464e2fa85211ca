/*
 * Checks how labels measure and shrink text, how image views place pictures, and how buttons
 * choose titles, lay out their parts and answer touches. Most tests make a control, change it
 * through its setters and read back a size or frame; button frames are read after layoutIfNeeded,
 * since that is what places the title and image. Expected text sizes are mostly relative to
 * another measurement, so they do not depend on exact font metrics. The tap test alone needs a
 * window, because touches are delivered through one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "testsupport/ManualTime.hpp"
#include "ui/TouchDriver.hpp"
#include "ui/UIButton.hpp"
#include "ui/UIImageView.hpp"
#include "ui/UILabel.hpp"
#include "ui/UIWindow.hpp"

namespace {

using namespace ui;

TEST(UILabel, IntrinsicSizeFollowsTheTextAndFont) {
    auto label = UILabel::make();
    EXPECT_EQ(label->intrinsicContentSize(), (CGSize{0, 0}));
    label->setText("Breathe");
    const CGSize small = label->intrinsicContentSize();
    EXPECT_GT(small.width, 0);
    // One point of slack allows for rounding between the measured text and the font's line height.
    EXPECT_GE(small.height, UIFont::systemFont(17).lineHeight() - 1);
    label->setFont(UIFont::systemFont(34));
    const CGSize large = label->intrinsicContentSize();
    // Doubling the font from 17 to 34 points should about double both sides; 1.8 leaves room for
    // rounding and for spacing that does not grow in step with the size.
    EXPECT_GT(large.width, small.width * 1.8);
    EXPECT_GT(large.height, small.height * 1.8);
}

TEST(UILabel, WrapsOnlyWhenAllowedAndUpToItsLineLimit) {
    auto label = UILabel::make();
    label->setText("Slow down, notice your breath, and let the day settle before sleep");
    label->setPreferredMaxLayoutWidth(120);
    const CGFloat oneLine = label->intrinsicContentSize().height;
    // A new label is limited to one line, so the preferred width set above has no effect until the
    // limit is lifted.
    EXPECT_GT(label->intrinsicContentSize().width, 120) << "one line ignores the preferred width";

    // Zero means no limit on lines, and from here the preferred width of 120 makes the text wrap.
    label->setNumberOfLines(0);
    const CGSize wrapped = label->intrinsicContentSize();
    EXPECT_LE(wrapped.width, 120);
    EXPECT_GT(wrapped.height, oneLine * 3);

    label->setNumberOfLines(2);
    EXPECT_NEAR(label->intrinsicContentSize().height, 2 * oneLine, 2);
}

// Guards against a size remembered from before a change. One label is measured, changed and
// measured again, while its twin gets the same change without the early measurement; a stale size
// in the first would make the two differ.
TEST(UILabel, AMeasuredLabelMeasuresAgainAsAFreshOneAfterEachChange) {
    const std::string text = "Slow down, notice your breath, and let the day settle before sleep";
    struct Change {
        const char* name;
        std::function<void(UILabel&)> apply;
    };
    // Declared before the table because the attributed text case captures it by reference and
    // reads it when the change is applied.
    TextAttributes large;
    large.font = UIFont::boldSystemFont(30);
    const Change changes[] = {
        {"text", [](UILabel& l) { l.setText("Rest"); }},
        {"font", [](UILabel& l) { l.setFont(UIFont::systemFont(28)); }},
        {"lines", [](UILabel& l) { l.setNumberOfLines(1); }},
        {"line break mode", [](UILabel& l) { l.setLineBreakMode(NSLineBreakMode::byCharWrapping); }},
        {"attributed text", [&](UILabel& l) { l.setAttributedText(NSAttributedString(text, large)); }},
    };
    // The width makes the text wrap, while the height is far more than three lines need, so the
    // line limit and not the offer decides the result.
    const CGSize offer{150, 1000};
    for (const auto& change : changes) {
        auto measured = UILabel::make();
        measured->setText(text);
        measured->setNumberOfLines(3);
        (void)measured->sizeThatFits(offer);
        change.apply(*measured);
        auto fresh = UILabel::make();
        fresh->setText(text);
        fresh->setNumberOfLines(3);
        change.apply(*fresh);
        EXPECT_EQ(measured->sizeThatFits(offer), fresh->sizeThatFits(offer)) << change.name;
        // A second, narrower width checks that the answer for 150 points is not given again for
        // 80.
        EXPECT_EQ(measured->sizeThatFits({80, 1000}), fresh->sizeThatFits({80, 1000})) << change.name;
    }
}

TEST(UILabel, AttributedTextKeepsItsRunsAndFillsTheRestFromTheLabel) {
    auto label = UILabel::make();
    label->setFont(UIFont::systemFont(20));
    TextAttributes red;
    red.foregroundColor = UIColor::red();
    label->setAttributedText(NSAttributedString("Calm", red));
    EXPECT_EQ(label->text(), "Calm");
    const auto text = label->attributedText();
    EXPECT_EQ(text.attributes(0).foregroundColor, UIColor::red());
    // The run names a colour but no font, so the font comes from the label.
    EXPECT_EQ(text.attributes(0).font, UIFont::systemFont(20));
    label->setText("Plain");
    // Plain text takes the label's own colour again; the red belonged to the replaced run and must
    // not carry over.
    EXPECT_EQ(label->attributedText().attributes(0).foregroundColor, UIColor::label());
}

TEST(UILabel, ShrinksToFitItsWidthDownToTheMinimumScale) {
    auto label = UILabel::make();
    label->setText("A rather long line of calming words");
    const CGFloat natural = label->intrinsicContentSize().width;
    const CGRect narrow{0, 0, natural / 2, 30};
    EXPECT_NEAR(label->textRect(narrow, 1).width(), natural / 2, 1) << "truncated to the width";
    label->setAdjustsFontSizeToFitWidth(true);
    label->setMinimumScaleFactor(0.75);
    // Layout asks for the intrinsic size to decide how much room to give. If it followed the
    // shrunk text, a label once squeezed could not ask for its full width again.
    EXPECT_EQ(label->intrinsicContentSize().width, natural) << "the intrinsic size stays the natural one";
    // Shrinking stops at three quarters: still wider than the room, so it truncates there.
    label->setMinimumScaleFactor(0.4);
    // Fitting half the natural width takes a factor of about 0.5, which a minimum of 0.4 permits
    // and 0.75 would not. The text can therefore shrink to the room, and the check below makes
    // sure that it does not shrink much further.
    EXPECT_LT(label->textRect(narrow, 1).width(), natural / 2 + 1);
    EXPECT_GT(label->textRect(narrow, 1).width(), natural / 2 - 4) << "shrunk text fills the width";
}

TEST(UIImageView, ContentModesPlaceTheImage) {
    testsupport::ManualTime time;
    auto view = UIImageView::make(CGRect{0, 0, 200, 100});
    const CGSize image{50, 50};
    struct Case {
        UIViewContentMode mode;
        CGRect expected;
    };
    // For a 50 x 50 image in 200 x 100, fitting uses the smaller ratio, 100 / 50 = 2, giving 100 x
    // 100 centred at x = 50. Filling uses the larger, 200 / 50 = 4, giving 200 x 200, and centring
    // puts its top at (100 - 200) / 2 = -50. The remaining modes keep the size and move the image
    // to an edge, a corner or the middle.
    const Case cases[] = {
        {UIViewContentMode::scaleToFill, {0, 0, 200, 100}},
        {UIViewContentMode::scaleAspectFit, {50, 0, 100, 100}},
        {UIViewContentMode::scaleAspectFill, {0, -50, 200, 200}},
        {UIViewContentMode::center, {75, 25, 50, 50}},
        {UIViewContentMode::topLeft, {0, 0, 50, 50}},
        {UIViewContentMode::bottomRight, {150, 50, 50, 50}},
        {UIViewContentMode::right, {150, 25, 50, 50}},
    };
    for (const auto& c : cases) {
        view->contentMode = c.mode;
        // The placement is worked out from the size passed in, so the view needs no image of its
        // own here.
        EXPECT_EQ(view->imageRect(image), c.expected) << int(c.mode);
    }
    auto sized = UIImageView::make(UIImage::systemName("heart.fill"));
    ASSERT_TRUE(sized->image().has_value());
    EXPECT_EQ(sized->intrinsicContentSize(), sized->image()->size());
    EXPECT_EQ(sized->frame().size, sized->image()->size()) << "sized to its image";
    EXPECT_FALSE(sized->isUserInteractionEnabled);
}

// Gives each button test its own manual clock, made before the test body runs and kept until after
// it ends.
struct ButtonFixture : ::testing::Test {
    testsupport::ManualTime time;
};

TEST_F(ButtonFixture, TitlesFallBackToTheNormalState) {
    auto button = UIButton::make(UIButtonType::system);
    button->setTitle("Play", UIControlState::normal);
    button->setTitle("Playing", UIControlState::selected);
    EXPECT_EQ(button->currentTitle(), "Play");
    button->setSelected(true);
    EXPECT_EQ(button->currentTitle(), "Playing");
    EXPECT_EQ(button->titleLabel()->text(), "Playing");
    button->setEnabled(false);  // selected | disabled is not set: the normal title
    // The button is still selected, yet the lookup does not stop at the selected title: a title
    // set for one flag does not serve a combination of flags.
    EXPECT_EQ(button->currentTitle(), "Play");
}

TEST_F(ButtonFixture, SystemButtonsFadeWhileHighlighted) {
    auto system = UIButton::make(UIButtonType::system);
    system->setTitle("Done", UIControlState::normal);
    // No title colour was set, so a system button takes its tint.
    EXPECT_EQ(system->titleLabel()->textColor(), system->tintColor());
    system->setHighlighted(true);
    EXPECT_NEAR(system->titleLabel()->alpha(), UIButton::highlightedAlpha, 1e-6);
    system->setHighlighted(false);
    EXPECT_EQ(system->titleLabel()->alpha(), 1);
    // A custom button shows highlighting through the title colour set for that state and keeps its
    // title opaque.
    auto custom = UIButton::make(UIButtonType::custom);
    custom->setTitle("Done", UIControlState::normal);
    custom->setTitleColor(UIColor::red(), UIControlState::highlighted);
    custom->setHighlighted(true);
    EXPECT_EQ(custom->titleLabel()->alpha(), 1);
    EXPECT_EQ(custom->currentTitleColor(), UIColor::red());
}

TEST_F(ButtonFixture, IntrinsicSizeIsContentPlusInsets) {
    auto button = UIButton::make(UIButtonType::custom);
    button->setTitle("Start", UIControlState::normal);
    const CGSize bare = button->intrinsicContentSize();
    const CGSize label = button->titleLabel()->intrinsicContentSize();
    // The width is rounded up to a whole point; rounding down could leave the title slightly too
    // little room.
    EXPECT_NEAR(bare.width, std::ceil(label.width), 1e-6);
    button->setContentEdgeInsets({4, 10, 6, 20});
    const CGSize padded = button->intrinsicContentSize();
    // Left and right insets add 10 + 20 = 30 to the width, top and bottom 4 + 6 = 10 to the
    // height.
    EXPECT_NEAR(padded.width, bare.width + 30, 1e-6);
    EXPECT_NEAR(padded.height, bare.height + 10, 1e-6);

    auto configured = UIButton::make(UIButtonConfiguration::filled());
    // This is a copy, so the edits below reach the button when setConfiguration hands it back.
    auto configuration = *configured->configuration();
    configuration.title = "Start";
    configuration.contentInsets = {10, 16, 10, 16};
    configuration.image = UIImage::systemName("play.fill");
    configuration.imagePadding = 8;
    configured->setConfiguration(configuration);
    const CGSize size = configured->intrinsicContentSize();
    const CGSize image = configuration.image ? configuration.image->size() : CGSize{};
    // Across the button: insets of 16 + 16 = 32, image padding of 8, the image's width, then the
    // title's width rounded up.
    EXPECT_NEAR(size.width,
                32 + 8 + image.width + std::ceil(configured->titleLabel()->intrinsicContentSize().width),
                1e-6);
}

// Title insets move the title within the button; they never shrink a title that fits, so its
// text is not cut.
TEST_F(ButtonFixture, TitleInsetsPlaceTheTitleWithoutCuttingIt) {
    auto button = UIButton::make(UIButtonType::custom);
    button->setTitle("Calm", UIControlState::normal);
    button->setFrame({0, 0, 200, 100});
    button->layoutIfNeeded();
    const CGRect plain = button->titleLabel()->frame();
    using H = UIControlContentHorizontalAlignment;
    using V = UIControlContentVerticalAlignment;
    struct Case {
        UIEdgeInsets insets;
        H horizontal;
        V vertical;
        CGFloat dx, dy;
    };
    // A centred title moves by half the difference of the opposing insets: (40 - 2) / 2 = 19 down,
    // (20 - 0) / 2 = 10 to the right. A title aligned to an edge moves by that edge's whole inset,
    // so a right inset of 6 gives -6, and the top inset of 4 does nothing to a title aligned to
    // the bottom.
    const Case cases[] = {
        {{40, 8, 2, 8}, H::center, V::center, 0, 19},  // room for an emoji above: the title moves down
        {{0, 20, 0, 0}, H::center, V::center, 10, 0},
        {{0, 6, 0, 0}, H::left, V::top, 6, 0},
        {{4, 0, 0, 6}, H::right, V::bottom, -6, 0},
    };
    for (const auto& c : cases) {
        button->contentHorizontalAlignment = c.horizontal;
        button->contentVerticalAlignment = c.vertical;
        // The position without insets depends on the alignment, so each case lays out its own base
        // before applying its insets.
        button->setTitleEdgeInsets({});
        // Asked for explicitly because the alignments are assigned directly, and in the first case
        // the insets were already zero, so clearing them changes nothing.
        button->setNeedsLayout();
        button->layoutIfNeeded();
        const CGRect base = button->titleLabel()->frame();
        button->setTitleEdgeInsets(c.insets);
        button->layoutIfNeeded();
        const CGRect moved = button->titleLabel()->frame();
        // The size must match the title without any insets, which shows that it was moved and not
        // cut.
        EXPECT_EQ(moved.size, plain.size) << c.dx << "," << c.dy;
        EXPECT_NEAR(moved.minX() - base.minX(), c.dx, 1e-6);
        EXPECT_NEAR(moved.minY() - base.minY(), c.dy, 1e-6);
    }
    // Insets wider than the room cut the title to what is left.
    button->setTitleEdgeInsets({0, 90, 0, 90});
    button->layoutIfNeeded();
    // Of the 200 points, 90 are taken on each side, leaving 20.
    EXPECT_NEAR(button->titleLabel()->frame().width(), 20, 1e-6);
}

// A centred title wider than the button's content area starts at the area's leading edge and is
// cut at its end only, never at both ends; a title that fits stays centred.
TEST_F(ButtonFixture, ATitleWiderThanTheButtonIsCutAtItsEndOnly) {
    struct Case {
        const char* title;
        UIEdgeInsets insets;
    };
    // With insets of 12 the content area runs from 12 to 123, 111 points wide. The long title has
    // to be cut in it, and "OK" fits with room to spare.
    for (const Case c :
         {Case{"Continue without tracking my activity", {}},
          Case{"Continue without tracking my activity", {0, 12, 0, 12}}, Case{"OK", {0, 12, 0, 12}}}) {
        auto button = UIButton::make(UIButtonType::custom);
        button->setTitle(c.title, UIControlState::normal);
        button->setContentEdgeInsets(c.insets);
        button->setFrame({0, 0, 135, 44});
        button->layoutIfNeeded();
        const CGRect title = button->titleLabel()->frame();
        const CGFloat natural = button->titleLabel()->intrinsicContentSize().width;
        SCOPED_TRACE(c.title);
        EXPECT_GE(title.minX(), c.insets.left - 1e-6);
        EXPECT_LE(title.maxX(), 135 - c.insets.right + 1e-6);
        // Centring is expected just of a title that fits. The insets are equal on both sides, so
        // the middle of the area is the middle of the button, 135 / 2 = 67.5.
        if (natural <= 135 - c.insets.left - c.insets.right) {
            EXPECT_NEAR(title.midX(), 67.5, 0.5);
        }
    }
}

TEST_F(ButtonFixture, TapSendsTouchUpInsideAndThePrimaryAction) {
    auto window = UIWindow::make({0, 0, 390, 844});
    int primary = 0;
    auto button = UIButton::make(UIButtonConfiguration::filled(),
                                 UIAction::make("Go", std::nullopt, "go", [&](UIAction& action) {
                                     ++primary;
                                     EXPECT_NE(action.sender(), nullptr);
                                 }));
    // No title was set on the button; it comes from the action.
    EXPECT_EQ(button->currentTitle(), "Go");
    int ups = 0;
    button->addTarget([&](UIControl&) { ++ups; }, UIControlEvents::touchUpInside);
    button->setFrame({100, 100, 120, 44});
    window->addSubview(button);
    TouchDriver driver(window);
    // The middle of the button: 100 + 120 / 2 across and 100 + 44 / 2 down. One tap must reach
    // both the added target and the primary action.
    driver.tap({160, 122});
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(primary, 1);
    // The touch begins on the button but ends at y = 500, well below its lower edge at 144, so it
    // must not count as a press.
    driver.drag({160, 122}, {160, 500}, 0.2, 4);  // released far outside: nothing
    EXPECT_EQ(primary, 1);
}

}  // namespace

namespace {

// Leading and trailing follow the layout direction: right to left, a leading image comes after
// the title.
TEST(UIButton, ImageSitsOnTheLeadingSideOfTheLayoutDirection) {
    struct Case {
        UISemanticContentAttribute direction;
        bool imageFirst;
    };
    // With no direction given, the button is expected to lay out left to right.
    const Case cases[] = {{UISemanticContentAttribute::unspecified, true},
                          {UISemanticContentAttribute::forceLeftToRight, true},
                          {UISemanticContentAttribute::forceRightToLeft, false}};
    for (const auto& c : cases) {
        auto button = UIButton::make(UIButtonType::custom);
        button->setTitle("See all", UIControlState::normal);
        button->setImage(UIImage::systemName("chevron.right"), UIControlState::normal);
        button->semanticContentAttribute = c.direction;
        button->setFrame({0, 0, 200, 40});
        button->layoutIfNeeded();
        // The image counts as first when its right edge does not pass the title's left edge;
        // frames that just touch still qualify.
        const bool imageFirst = button->imageView()->frame().maxX() <= button->titleLabel()->frame().minX();
        EXPECT_EQ(imageFirst, c.imageFirst) << static_cast<int>(c.direction);
    }
}

TEST(UILabel, ClearingTheAttributedTextClearsAPlainText) {
    auto label = UILabel::make();
    label->setText("Sleep stories");
    // Both setters act on one text, so clearing the attributed form also removes what setText
    // stored.
    label->setAttributedText(std::nullopt);
    EXPECT_EQ(label->text(), "");
}

// Two lines that do not fit shrink until they do, never below the minimum scale; text that
// fits keeps its size.
TEST(UILabel, SeveralLinesShrinkUntilTheTextFitsThem) {
    auto label = UILabel::make();
    label->setNumberOfLines(2);
    label->setText("Good evening,\nLet's get to know each other");
    label->setAdjustsFontSizeToFitWidth(true);
    label->setMinimumScaleFactor(0.4);
    const CGRect wide{0, 0, 1000, 200};
    // At 1000 points wide both lines fit at full size, which gives the height to compare the
    // shrunk text with.
    const CGFloat fullHeight = label->textRect(wide, 2).height();
    const CGRect narrow{0, 0, 200, 200};
    const CGRect shrunk = label->textRect(narrow, 2);
    EXPECT_LT(shrunk.height(), fullHeight) << "a smaller font";
    // The line break is part of the text, so it stays at two lines and its height follows the font
    // scale. It cannot fall below 0.4 of the full height, less a point for rounding.
    EXPECT_GT(shrunk.height(), fullHeight * 0.4 - 1);
    EXPECT_LE(shrunk.width(), 200);
    // Measuring in the narrow room must not leave the label with a smaller font; the wide room
    // gives the full height again.
    EXPECT_EQ(label->textRect(wide, 2).height(), fullHeight);
}

}  // namespace
