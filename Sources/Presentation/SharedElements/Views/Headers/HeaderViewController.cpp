/*
 * Stacks a title over a subtitle and pins the stack to the edges of a controller's view, with side
 * insets that depend on the device. The labels are created on first access and kept, so an
 * embedding screen can set their texts before or after the view loads; viewDidLoad() then places
 * those same labels.
 */
#include "Presentation/SharedElements/Views/Headers/HeaderViewController.hpp"

#include "Core/Theme/Fonts.hpp"
#include "Core/Theme/Palette.hpp"
#include "Presentation/SharedElements/Views/Style/KitDevice.hpp"
#include "ui/UIStackView.hpp"

namespace zova {

const std::shared_ptr<ui::UILabel>& HeaderViewController::titleLabel() {
    if (!titleLabel_) {
        titleLabel_ = ui::UILabel::make();
        titleLabel_->setFont(
            Fonts::bold(KitDevice::isSmallPhone() ? smallPhoneTitleFontSize : titleFontSize));
        titleLabel_->setNumberOfLines(2);
        titleLabel_->setTextColor(Palette::text());
    }
    return titleLabel_;
}

const std::shared_ptr<ui::UILabel>& HeaderViewController::subtitleLabel() {
    if (!subtitleLabel_) {
        subtitleLabel_ = ui::UILabel::make();
        subtitleLabel_->setFont(Fonts::regular(subtitleFontSize));
        subtitleLabel_->setTextColor(Palette::text());
        subtitleLabel_->setNumberOfLines(0);
        subtitleLabel_->setAdjustsFontSizeToFitWidth(true);
        // Lets the 17-point text shrink to 8.5 points at the smallest.
        subtitleLabel_->setMinimumScaleFactor(subtitleMinimumScale);
    }
    return subtitleLabel_;
}

void HeaderViewController::viewDidLoad() {
    ZovaStyledViewController::viewDidLoad();
    // A clear background lets the embedding screen show through.
    view()->setBackgroundColor(ui::UIColor::clear());
    auto stack = ui::UIStackView::make({titleLabel(), subtitleLabel()});
    stack->setAxis(ui::NSLayoutConstraintAxis::vertical);
    stack->setSpacing(spacing);
    stack->setTranslatesAutoresizingMaskIntoConstraints(false);
    view()->addSubview(stack);
    const ui::CGFloat inset = KitDevice::isPad() ? padInset : phoneInset;
    ui::NSLayoutConstraint::activate({
        stack->topAnchor().constraintEqualTo(view()->topAnchor()),
        stack->leadingAnchor().constraintEqualTo(view()->leadingAnchor(), inset),
        stack->trailingAnchor().constraintEqualTo(view()->trailingAnchor(), -inset),
        stack->bottomAnchor().constraintEqualTo(view()->bottomAnchor()),
    });
}

}  // namespace zova
