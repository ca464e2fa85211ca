/*
 * Builds the two action buttons as view values. The filled one picks its icon, joins it to the
 * title, then sizes, colours and clips the result before wrapping it in a button that shrinks
 * while pressed. The plain one borrows the filled one's height, corner radius and font size, so
 * the two match side by side. Both copy the action into the tap closure, so a tap doesn't read the
 * struct again.
 */
#include "Presentation/SharedElements/Views/ActionButtons/ActionButtons.hpp"

#include "Core/Theme/Palette.hpp"
#include "Core/Theme/TextFonts.hpp"
#include "Presentation/SharedElements/Views/Style/KitDevice.hpp"
#include "declarative/Button.hpp"
#include "declarative/Color.hpp"
#include "declarative/Controls.hpp"
#include "declarative/Font.hpp"
#include "declarative/Image.hpp"
#include "declarative/Shape.hpp"
#include "declarative/Stacks.hpp"
#include "declarative/Text.hpp"

namespace zova {

using namespace declarative;

namespace {

constexpr ui::CGFloat kPressedScale = 0.96;
constexpr ui::CGFloat kIconTitleSpacing26 = 8;

// Shrinks the button a little while a finger holds it, animated.
class PressScaleStyle final : public ButtonStyle {
public:
    // The animation is tied to the pressed flag, so press and release both ease. At 0.96 a
    // 48-point-high button is drawn about 46 points high.
    View makeBody(const ButtonStyleConfiguration& configuration) const override {
        return configuration.label.scaleEffect(configuration.isPressed ? kPressedScale : 1)
            .animation(Animation::easeInOut(PurpleActionButton::pressDuration), configuration.isPressed);
    }
};

Font buttonFont() { return TextFonts::bold(PurpleActionButton::fontSize); }

}  // namespace

View PurpleActionButton::icon() const {
    const auto labelColor = isWhite ? Color::black() : Color::white();
    if (sfImageName) return Image::system(*sfImageName).font(buttonFont()).foregroundColor(labelColor);
    if (image)
        return Image(*image)
            .renderingMode(Image::TemplateRenderingMode::template_)
            .foregroundColor(labelColor);
    // body() tests for this empty view to leave the icon out.
    return EmptyView();
}

View PurpleActionButton::body() const {
    const auto labelColor = isWhite ? Color::black() : Color::white();
    const auto titleText = Text(title).font(buttonFont()).foregroundColor(labelColor);
    auto symbol = icon();
    // Without an icon the bare title is used, so no label spacing is involved.
    View label = symbol.isEmpty() ? View(titleText) : Label(titleText, symbol);
    if (KitDevice::isSystem26OrLater()) label = label.labelStyleSpacing(kIconTitleSpacing26);
    // The padding is added outside the label's width: a label 100 points wide gives a button of
    // 148.
    auto content = ZStack({label.font(buttonFont())})
                       .frame(FixedFrame{.height = height})
                       .padding(EdgeSet::horizontal, sidePadding);
    // Stretching must come before the background, or the colour would cover only the hugging
    // width.
    if (isStretched) content = content.frame(FlexibleFrame{.maxWidth = ui::CGFloat(INFINITY)});
    const auto backing = isWhite ? Color::white() : Color(Palette::accent());
    content = content.background(backing, EdgeSet::all)
                  .clipShape(RoundedRectangle(cornerRadius, RoundedCornerStyle::continuous));
    auto run = action;
    const bool disabled = isDisabled;
    // The closure checks the disabled flag itself besides the modifier below, and skips an empty
    // action, since calling an empty std::function throws.
    return Button(
               [run, disabled] {
                   if (!disabled && run) run();
               },
               content)
        .buttonStyle(std::make_shared<PressScaleStyle>())
        .disabled(isDisabled)
        .opacity(isDisabled ? 0.5 : 1.0);
}

View SecondaryActionButton::body() const {
    const auto titleText = Text(title)
                               .font(TextFonts::bold(PurpleActionButton::fontSize))
                               .foregroundColor(Color(Palette::muted()));
    // The muted colour is set on the title alone; the icon is passed on as given.
    View label = icon ? Label(titleText, Image(*icon)) : View(titleText);
    auto content = ZStack({label})
                       .frame(FlexibleFrame{.maxWidth = ui::CGFloat(INFINITY)})
                       .frame(FixedFrame{.height = PurpleActionButton::height});
    auto run = action;
    return Button(
               [run] {
                   if (run) run();
               },
               content.background(Color::clear(), EdgeSet::all)
                   .clipShape(
                       RoundedRectangle(PurpleActionButton::cornerRadius, RoundedCornerStyle::continuous)))
        .buttonStyle(ButtonStyle::plain());
}

}  // namespace zova
