#pragma once

#include <memory>
#include <optional>

#include "Presentation/SharedElements/Views/Blur/BlurLayer.hpp"
#include "Presentation/SharedElements/Views/Blur/BlurOptions.hpp"
#include "ui/CADisplayLink.hpp"
#include "ui/CGBlendMode.hpp"
#include "ui/UIImage.hpp"
#include "ui/UIView.hpp"

namespace zova {

// A view that shows a blurred copy of what lies behind it, without the platform's effect
// views: it renders the layer tree behind it (leaving itself and everything in front of it
// out) into a bitmap, box-blurs it a few times, optionally tints it, and shows the result as
// its layer's contents. It blurs once (a cached snapshot, `trackingMode` none) or on every
// display refresh; its radius animates inside view animation blocks. Touches pass through.
class LocalDynamicBlurView : public ui::UIView {
public:
    struct Private {};
    explicit LocalDynamicBlurView(Private, const ui::CGRect& frame);
    ~LocalDynamicBlurView() override;
    static std::shared_ptr<LocalDynamicBlurView> make(const ui::CGRect& frame = {});

    std::shared_ptr<ui::UIView> targetView() const;
    ui::CGRect visibleRect() const;
    ui::CGFloat blurRadius() const { return blurLayer().blurRadius(); }
    void setBlurRadius(ui::CGFloat radius) { blurLayer().setBlurRadius(radius); }
    BlurTrackingMode trackingMode() const { return trackingMode_; }
    void setTrackingMode(BlurTrackingMode mode);
    std::optional<ui::UIColor> blendColor;
    ui::CGBlendMode blendMode = ui::CGBlendMode::plusLighter;
    int iterations = 3;
    BlurRendering rendering = BlurRendering::firstSuperview;
    ui::CGFloat blurRatio() const { return blurRatio_; }
    void setBlurRatio(ui::CGFloat ratio);
    BlurCaptureQuality quality() const { return blurLayer().quality; }
    void setQuality(BlurCaptureQuality quality) { blurLayer().quality = quality; }

    std::optional<ui::UIImage> blurredImage(const ui::UIImage& image) const;
    std::optional<ui::UIImage> snapshot() const;
    const std::optional<ui::UIImage>& staticImage() const { return staticImage_; }
    const std::shared_ptr<ui::CADisplayLink>& displayLink() const { return displayLink_; }

    void reloadBlur();
    void clearBlur();
    void animateLayoutChange();
    void displayLayer();

    void didMoveToSuperview() override;
    void didMoveToWindow() override;

private:
    BlurTrackingMode trackingMode_ = BlurTrackingMode::none;
    ui::CGFloat blurRatio_ = 1;
    std::optional<ui::UIImage> staticImage_;
    std::shared_ptr<ui::CADisplayLink> displayLink_;

    BlurLayer& blurLayer() const { return static_cast<BlurLayer&>(*layer()); }
    void recreateDisplayLink();
    void dropDisplayLink();
    void show(const ui::UIImage& blurred);
};

}  // namespace zova
