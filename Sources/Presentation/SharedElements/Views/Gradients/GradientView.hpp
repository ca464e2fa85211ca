#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "ui/CAGradientLayer.hpp"
#include "ui/UIColor.hpp"
#include "ui/UIView.hpp"

namespace zova {

// A linear (axial) or radial colour gradient over the whole view, drawn by a gradient
// sublayer: down by default, across with `horizontalMode`, corner to corner with
// `diagonalMode`. Screens lay it over images and backgrounds.
class GradientView : public ui::UIView {
public:
    explicit GradientView(const ui::CGRect& frame = {});
    static std::shared_ptr<GradientView> make(const ui::CGRect& frame = {}) {
        return std::make_shared<GradientView>(frame);
    }

    const ui::UIColor& startColor() const { return startColor_; }
    // Either colour shows exactly the two colours (any `colors` list is no longer shown).
    void setStartColor(ui::UIColor color);
    const ui::UIColor& endColor() const { return endColor_; }
    void setEndColor(ui::UIColor color);
    const std::vector<ui::UIColor>& colors() const { return colors_; }
    void setColors(std::vector<ui::UIColor> colors);
    const std::optional<std::vector<double>>& locations() const { return locations_; }
    void setLocations(std::optional<std::vector<double>> locations);
    // These take effect at the next layout.
    bool horizontalMode = false;
    bool diagonalMode = false;
    ui::CAGradientLayerType type = ui::CAGradientLayerType::axial;

    const std::shared_ptr<ui::CAGradientLayer>& gradientLayer() const { return gradientLayer_; }

    // Reuse: no colours, no mask, until colours are set again.
    void prepareForReuse();
    void layoutSubviews() override;
    void traitCollectionDidChange(const ui::UITraitCollection& previous) override;

private:
    ui::UIColor startColor_ = ui::UIColor::white();
    ui::UIColor endColor_ = ui::UIColor::black();
    std::vector<ui::UIColor> colors_;
    std::vector<ui::UIColor> shown_;
    std::optional<std::vector<double>> locations_;
    std::shared_ptr<ui::CAGradientLayer> gradientLayer_;

    void show(std::vector<ui::UIColor> colors);
};

// The start and end points (unit coordinates) of a linear gradient by direction flags.
struct GradientDirection {
    ui::CGPoint start;
    ui::CGPoint end;
    static GradientDirection of(bool horizontalMode, bool diagonalMode);
};

}  // namespace zova
