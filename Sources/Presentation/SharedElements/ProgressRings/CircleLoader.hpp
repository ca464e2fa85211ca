#pragma once

#include <memory>

#include "ui/CAShapeLayer.hpp"
#include "ui/UIColor.hpp"
#include "ui/UIView.hpp"

namespace zova {

// A small download ring: a faint track circle, the filled part growing clockwise from the top
// and a small square "stop" mark in the middle. The ring is always `kDiameter` across, centred
// in the view's bounds (a smaller view lets it overflow). Colours and line width are read
// when the layers are made.
class CircleLoader : public ui::UIView {
public:
    static constexpr ui::CGFloat kDiameter = 22;
    static constexpr ui::CGFloat kStopCornerRadius = 1;

    explicit CircleLoader(const ui::CGRect& frame = {});
    static std::shared_ptr<CircleLoader> make(const ui::CGRect& frame = {}) {
        return std::make_shared<CircleLoader>(frame);
    }

    ui::CGFloat fill() const { return fill_; }
    // The fill ring's stroke end becomes `fill` at once, without animation.
    void setFill(ui::CGFloat fill);

    const std::shared_ptr<ui::CAShapeLayer>& circleLayer() const { return circleLayer_; }
    const std::shared_ptr<ui::CAShapeLayer>& fillCircleLayer() const { return fillCircleLayer_; }
    const std::shared_ptr<ui::CAShapeLayer>& stopLayer() const { return stopLayer_; }

    ui::CGSize intrinsicContentSize() const override { return {kDiameter, kDiameter}; }
    void layoutSubviews() override;

private:
    ui::CGFloat fill_ = 0;
    ui::UIColor fillColor_ = ui::UIColor::white();
    ui::UIColor unfillColor_;
    ui::CGFloat lineWidth_ = 2;
    std::shared_ptr<ui::CAShapeLayer> circleLayer_;
    std::shared_ptr<ui::CAShapeLayer> fillCircleLayer_;
    std::shared_ptr<ui::CAShapeLayer> stopLayer_;
};

}  // namespace zova
