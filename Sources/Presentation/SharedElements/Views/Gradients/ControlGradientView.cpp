/*
 * Draws two colours through one gradient sublayer. The colour setters rebuild the layer's pair
 * straight away, while layoutSubviews() works out the direction and fits the layer to the bounds.
 */
#include "Presentation/SharedElements/Views/Gradients/ControlGradientView.hpp"

#include "Presentation/SharedElements/Views/Gradients/GradientView.hpp"
#include "ui/CATransaction.hpp"

namespace zova {

ControlGradientView::ControlGradientView(const ui::CGRect& frame)
    : UIView(frame), gradientLayer_(std::make_shared<ui::CAGradientLayer>()) {
    applyColors();
    layer()->addSublayer(gradientLayer_);
}

void ControlGradientView::applyColors() {
    // A CGColor no longer adapts once resolved, so both are resolved again from the stored colours
    // with the current traits.
    gradientLayer_->setColors({startColor_.resolvedColor(traitCollection()).cgColor(),
                               endColor_.resolvedColor(traitCollection()).cgColor()});
}

void ControlGradientView::setStartColor(ui::UIColor color) {
    startColor_ = std::move(color);
    applyColors();
}

void ControlGradientView::setEndColor(ui::UIColor color) {
    endColor_ = std::move(color);
    applyColors();
}

void ControlGradientView::layoutSubviews() {
    UIView::layoutSubviews();
    const auto direction = GradientDirection::of(horizontalMode, diagonalMode);
    gradientLayer_->setStartPoint(direction.start);
    gradientLayer_->setEndPoint(direction.end);
    ui::CATransaction::begin();
    // A standalone sublayer animates frame changes implicitly, which would make it lag behind the
    // view.
    ui::CATransaction::setDisableActions(true);
    gradientLayer_->setFrame(bounds());
    ui::CATransaction::commit();
}

}  // namespace zova
