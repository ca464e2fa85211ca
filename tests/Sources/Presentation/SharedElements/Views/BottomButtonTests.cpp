/*
 * Checks the bottom button and the factory that builds it and other shared controls. A button
 * takes its look from a model passed to configure(), and the tests call it repeatedly on one
 * button to see what a later model replaces. Colour changes after the first update are animated,
 * so final colours are read after the interface has settled. The factory tests swap the
 * process-wide main screen for one with another system version or size, and put the first one back
 * at the end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Core/Theme/Palette.hpp"
#include "KitFixture.hpp"
#include "Presentation/ComponentsFactory/ComponentsFactory.hpp"
#include "Presentation/SharedElements/Views/BottomButton/BottomButton.hpp"
#include "ui/UIBlurEffect.hpp"
#include "ui/UIButton.hpp"

namespace zova {
namespace {

using kittest::KitFixture;

// The opaque blue background makes dimming easy to read: only its alpha should change when the
// button is unavailable without colours of its own.
BottomButtonModel textModel(std::string text) {
    BottomButtonModel model;
    model.text = std::move(text);
    model.backgroundColor = ui::UIColor(0, 0, 1, 1);
    model.textColor = ui::UIColor::white();
    return model;
}

TEST(BottomButtonTest, StatesSetHeightWidthAndFont) {
    struct Case {
        BottomButtonState state;
        bool withImageURL;
        ui::CGFloat height;
        std::optional<ui::CGFloat> width;
        ui::CGFloat imageSide;
        ui::UIFontWeight weight;
    };
    // Only mini() gives the regular weight. custom() takes a height and, if wanted, a width;
    // without one the button has no width constant, as in custom(30).
    const Case cases[] = {
        {BottomButtonState::regular(), false, 48, std::nullopt, 20, ui::UIFontWeight::bold},
        {BottomButtonState::mini(), true, 40, std::nullopt, 24, ui::UIFontWeight::regular},
        {BottomButtonState::custom(56, 200), false, 56, 200, 20, ui::UIFontWeight::bold},
        {BottomButtonState::custom(30), true, 30, std::nullopt, 24, ui::UIFontWeight::bold},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        auto button = BottomButton::make();
        auto model = textModel("Continue");
        model.state = c.state;
        if (c.withImageURL) model.imageURL = foundation::URL::make("zova-resource:/Images/icon_gift.svg");
        button->configure(model);
        EXPECT_DOUBLE_EQ(button->heightConstant(), c.height);
        EXPECT_EQ(button->widthConstant(), c.width);
        EXPECT_EQ(button->titleLabel()->font().weight(), c.weight);
        EXPECT_DOUBLE_EQ(button->titleLabel()->font().pointSize(), 15);
        EXPECT_EQ(button->roundImage(), c.withImageURL);
        if (c.withImageURL) {
            // The image leads the title in the stack; front() is the first arranged view.
            EXPECT_EQ(button->titleStackView()->arrangedSubviews().front(), button->imageView());
        }
    }
}

TEST(BottomButtonTest, TitlesFromTheModel) {
    auto button = BottomButton::make();
    auto model = textModel("Share now");
    // Cuts the title at the first space, so "Share now" becomes "Share". The second configure()
    // shows that a text without a space is kept whole.
    model.showOnlyUntilSpacing = true;
    button->configure(model);
    EXPECT_EQ(button->titleLabel()->text(), "Share");
    model.text = "Share";
    button->configure(model);
    EXPECT_EQ(button->titleLabel()->text(), "Share");

    BottomButtonModel twoLines;
    twoLines.attributedText = ui::NSAttributedString("Line one\nLine two");
    button->configure(twoLines);
    // Zero means no limit, which lets both lines of the attributed text show.
    EXPECT_EQ(button->titleLabel()->numberOfLines(), 0u);

    // Nothing to show: the title stack stays empty, also the second time.
    button->configure(BottomButtonModel{});
    button->configure(BottomButtonModel{});
    EXPECT_TRUE(button->titleStackView()->arrangedSubviews().empty());

    // An image wins over an address: nothing is loaded.
    BottomButtonModel both = textModel("Go");
    both.image = ui::UIImage::named("share");
    both.imageURL = foundation::URL::make("https://images.invalid/a.png");
    button->configure(both);
    // Rounding goes with images loaded from an address, so a square button image here shows that
    // the address was passed over.
    EXPECT_FALSE(button->roundImage());
    EXPECT_TRUE(button->imageView()->image().has_value());
}

TEST(BottomButtonTest, AvailabilityDimsAtOnceFirstAndAnimatedLater) {
    KitFixture f;
    auto button = BottomButton::make();
    f.root()->addSubview(button);
    auto model = textModel("Next");
    model.isInteractionEnabled = false;
    button->configure(model);
    // First update: no animation, 48 % of the colours.
    EXPECT_EQ(button->backgroundColor(), ui::UIColor(0, 0, 1, 0.48));
    EXPECT_FALSE(button->isUserInteractionEnabled);
    // No value counts as enabled, so a model that says nothing about availability gives a working
    // button.
    model.isInteractionEnabled = std::nullopt;
    button->configure(model);
    // Touches are allowed again at once, while the colour is read only after settling because this
    // second update may animate.
    EXPECT_TRUE(button->isUserInteractionEnabled);
    f.settle();
    EXPECT_EQ(button->backgroundColor(), ui::UIColor(0, 0, 1, 1));

    // Later changes animate.
    model.isInteractionEnabled = false;
    // Explicit disabled colours are used as they are, in place of the 48 % version of the normal
    // ones.
    model.disabledColor = ui::UIColor(0.2, 0.2, 0.2, 1);
    model.disabledTextColor = ui::UIColor(0.6, 0.6, 0.6, 1);
    button->configure(model);
    // Read before settling: once the animation has run out there would be no key left to find.
    EXPECT_FALSE(button->layer()->animationKeys().empty());
    f.settle();
    EXPECT_EQ(button->backgroundColor(), model.disabledColor);
    EXPECT_EQ(button->titleLabel()->textColor(), *model.disabledTextColor);
}

TEST(BottomButtonTest, PressHighlightsAndLoadingBlocks) {
    KitFixture f;
    int taps = 0;
    auto button = ComponentsFactory().primaryActionButton("Start", std::nullopt, [&taps] { ++taps; });
    button->setFrame({{20, 700}, {350, 48}});
    // Keeps the frame set above in force during layout; the touches below rely on the button
    // covering 20 to 370 across and 700 to 748 down, with its middle at (195, 724).
    button->setTranslatesAutoresizingMaskIntoConstraints(true);
    f.root()->addSubview(button);
    f.settle();
    // Press and release are sent separately so that the highlight can be seen between them; a
    // plain tap would be over before the check.
    const auto finger = f.fingers.down({195, 724});
    EXPECT_TRUE(button->isHighlighted());
    f.fingers.up(finger, {195, 724});
    EXPECT_FALSE(button->isHighlighted());
    EXPECT_EQ(taps, 1);

    // Loading hides the title by its alpha and leaves it in place. The tap that follows must not
    // reach the action, so the count stays at 1 until loading ends.
    button->setLoading(true);
    f.settle();
    EXPECT_DOUBLE_EQ(button->titleStackView()->alpha(), 0);
    EXPECT_DOUBLE_EQ(button->loaderView()->alpha(), 1);
    EXPECT_TRUE(button->loaderView()->isAnimating());
    f.fingers.tap({195, 724});
    EXPECT_EQ(taps, 1);
    button->setLoading(false);
    f.settle();
    EXPECT_FALSE(button->loaderView()->isAnimating());
    f.fingers.tap({195, 724});
    EXPECT_EQ(taps, 2);
}

TEST(BottomButtonTest, ModelSizes) {
    auto text = textModel("Go");
    // The argument is 300 in each call here, yet a short text reports less than that, so the width
    // follows the content.
    const auto textSize = text.size(300);
    EXPECT_DOUBLE_EQ(textSize.height, 48);
    EXPECT_GT(textSize.width, 28);
    auto withImage = text;
    withImage.image = ui::UIImage::named("share");
    // An image makes a text button 32 points wider: 28 come off the text-only width and 60 go on.
    EXPECT_DOUBLE_EQ(withImage.size(300).width, textSize.width - 28 + 60);
    BottomButtonModel imageOnly;
    imageOnly.image = ui::UIImage::named("share");
    // Without text an image gives a 48-point square, and a model with neither takes no space at
    // all.
    EXPECT_EQ(imageOnly.size(300), (ui::CGSize{48, 48}));
    EXPECT_EQ(BottomButtonModel{}.size(300), (ui::CGSize{0, 0}));
    auto fixed = text;
    fixed.state = BottomButtonState::custom(30, 123);
    // A width fixed by the state replaces the measured one, while the reported height stays 48
    // whatever height custom() was given.
    EXPECT_EQ(fixed.size(300), (ui::CGSize{123, 48}));
}

TEST(BottomButtonTest, BlurBackgroundsFollowTheModel) {
    auto button = BottomButton::make();
    auto model = textModel("Blur");
    model.blurred = BottomButtonBlur{
        .style = BottomButtonBlur::AppleBlur{.effect = ui::UIBlurEffect::make(
                                                 ui::UIBlurEffect::Style::systemThinMaterialDark),
                                             .intensity = 0.5,
                                             .backgroundColor = std::nullopt},
        .alpha = 0.8};
    button->configure(model);
    ASSERT_NE(button->blurredView(), nullptr);
    // The first subview is the one drawn furthest back, so the blur stays behind the title and
    // image.
    EXPECT_EQ(button->subviews().front(), button->blurredView());
    EXPECT_FLOAT_EQ(static_cast<float>(button->blurredView()->alpha()), 0.8f);
    EXPECT_TRUE(button->isBlurred());
    // Reuse must take the blur view away and not merely hide it, or a recycled button would carry
    // it over to its next model.
    button->prepareForReuse();
    EXPECT_EQ(button->blurredView(), nullptr);
    EXPECT_FALSE(button->isBlurred());
}

TEST(ComponentsFactoryTest, LabelsButtonsAndGlassBySystemVersion) {
    ComponentsFactory factory;
    auto label = factory.largeTitleLabel(std::nullopt);
    EXPECT_TRUE(label->text().empty());
    EXPECT_EQ(label->numberOfLines(), 0u);
    EXPECT_EQ(label->textAlignment(), ui::NSTextAlignment::center);
    EXPECT_DOUBLE_EQ(label->font().pointSize(), 25);

    // Kept so that the shared screen can be restored after the loop; later tests in the same
    // process would otherwise run against the 18.0 configuration.
    const auto phone = ui::UIScreen::main();
    for (const auto& [version, glass] : {std::pair{"26.1", true}, {"18.0", false}}) {
        SCOPED_TRACE(version);
        ui::UIScreen::Configuration configuration;
        configuration.systemVersion = version;
        ui::UIScreen::setMain(ui::UIScreen::make(configuration));
        // The factory was made before the screen was swapped, so the result shows that it looks at
        // the system version on each call. On 26.1 the close button is a UIButton and the share
        // button is not a BarButton; on 18.0 both are the other way round.
        EXPECT_EQ(std::dynamic_pointer_cast<ui::UIButton>(factory.closeButton(nullptr)) != nullptr, glass);
        EXPECT_EQ(std::dynamic_pointer_cast<BarButton>(factory.shareBarButton(nullptr)) != nullptr, !glass);
        EXPECT_NE(factory.closeThinButton(nullptr), nullptr);
    }
    ui::UIScreen::setMain(phone);

    auto notNow = factory.notNowActionButton(nullptr);
    EXPECT_EQ(notNow->titleLabel()->text(), "Not now");
}

TEST(ComponentsFactoryTest, EmojiGridUsesCompactMetricsOnTheSmallestPhone) {
    const auto phone = ui::UIScreen::main();
    ui::UIScreen::Configuration small;
    // The small screen is in place before the factory and its views are created, so they take
    // their sizes from it.
    small.size = {320, 568};
    ui::UIScreen::setMain(ui::UIScreen::make(small));
    ComponentsFactory factory;
    auto grid = factory.createMoodEmojiListView(Palette::rowBackground(), true);
    auto tag = grid->addTag("Calm", "😌");
    EXPECT_DOUBLE_EQ(tag->explicitWidth, 80);
    EXPECT_DOUBLE_EQ(tag->explicitHeight, 0);  // flexible height keeps the default
    EXPECT_DOUBLE_EQ(tag->paddingYTop(), 2);
    EXPECT_DOUBLE_EQ(factory.createTagListView()->textFont().pointSize(), 14);
    ui::UIScreen::setMain(phone);
}

}  // namespace
}  // namespace zova
