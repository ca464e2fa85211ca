#pragma once

#include <memory>

#include "ui/CAShapeLayer.hpp"
#include "ui/UIView.hpp"

namespace zova {

// A small circular progress ring: a faint full circle and, over it, the filled part from the
// top, clockwise. `fill` is the drawn fraction; the fill circle's stroke end shows it.
class CircleLoader : public ui::UIView {
public:
    static constexpr ui::CGFloat kDiameter = 32;
    static constexpr ui::CGFloat kLineWidth = 3;

    CircleLoader();
    static std::shared_ptr<CircleLoader> make() { return std::make_shared<CircleLoader>(); }

    ui::CGFloat fill() const { return fill_; }
    // Clamped to 0…1; also sets the fill circle's stroke end.
    void setFill(ui::CGFloat fill);
    const std::shared_ptr<ui::CAShapeLayer>& fillCircleLayer() const { return fillCircle_; }

    ui::CGSize intrinsicContentSize() const override { return {kDiameter, kDiameter}; }
    void layoutSubviews() override;

private:
    ui::CGFloat fill_ = 0;
    std::shared_ptr<ui::CAShapeLayer> trackCircle_;
    std::shared_ptr<ui::CAShapeLayer> fillCircle_;
};

}  // namespace zova
