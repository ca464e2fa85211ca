#include "Presentation/SharedElements/ProgressRings/CircleLoader.hpp"

#include <algorithm>
#include <cmath>

#include "ui/CATransaction.hpp"
#include "ui/UIBezierPath.hpp"
#include "ui/UIColor.hpp"

namespace zova {

CircleLoader::CircleLoader() : trackCircle_(ui::CAShapeLayer::make()), fillCircle_(ui::CAShapeLayer::make()) {
    for (const auto& circle : {trackCircle_, fillCircle_}) {
        circle->setFillColor(std::nullopt);
        circle->setLineWidth(kLineWidth);
        layer()->addSublayer(circle);
    }
    trackCircle_->setStrokeColor(ui::UIColor::white().withAlphaComponent(0.25).cgColor());
    fillCircle_->setStrokeColor(ui::UIColor::white().cgColor());
    fillCircle_->lineCap = ui::CGLineCap::round;
    fillCircle_->setStrokeEnd(0);
}

void CircleLoader::setFill(ui::CGFloat fill) {
    fill_ = std::clamp<ui::CGFloat>(fill, 0, 1);
    fillCircle_->setStrokeEnd(fill_);
}

void CircleLoader::layoutSubviews() {
    UIView::layoutSubviews();
    const auto area = bounds();
    const ui::CGFloat radius =
        std::max<ui::CGFloat>(0, std::min(area.size.width, area.size.height) / 2 - kLineWidth / 2);
    const auto circle = ui::UIBezierPath::arc({area.size.width / 2, area.size.height / 2}, radius, -M_PI / 2,
                                              3 * M_PI / 2, true);
    ui::CATransaction::begin();
    ui::CATransaction::setDisableActions(true);
    for (const auto& ring : {trackCircle_, fillCircle_}) {
        ring->setFrame(area);
        ring->setPath(circle.cgPath());
    }
    ui::CATransaction::commit();
}

}  // namespace zova
