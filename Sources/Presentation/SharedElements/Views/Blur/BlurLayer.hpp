#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "Presentation/SharedElements/Views/Blur/BlurOptions.hpp"
#include "ui/CALayer.hpp"

namespace zova {

// The backing layer of a live blur: its blur radius is an animatable layer property (inside a
// view animation block it animates with the block's timing), and "blurLayout" drives a redraw
// on every frame of an animated layout change. Changes of either ask for redisplay; the
// display itself is the owner's (`onDisplay`).
class BlurLayer : public ui::CALayer {
public:
    static constexpr const char* blurRadiusKey = "blurRadius";
    static constexpr const char* blurLayoutKey = "blurLayout";

    BlurLayer() = default;
    BlurLayer(const BlurLayer& other);
    BlurLayer& operator=(const BlurLayer&) = delete;
    static std::shared_ptr<BlurLayer> make() { return std::make_shared<BlurLayer>(); }

    ui::CGFloat blurRadius() const;
    void setBlurRadius(ui::CGFloat radius);
    void setBlurLayout(ui::CGFloat value);
    // The radius at the start of a running radius animation.
    std::optional<ui::CGFloat> fromBlurRadius;
    BlurCaptureQuality quality = BlurCaptureQuality::medium;
    // The radius to draw with now: the presentation's while animating, else the start of a
    // pending animation, else the model's.
    ui::CGFloat drawingRadius() const;

    std::function<void(BlurLayer&)> onDisplay;

    std::shared_ptr<ui::CALayer> copyLayer() const override;
    bool needsDisplayForKey(std::string_view key) const override;
    std::shared_ptr<ui::CAAnimation> action(std::string_view key) override;
    void display() override;

private:
    ui::CGFloat shownBeforeChange_ = 0;
};

}  // namespace zova
