#pragma once

#include <memory>

#include "ui/CAGradientLayer.hpp"
#include "ui/UIColor.hpp"
#include "ui/UIView.hpp"

namespace zova {

// A two-colour linear gradient over the whole view, for controls: down by default, across
// with `horizontalMode`, corner to corner with `diagonalMode`. Colours apply at once, the
// direction at the next layout; the gradient follows size changes without animating.
class ControlGradientView : public ui::UIView {
public:
    explicit ControlGradientView(const ui::CGRect& frame = {});
    static std::shared_ptr<ControlGradientView> make(const ui::CGRect& frame = {}) {
        return std::make_shared<ControlGradientView>(frame);
    }

    const ui::UIColor& startColor() const { return startColor_; }
    void setStartColor(ui::UIColor color);
    const ui::UIColor& endColor() const { return endColor_; }
    void setEndColor(ui::UIColor color);
    bool horizontalMode = false;
    bool diagonalMode = false;
    const std::shared_ptr<ui::CAGradientLayer>& gradientLayer() const { return gradientLayer_; }

    void layoutSubviews() override;

private:
    ui::UIColor startColor_ = ui::UIColor::white();
    ui::UIColor endColor_ = ui::UIColor::black();
    std::shared_ptr<ui::CAGradientLayer> gradientLayer_;

    void applyColors();
};

}  // namespace zova
