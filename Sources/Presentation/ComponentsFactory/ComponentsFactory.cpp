/*
 * Builds styled labels, buttons, stacks and image views, made afresh on each call and handed to
 * the caller. Most public methods choose a text, image and colours and pass them to the file-local
 * helpers, which construct the view and wire the action. Bar buttons take one of two paths: a
 * glass UIButton when KitDevice reports system 26 or later, otherwise a BarButton with a press
 * gesture. The action is handed down into a closure tied to the button, so whatever it captures
 * lives as long as that closure does.
 */
#include "Presentation/ComponentsFactory/ComponentsFactory.hpp"

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Theme/Fonts.hpp"
#include "Core/Theme/Palette.hpp"
#include "Presentation/SharedElements/PressEffects/PressStateAnimatable.hpp"
#include "Presentation/SharedElements/Views/Style/KitDevice.hpp"
#include "ui/UIAction.hpp"
#include "ui/UIApplication.hpp"
#include "ui/UIButton.hpp"
#include "ui/UIWindow.hpp"

namespace zova {

namespace {

// Opacity of the white tint in closeThinButton. closeButton takes dismissTintAlpha instead, so
// changing one leaves the other as it is.
constexpr ui::CGFloat closeTintAlpha = 0.2;
constexpr ui::CGFloat dismissTintAlpha = 0.7;
constexpr ui::CGFloat cardCornerRadius = 16;

// Shared base of the six label methods, which differ only in the font. With nullopt the text is
// left unset, and the caller can fill it in later without losing the styling.
std::shared_ptr<ui::UILabel> label(const std::optional<std::string>& text, const ui::UIFont& font) {
    auto view = ui::UILabel::make();
    if (text) view->setText(*text);
    view->setTextColor(Palette::text());
    view->setFont(font);
    view->setTextAlignment(ui::NSTextAlignment::center);
    // Zero means no line limit in UIKit, so long or translated text wraps instead of being cut
    // off.
    view->setNumberOfLines(0);
    return view;
}

// Makes a BarButton whatever the system version; choosing between this and glassButton is the
// caller's job. A missing colour goes on to BarButton as nullopt, and a missing image leaves the
// image view untouched.
std::shared_ptr<BarButton> classicBarButton(BarButton::Style style, const std::optional<ui::UIImage>& image,
                                            std::optional<ui::UIColor> imageColor,
                                            std::optional<ui::UIColor> backgroundColor,
                                            IComponentsFactory::Action completion) {
    auto button = BarButton::make(style, std::move(imageColor), std::move(backgroundColor));
    PressStateAnimatable::addHighlightGesture(
        button,
        [completion = std::move(completion)](ui::UIGestureRecognizer&) {
            // Calling an empty std::function throws std::bad_function_call, so a button made
            // without an action just ignores the press.
            if (completion) completion();
        },
        ComponentsFactory::barButtonPressScale, PressStateAnimatable::highlightDuration);
    // Template mode keeps only the shape of the picture and paints it in the view's tint;
    // otherwise the picture would keep its own colours.
    if (image)
        button->imageView()->setImage(image->withRenderingMode(ui::UIImageRenderingMode::alwaysTemplate));
    return button;
}

// Makes the system-drawn form. It has no parameter for a style or a background, so callers that
// have them drop them on this path.
std::shared_ptr<ui::UIView> glassButton(const std::optional<ui::UIImage>& image,
                                        const std::optional<ui::UIColor>& imageColor,
                                        IComponentsFactory::Action completion) {
    auto button =
        ui::UIButton::make(ui::UIButtonType::system, ui::UIAction::make([completion](ui::UIAction&) {
                               if (completion) completion();
                           }));
    auto configuration = ui::UIButtonConfiguration::clearGlass();
    if (image) configuration.image = image->withRenderingMode(ui::UIImageRenderingMode::alwaysTemplate);
    // This colour tints the template image. With nullopt the button falls back to the system's
    // default foreground.
    configuration.baseForegroundColor = imageColor;
    button->setConfiguration(configuration);
    // The size comes from the two constraints below. Left on, UIKit would also turn the button's
    // frame into constraints, and those would conflict with them.
    button->setTranslatesAutoresizingMaskIntoConstraints(false);
    ui::NSLayoutConstraint::activate({button->widthAnchor().constraintEqualToConstant(BarButton::side),
                                      button->heightAnchor().constraintEqualToConstant(BarButton::side)});
    return button;
}

// Common last step of the bottom buttons: attach the gesture, then apply the model. The action is
// passed on without a check, so a caller that needs a condition wraps it first, as shareButton
// does.
std::shared_ptr<BottomButton> bottomButton(const BottomButtonModel& model,
                                           IComponentsFactory::Action action) {
    auto button = BottomButton::make();
    button->addHighlightingGesture(GestureRecognizerType::button, std::move(action));
    button->configure(model);
    return button;
}

}  // namespace

// The spacing lies between neighbours only: three views 40 high with a spacing of 8 take 3 * 40 +
// 2 * 8 = 136. Alignment and distribution keep the UIStackView defaults.
std::shared_ptr<ui::UIStackView> IComponentsFactory::createVerticalStack(
    const std::vector<std::shared_ptr<ui::UIView>>& arrangedSubviews, ui::CGFloat spacing) {
    auto stack = ui::UIStackView::make(arrangedSubviews);
    stack->setAxis(ui::NSLayoutConstraintAxis::vertical);
    stack->setSpacing(spacing);
    return stack;
}

// With the default fill alignment, the arranged views are stretched to the height of the stack.
std::shared_ptr<ui::UIStackView> IComponentsFactory::createHorizontalStack(
    const std::vector<std::shared_ptr<ui::UIView>>& arrangedSubviews, ui::CGFloat spacing) {
    auto stack = ui::UIStackView::make(arrangedSubviews);
    stack->setAxis(ui::NSLayoutConstraintAxis::horizontal);
    stack->setSpacing(spacing);
    return stack;
}

// Fixes the height only, which suits a spacer in a vertical stack, where the stack decides the
// width. A stack view also turns off autoresizing translation for the views it arranges; a caller
// that places this view with its own constraints has to do that itself.
std::shared_ptr<ui::UIView> ComponentsFactory::createEmptyView(ui::CGFloat height) const {
    auto view = ui::UIView::make();
    view->heightAnchor().constraintEqualToConstant(height)->setActive(true);
    return view;
}

// The two branches make different classes, so the result is typed as their common UIView and
// callers can't count on BarButton's members.
std::shared_ptr<ui::UIView> ComponentsFactory::createBarButton(BarButton::Style style,
                                                               std::optional<ui::UIImage> image,
                                                               std::optional<ui::UIColor> imageColor,
                                                               std::optional<ui::UIColor> backgroundColor,
                                                               Action completion) const {
    // The style and backgroundColor are not used on this path; only the image, its colour and the
    // completion carry over.
    if (KitDevice::isSystem26OrLater()) return glassButton(image, imageColor, std::move(completion));
    return classicBarButton(style, image, std::move(imageColor), std::move(backgroundColor),
                            std::move(completion));
}

// Takes the image by reference and not as an optional, so this form can't be asked for without
// one. The style is fixed to zova.
std::shared_ptr<BarButton> ComponentsFactory::createThinBarButton(const ui::UIImage& image,
                                                                  std::optional<ui::UIColor> imageColor,
                                                                  std::optional<ui::UIColor> backgroundColor,
                                                                  Action completion) const {
    return classicBarButton(BarButton::Style::zova, image, std::move(imageColor), std::move(backgroundColor),
                            std::move(completion));
}

std::shared_ptr<ui::UILabel> ComponentsFactory::largeTitleLabel(std::optional<std::string> text) const {
    return label(text, Fonts::largeTitle());
}
std::shared_ptr<ui::UILabel> ComponentsFactory::normalTitleLabel(std::optional<std::string> text) const {
    return label(text, Fonts::normalTitle());
}
std::shared_ptr<ui::UILabel> ComponentsFactory::smallTitleLabel(std::optional<std::string> text) const {
    return label(text, Fonts::smallTitle());
}
std::shared_ptr<ui::UILabel> ComponentsFactory::largeSubtitleLabel(std::optional<std::string> text) const {
    return label(text, Fonts::largeSubtitle());
}
std::shared_ptr<ui::UILabel> ComponentsFactory::verySmallSubtitleLabel(
    std::optional<std::string> text) const {
    return label(text, Fonts::verySmallSubtitle());
}
std::shared_ptr<ui::UILabel> ComponentsFactory::normalSubtitleLabel(std::optional<std::string> text) const {
    return label(text, Fonts::normalSubtitle());
}

// Leaves the model's imageColor at its default, unlike shareButton, which sets it to white.
std::shared_ptr<BottomButton> ComponentsFactory::primaryActionButton(const std::string& text,
                                                                     std::optional<ui::UIImage> image,
                                                                     Action action) const {
    BottomButtonModel model;
    model.text = text;
    model.image = std::move(image);
    model.backgroundColor = Palette::accent();
    model.textColor = ui::UIColor::white();
    return bottomButton(model, std::move(action));
}

// notNowActionButton is built on this method, so a change to the colours here shows there too.
std::shared_ptr<BottomButton> ComponentsFactory::secondaryActionButton(const std::string& text,
                                                                       Action action) const {
    BottomButtonModel model;
    model.text = text;
    model.backgroundColor = ui::UIColor::clear();
    model.textColor = Palette::muted();
    return bottomButton(model, std::move(action));
}

std::shared_ptr<BottomButton> ComponentsFactory::notNowActionButton(Action action) const {
    return secondaryActionButton(localized("answers_notNow"), std::move(action));
}

// The action runs only while the button exists and has interaction enabled, so a press on a
// disabled button does nothing.
std::shared_ptr<BottomButton> ComponentsFactory::shareButton(Action action) const {
    BottomButtonModel model;
    model.text = localized("base_share");
    // Drawn in the button's white tint, not in the picture's own black.
    if (auto share = ui::UIImage::named("share"))
        model.image = share->withRenderingMode(ui::UIImageRenderingMode::alwaysTemplate);
    model.backgroundColor = Palette::accent();
    model.textColor = ui::UIColor::white();
    model.imageColor = ui::UIColor::white();
    // The closure needs the button, but the button is built from the closure. A shared holder
    // breaks the circle: the closure captures it while it is still empty, and it is filled in once
    // the button exists. It holds a weak pointer because a strong one would let the closure keep
    // its own button alive, and the button would never be freed.
    std::shared_ptr<std::weak_ptr<BottomButton>> self = std::make_shared<std::weak_ptr<BottomButton>>();
    auto button = bottomButton(model, [self, action = std::move(action)] {
        auto shown = self->lock();
        if (shown && shown->isInteractionEnabled() && action) action();
    });
    *self = button;
    return button;
}

std::shared_ptr<ui::UIView> ComponentsFactory::shareBarButton(Action action) const {
    return createBarButton(BarButton::Style::zova, ui::UIImage::named("share"), Palette::text(), std::nullopt,
                           std::move(action));
}

// Equivalent to createBarButton with a white fill: the glass form has no place for a background,
// so the fill shows only on systems before 26.
std::shared_ptr<ui::UIView> ComponentsFactory::giftBarButton(Action action) const {
    const auto image = ui::UIImage::named("gift_sharing");
    if (KitDevice::isSystem26OrLater()) return glassButton(image, Palette::text(), std::move(action));
    return classicBarButton(BarButton::Style::zova, image, Palette::text(), Palette::whiteFill(),
                            std::move(action));
}

std::shared_ptr<ui::UIView> ComponentsFactory::closeButton(Action action) const {
    const auto tint = ui::UIColor::white().withAlphaComponent(dismissTintAlpha);
    if (KitDevice::isSystem26OrLater()) return glassButton(std::nullopt, tint, std::move(action));
    return classicBarButton(BarButton::Style::zova, ui::UIImage::named("icon_close"), tint, std::nullopt,
                            std::move(action));
}

std::shared_ptr<BarButton> ComponentsFactory::closeThinButton(Action action) const {
    // The button class is the same on every system, but its background is not: black fill from 26
    // on, clear before.
    const auto background = KitDevice::isSystem26OrLater() ? Palette::blackFill() : ui::UIColor::clear();
    return classicBarButton(BarButton::Style::zova, ui::UIImage::named("icon_close"),
                            ui::UIColor::white().withAlphaComponent(closeTintAlpha), background,
                            std::move(action));
}

std::shared_ptr<URLImageView> ComponentsFactory::cardBackgroundImageView() const {
    auto view = URLImageView::make();
    // Aspect fill scales the image until it covers the view: 400 by 200 in a 100 by 100 view
    // becomes 200 by 100, with 50 too much on each side.
    view->contentMode = ui::UIViewContentMode::scaleAspectFill;
    view->setBackgroundColor(Palette::imagePlaceholder());
    view->layer()->setCornerRadius(cardCornerRadius);
    // Clips the overflow left by aspect fill, and the image itself to the rounded corners; a
    // corner radius alone rounds only the layer's background and border.
    view->layer()->setMasksToBounds(true);
    if (KitDevice::isPad()) {
        // The layer is drawn once into a bitmap and reused while its content stays the same, which
        // saves repeating the rounded clipping on every frame.
        view->layer()->shouldRasterize = true;
        const auto application = ui::UIApplication::shared();
        const auto window = application ? application->keyWindow() : nullptr;
        // A layer rasterizes at scale 1 by default, which looks blurred on a display of scale 2,
        // so the window's scale is used. It is read once, at creation, and stays 1 when there is
        // no application or key window.
        view->layer()->rasterizationScale = window ? window->traitCollection().displayScale : 1;
    }
    return view;
}

}  // namespace zova
