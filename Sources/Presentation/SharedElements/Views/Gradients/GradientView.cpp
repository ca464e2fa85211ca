/*
 * Feeds one gradient sublayer from either a start and end pair or a list of colours. Whichever was
 * set last is kept in shown_, so a trait change can resolve the same colours again. Shape and
 * direction wait for layoutSubviews().
 */
#include "Presentation/SharedElements/Views/Gradients/GradientView.hpp"

#include "ui/CATransaction.hpp"

namespace zova {

// With y growing downwards, diagonal alone runs from top left to bottom right, and both flags
// together run from top right (1, 0) to bottom left (0, 1).
GradientDirection GradientDirection::of(bool horizontalMode, bool diagonalMode) {
    if (horizontalMode)
        return diagonalMode ? GradientDirection{{1, 0}, {0, 1}} : GradientDirection{{0, 0.5}, {1, 0.5}};
    return diagonalMode ? GradientDirection{{0, 0}, {1, 1}} : GradientDirection{{0.5, 0}, {0.5, 1}};
}

GradientView::GradientView(const ui::CGRect& frame)
    : UIView(frame), gradientLayer_(std::make_shared<ui::CAGradientLayer>()) {
    show({startColor_, endColor_});
    layer()->addSublayer(gradientLayer_);
}

void GradientView::show(std::vector<ui::UIColor> colors) {
    shown_ = std::move(colors);
    std::vector<ui::CGColor> resolved;
    resolved.reserve(shown_.size());
    for (const auto& color : shown_) resolved.push_back(color.resolvedColor(traitCollection()).cgColor());
    gradientLayer_->setColors(std::move(resolved));
}

void GradientView::setStartColor(ui::UIColor color) {
    startColor_ = std::move(color);
    show({startColor_, endColor_});
}

void GradientView::setEndColor(ui::UIColor color) {
    endColor_ = std::move(color);
    show({startColor_, endColor_});
}

void GradientView::setColors(std::vector<ui::UIColor> colors) {
    colors_ = std::move(colors);
    show(colors_);
}

void GradientView::setLocations(std::optional<std::vector<double>> locations) {
    locations_ = std::move(locations);
    gradientLayer_->setLocations(locations_ ? std::vector<ui::CGFloat>(locations_->begin(), locations_->end())
                                            : std::vector<ui::CGFloat>{});
}

void GradientView::prepareForReuse() {
    // Clears only what is shown: the stored pair, list and locations remain, so setting just one
    // of the two colours brings both back.
    show({});
    setMask(nullptr);
}

void GradientView::layoutSubviews() {
    UIView::layoutSubviews();
    gradientLayer_->type = type;
    if (type == ui::CAGradientLayerType::radial) {
        // The centre and the far corner give radii of half the width and half the height, so the
        // ellipse touches the edges; the direction flags play no part.
        gradientLayer_->setStartPoint({0.5, 0.5});
        gradientLayer_->setEndPoint({1, 1});
    } else {
        const auto direction = GradientDirection::of(horizontalMode, diagonalMode);
        gradientLayer_->setStartPoint(direction.start);
        gradientLayer_->setEndPoint(direction.end);
    }
    ui::CATransaction::begin();
    ui::CATransaction::setDisableActions(true);
    gradientLayer_->setFrame(bounds());
    ui::CATransaction::commit();
}

void GradientView::traitCollectionDidChange(const ui::UITraitCollection& previous) {
    UIView::traitCollectionDidChange(previous);
    // show() takes its list by value, so it receives a copy and can assign to shown_ without
    // disturbing its source.
    show(shown_);
}

}  // namespace zova
