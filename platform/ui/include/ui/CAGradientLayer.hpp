#pragma once

#include <vector>

#include "ui/CALayer.hpp"

namespace ui {

enum class CAGradientLayerType { axial, radial, conic };

// A layer filled with a gradient over its bounds. Points are in unit coordinates of the
// bounds; an axial gradient runs from start to end point, a radial one is centred on the
// start point and reaches the end point (an ellipse when the offsets differ per axis).
// Without locations the colours spread evenly.
class CAGradientLayer : public CALayer {
public:
    CAGradientLayer() = default;
    CAGradientLayer(const CAGradientLayer&) = default;
    static std::shared_ptr<CAGradientLayer> make() { return std::make_shared<CAGradientLayer>(); }
    std::shared_ptr<CALayer> copyLayer() const override { return std::make_shared<CAGradientLayer>(*this); }

    const std::vector<CGColor>& colors() const { return colors_; }
    void setColors(std::vector<CGColor> colors) { setProperty(colors_, std::move(colors), "colors"); }
    const std::vector<CGFloat>& locations() const { return locations_; }
    void setLocations(std::vector<CGFloat> locations) {
        setProperty(locations_, std::move(locations), "locations");
    }
    CGPoint startPoint() const { return startPoint_; }
    void setStartPoint(CGPoint point) { setProperty(startPoint_, point, "startPoint"); }
    CGPoint endPoint() const { return endPoint_; }
    void setEndPoint(CGPoint point) { setProperty(endPoint_, point, "endPoint"); }
    CAGradientLayerType type = CAGradientLayerType::axial;

    void drawOwnContent(CGContext& context) const override;

protected:
    std::optional<CAAnimationValue> ownValue(std::string_view key) const override;
    bool setOwnValue(const CAAnimationValue& value, std::string_view key) override;

private:
    std::vector<CGColor> colors_;
    std::vector<CGFloat> locations_;
    CGPoint startPoint_{0.5, 0};
    CGPoint endPoint_{0.5, 1};
};

}  // namespace ui
