/*
 * Assembles a round icon button from a backing and an icon centred over it. The factory creates
 * the button, then adds the backing before the icon, which keeps the icon on top. The style picks
 * the size, the icon and whether the backing is a blur, a colour or left bare. All of this is
 * settled at creation; afterwards only the tint is set again, when traits change.
 */
#include "Presentation/SharedElements/Views/BarButton/BarButton.hpp"

#include <numbers>

#include "Core/Drawing/ImageTransforms.hpp"
#include "ui/UIBlurEffect.hpp"
#include "ui/UIImageSymbolConfiguration.hpp"

namespace zova {

namespace {

// Both views must already share a hierarchy when the constraints are activated, so callers add the
// subview first.
void pinCentred(ui::UIView& view, ui::UIView& in, ui::CGFloat side) {
    view.setTranslatesAutoresizingMaskIntoConstraints(false);
    ui::NSLayoutConstraint::activate({view.centerXAnchor().constraintEqualTo(in.centerXAnchor()),
                                      view.centerYAnchor().constraintEqualTo(in.centerYAnchor()),
                                      view.widthAnchor().constraintEqualToConstant(side),
                                      view.heightAnchor().constraintEqualToConstant(side)});
}

std::optional<ui::UIImage> roleImage(BarButton::Style style) {
    using S = BarButton::Style;
    switch (style) {
        case S::zova:
            return ui::UIImage::named("icon_zova");
        case S::back:
            return ui::UIImage::named("icon_nav_back");
        // Forward is the back arrow turned by pi, half a turn, so one asset serves both. If it
        // can't be loaded there is no image to turn.
        case S::forward: {
            auto back = ui::UIImage::named("icon_nav_back");
            if (!back) return std::nullopt;
            return rotated(*back, std::numbers::pi);
        }
        case S::calendar:
            return ui::UIImage::named("icon_calendar");
        case S::user:
            return ui::UIImage::named("icon_user");
        case S::dismiss:
            return ui::UIImage::systemName(
                "xmark", ui::UIImageSymbolConfiguration{.pointSize = BarButton::dismissSymbolSize});
        case S::pop:
            return ui::UIImage::systemName(
                "chevron.backward", ui::UIImageSymbolConfiguration{.pointSize = BarButton::popSymbolSize});
    }
    return std::nullopt;
}

}  // namespace

BarButton::BarButton(Private, Style style, std::optional<ui::UIColor> imageColor)
    : style_(style), imageColor_(std::move(imageColor)) {}

std::shared_ptr<BarButton> BarButton::make(Style style, std::optional<ui::UIColor> imageColor,
                                           std::optional<ui::UIColor> backgroundColor) {
    auto button = std::make_shared<BarButton>(Private{}, style, std::move(imageColor));
    button->isAccessibilityElement = true;
    button->accessibilityTraits = ui::UIAccessibilityTraits::button;
    button->addSubview(button->backgroundView_);
    button->buildBackground(backgroundColor);
    button->buildImage();
    return button;
}

// Matches the side the backing is pinned to, so a layout that sets no size still makes room for
// the whole circle.
ui::CGSize BarButton::intrinsicContentSize() const {
    const ui::CGFloat length = style_ == Style::dismiss ? dismissSide : side;
    return {length, length};
}

void BarButton::buildBackground(const std::optional<ui::UIColor>& backgroundColor) {
    const ui::CGFloat length = style_ == Style::dismiss ? dismissSide : side;
    pinCentred(*backgroundView_, *this, length);
    // The user style keeps a bare, unclipped backing, and its blurView() stays null.
    if (style_ == Style::user) return;
    // Half the side makes a circle: 22 for 44 points, 27.5 for 55.
    backgroundView_->layer()->setCornerRadius(length / 2);
    backgroundView_->setClipsToBounds(true);
    blurView_ = ui::UIVisualEffectView::make(
        ui::UIBlurEffect::make(ui::UIBlurEffect::Style::systemUltraThinMaterialDark));
    blurView_->setClipsToBounds(true);
    const bool blurredStyle = style_ == Style::dismiss || style_ == Style::pop;
    // A given colour wins over the blur. The blur view exists for other styles too but is attached
    // only here, so a non-null blurView() doesn't mean a blur is shown.
    if (blurredStyle && !backgroundColor) {
        backgroundView_->addSubview(blurView_);
        pinCentred(*blurView_, *backgroundView_, length);
        blurView_->layer()->setCornerRadius(length / 2);
        return;
    }
    backgroundView_->setBackgroundColor(backgroundColor.value_or(ui::UIColor::clear()));
}

void BarButton::buildImage() {
    // Template rendering makes the icon take the tint set below. When no image is found the image
    // view stays empty.
    if (auto image = roleImage(style_))
        imageView_->setImage(image->withRenderingMode(ui::UIImageRenderingMode::alwaysTemplate));
    imageView_->setTintColor(imageColor_.value_or(ui::UIColor::white()));
    imageView_->setClipsToBounds(true);
    // The user image is scaled to fit the box, while other icons keep their own size.
    imageView_->contentMode =
        style_ == Style::user ? ui::UIViewContentMode::scaleAspectFit : ui::UIViewContentMode::center;
    addSubview(imageView_);
    // The icon box is 44 points even in the 55-point dismiss circle, leaving 5.5 on each side.
    pinCentred(*imageView_, *this, side);
}

void BarButton::traitCollectionDidChange(const ui::UITraitCollection& previous) {
    PressStateAnimatableView::traitCollectionDidChange(previous);
    // White, the default tint, doesn't vary with traits, so only a given colour is set again.
    if (imageColor_) imageView_->setTintColor(imageColor_);
}

}  // namespace zova
