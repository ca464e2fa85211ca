/*
 * Draws a fixed-size ring from three shape layers: a track, a fill arc over it and a stop square.
 * The constructor sets colours and stacking, layoutSubviews supplies the paths, and setFill then
 * only moves the fill arc's stroke end, so progress changes need no new layout.
 */
#include "Presentation/SharedElements/ProgressRings/CircleLoader.hpp"

#include <numbers>

#include "Core/Theme/Palette.hpp"
#include "ui/CATransaction.hpp"
#include "ui/UIBezierPath.hpp"

namespace zova {

namespace {

constexpr ui::CGFloat kStopFraction = 1.0 / 3;

}  // namespace

CircleLoader::CircleLoader(const ui::CGRect& frame)
    : UIView(frame),
      unfillColor_(Palette::fixed(Palette::imagePlaceholder())),
      circleLayer_(ui::CAShapeLayer::make()),
      fillCircleLayer_(ui::CAShapeLayer::make()),
      stopLayer_(ui::CAShapeLayer::make()) {
    circleLayer_->setStrokeColor(unfillColor_.cgColor());
    fillCircleLayer_->setStrokeColor(fillColor_.cgColor());
    fillCircleLayer_->setOpacity(1);
    fillCircleLayer_->lineCap = ui::CGLineCap::round;
    fillCircleLayer_->setStrokeEnd(fill_);
    // Without a fill colour only the stroke shows; a shape layer otherwise fills its path with
    // black.
    for (const auto& ring : {circleLayer_, fillCircleLayer_}) {
        ring->setFillColor(std::nullopt);
        ring->setLineWidth(lineWidth_);
    }
    stopLayer_->setFillColor(fillColor_.cgColor());
    layer()->addSublayer(stopLayer_);
    layer()->addSublayer(circleLayer_);
    layer()->addSublayer(fillCircleLayer_);
}

// The value is passed on unclamped. Disabling actions matters because a standalone layer animates
// property changes implicitly, which would make the ring lag behind.
void CircleLoader::setFill(ui::CGFloat fill) {
    fill_ = fill;
    ui::CATransaction::begin();
    ui::CATransaction::setDisableActions(true);
    fillCircleLayer_->setStrokeEnd(fill_);
    ui::CATransaction::commit();
}

void CircleLoader::layoutSubviews() {
    UIView::layoutSubviews();
    const auto area = bounds();
    const ui::CGRect ring{{(area.size.width - kDiameter) / 2, (area.size.height - kDiameter) / 2},
                          {kDiameter, kDiameter}};
    const ui::CGFloat stopSide = kDiameter * kStopFraction;
    const ui::CGRect stop{{(area.size.width - stopSide) / 2, (area.size.height - stopSide) / 2},
                          {stopSide, stopSide}};
    constexpr double pi = std::numbers::pi;
    // The stroke straddles its path, so the radius is (22 - 2) / 2 = 10 and the outer edge lands
    // exactly on the 22-point frame. Angles run from -pi/2, the top, through one full turn.
    const auto circle = ui::UIBezierPath::arc({kDiameter / 2, kDiameter / 2}, (kDiameter - lineWidth_) / 2,
                                              -pi / 2, 3 * pi / 2, true);
    ui::CATransaction::begin();
    ui::CATransaction::setDisableActions(true);
    for (const auto& layer : {circleLayer_, fillCircleLayer_}) {
        layer->setFrame(ring);
        layer->setPath(circle.cgPath());
    }
    stopLayer_->setFrame(stop);
    stopLayer_->setPath(
        ui::UIBezierPath::roundedRect({{0, 0}, {stopSide, stopSide}}, kStopCornerRadius).cgPath());
    ui::CATransaction::commit();
}

}  // namespace zova
