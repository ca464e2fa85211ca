/*
 * Builds the fixed skeleton of the title header and makes its blur backdrop and close button on
 * demand. The constructor prepares the labels and insets, then make() calls build(), which adds
 * the labels and keeps the title's top constraint. Texts, the final top offset and the subtitle's
 * spacing arrive later through configure(), which needs that stored constraint to exist.
 */
#include "Presentation/SharedElements/Views/Headers/HeaderView.hpp"

#include "Core/Theme/Fonts.hpp"
#include "Core/Theme/Palette.hpp"
#include "Presentation/SharedElements/PressEffects/PressStateAnimatable.hpp"
#include "Presentation/SharedElements/Views/BarButton/BarButton.hpp"
#include "Presentation/SharedElements/Views/Style/KitDevice.hpp"
#include "ui/UIAction.hpp"
#include "ui/UIBlurEffect.hpp"
#include "ui/UIButton.hpp"
#include "ui/UIButtonConfiguration.hpp"
#include "ui/UIDevice.hpp"

namespace zova {

namespace {

constexpr ui::CGFloat padSideInset = 80, phoneSideInset = 24;
constexpr ui::CGFloat padTopInset = 48, phoneTitleTop = 20, notchHeight = 44, system26NotchHeight = 54;

// Anything that is not the phone idiom takes the pad values.
bool isPhone() { return ui::UIDevice::current().userInterfaceIdiom() == ui::UIUserInterfaceIdiom::phone; }
ui::CGFloat sideInset() { return isPhone() ? phoneSideInset : padSideInset; }

std::shared_ptr<ui::UILabel> makeLabel(const ui::UIFont& font) {
    auto label = ui::UILabel::make();
    label->setFont(font);
    label->setTextColor(Palette::text());
    label->setNumberOfLines(0);
    // Long text may shrink before it is cut off: at the factor of 0.4 a 25-point title can go down
    // to 10 points.
    label->setAdjustsFontSizeToFitWidth(true);
    label->setMinimumScaleFactor(HeaderView::minimumScaleFactor);
    label->setTranslatesAutoresizingMaskIntoConstraints(false);
    return label;
}

// The title is set as an attributed string, so its font and colour have to travel in these
// attributes as well as on the label.
ui::TextAttributes makeTitleAttributes() {
    ui::NSParagraphStyle paragraph;
    paragraph.lineSpacing = 0;
    paragraph.alignment = ui::NSTextAlignment::natural;
    return {.font = Fonts::bold(HeaderView::titleFontSize),
            .foregroundColor = Palette::text(),
            .paragraphStyle = paragraph};
}

}  // namespace

ui::CGFloat HeaderView::headerTopInset() {
    if (!isPhone()) return padTopInset;
    // The result is negative, -24 or -34, which lifts the title above the safe-area top. With a
    // safe area that starts 44 down, the title lands 20 below the view's top.
    return phoneTitleTop - (KitDevice::isSystem26OrLater() ? system26NotchHeight : notchHeight);
}

HeaderView::HeaderView(Private)
    : titleAttributes_(makeTitleAttributes()),
      titleLabel_(makeLabel(Fonts::bold(titleFontSize))),
      subtitleLabel_(makeLabel(Fonts::regular(subtitleFontSize))) {
    // build() copies these insets into constraint constants, so they must be set before it runs.
    layout_.leftInset = sideInset();
    layout_.rightInset = sideInset();
    // The header trait is added to the traits already present instead of replacing them.
    accessibilityTraits = accessibilityTraits | ui::UIAccessibilityTraits::header;
}

std::shared_ptr<HeaderView> HeaderView::make() {
    auto header = std::make_shared<HeaderView>(Private{});
    header->build();
    return header;
}

void HeaderView::build() {
    addSubview(titleLabel_);
    addSubview(subtitleLabel_);
    // Kept in a member because configure() changes its constant; until then the title sits exactly
    // at the safe-area top.
    titleTop_ = titleLabel_->topAnchor().constraintEqualTo(safeAreaLayoutGuide().topAnchor());
    ui::NSLayoutConstraint::activate({
        titleLabel_->leadingAnchor().constraintEqualTo(leadingAnchor(), layout_.leftInset),
        titleLabel_->trailingAnchor().constraintEqualTo(trailingAnchor(), -layout_.rightInset),
        titleTop_,
        titleLabel_->heightAnchor().constraintGreaterThanOrEqualToConstant(layout_.titleHeight),
    });
    // The header starts collapsed under the title, as no subtitle is known yet.
    remakeSubtitleConstraints(false);
}

const std::shared_ptr<ui::UIVisualEffectView>& HeaderView::blurView() {
    if (!blurView_) {
        blurView_ = ui::UIVisualEffectView::make(
            ui::UIBlurEffect::make(ui::UIBlurEffect::Style::systemThinMaterialDark));
        blurView_->setAlpha(0);
        blurView_->setTranslatesAutoresizingMaskIntoConstraints(false);
    }
    return blurView_;
}

const std::shared_ptr<ui::UIView>& HeaderView::closeButton() {
    if (!closeButton_) closeButton_ = makeCloseButton();
    return closeButton_;
}

std::shared_ptr<ui::UIView> HeaderView::makeCloseButton() {
    // The header owns the button and the button owns its handler, so a strong reference here would
    // keep both alive for good.
    std::weak_ptr<HeaderView> weak = std::static_pointer_cast<HeaderView>(shared_from_this());
    auto tap = [weak] {
        // The handler is looked up at tap time, so one assigned after the button was made takes
        // effect without rebuilding it.
        if (auto header = weak.lock(); header && header->onCloseButtonTap) header->onCloseButtonTap();
    };
    if (KitDevice::isSystem26OrLater()) {
        auto button =
            ui::UIButton::make(ui::UIButtonType::system, ui::UIAction::make([tap](ui::UIAction&) { tap(); }));
        auto configuration = ui::UIButtonConfiguration::clearGlass();
        configuration.image = ui::UIImage::systemName("xmark");
        configuration.baseForegroundColor = Palette::closeButton();
        button->setConfiguration(configuration);
        button->setTranslatesAutoresizingMaskIntoConstraints(false);
        ui::NSLayoutConstraint::activate({button->widthAnchor().constraintEqualToConstant(BarButton::side),
                                          button->heightAnchor().constraintEqualToConstant(BarButton::side)});
        return button;
    }
    auto button = BarButton::make(BarButton::Style::zova, Palette::closeButton());
    // Here the tap arrives through the highlight gesture, which also gets the press scale of 0.8;
    // the glass button above uses its own action instead.
    PressStateAnimatable::addHighlightGesture(
        button, [tap](ui::UIGestureRecognizer&) { tap(); }, closePressScale,
        PressStateAnimatable::highlightDuration);
    button->setTranslatesAutoresizingMaskIntoConstraints(false);
    return button;
}

}  // namespace zova
