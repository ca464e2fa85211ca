#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/CAAnimation.hpp"
#include "ui/CAAnimationValue.hpp"
#include "ui/CACornerMask.hpp"
#include "ui/CALayerContentsGravity.hpp"
#include "ui/CALayerCornerCurve.hpp"
#include "ui/CALayerDelegate.hpp"
#include "ui/CATransform3D.hpp"
#include "ui/CGAffineTransform.hpp"
#include "ui/CGColor.hpp"
#include "ui/CGImage.hpp"
#include "ui/CGPath.hpp"
#include "ui/CGRect.hpp"

namespace ui {

class CGContext;
class CATransition;
class UIImage;
struct LayerAnimationEntry;
struct LayerRenderCache;

// A node of the layer tree: geometry (bounds, position at the anchor point, transforms), look
// (background, corners, border, shadow, opacity, contents) and sublayers, drawn by
// `render(in:)`. Property changes of a layer in a tree run implicit animations (a view's
// backing layer asks its view, which gives none outside an animation block); animations
// added by key are evaluated against the shared clock, so `presentation()` is the layer as
// it looks now. Main thread only; always held by `std::shared_ptr`.
class CALayer : public std::enable_shared_from_this<CALayer> {
public:
    CALayer();
    // init(layer:): the model properties of `other`, without its tree, delegate or animations.
    CALayer(const CALayer& other);
    virtual ~CALayer();
    CALayer& operator=(const CALayer&) = delete;

    static std::shared_ptr<CALayer> make() { return std::make_shared<CALayer>(); }

    // init(layer:): a copy of the model properties, without sublayers or animations.
    virtual std::shared_ptr<CALayer> copyLayer() const;

    // Geometry. The frame is derived from bounds, position, anchor point and transform.
    CGRect bounds() const { return bounds_; }
    void setBounds(const CGRect& bounds);
    CGPoint position() const { return position_; }
    void setPosition(CGPoint position);
    CGPoint anchorPoint() const { return anchorPoint_; }
    void setAnchorPoint(CGPoint anchorPoint);
    CGFloat zPosition() const { return zPosition_; }
    void setZPosition(CGFloat z);
    CATransform3D transform() const { return transform_; }
    void setTransform(const CATransform3D& transform);
    CGAffineTransform affineTransform() const { return CATransform3DGetAffineTransform(transform_); }
    void setAffineTransform(const CGAffineTransform& transform);
    CATransform3D sublayerTransform() const { return sublayerTransform_; }
    void setSublayerTransform(const CATransform3D& transform);
    CGRect frame() const;
    void setFrame(const CGRect& frame);

    // Look.
    float opacity() const { return opacity_; }
    void setOpacity(float opacity);
    bool isHidden() const { return hidden_; }
    void setHidden(bool hidden);
    const std::optional<CGColor>& backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(std::optional<CGColor> color);
    CGFloat cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(CGFloat radius);
    CACornerMask maskedCorners() const { return maskedCorners_; }
    void setMaskedCorners(CACornerMask corners);
    CALayerCornerCurve cornerCurve() const { return cornerCurve_; }
    void setCornerCurve(CALayerCornerCurve curve);
    bool masksToBounds() const { return masksToBounds_; }
    void setMasksToBounds(bool masks);
    const std::shared_ptr<CALayer>& mask() const { return mask_; }
    void setMask(std::shared_ptr<CALayer> mask);
    CGFloat borderWidth() const { return borderWidth_; }
    void setBorderWidth(CGFloat width);
    const std::optional<CGColor>& borderColor() const { return borderColor_; }
    void setBorderColor(std::optional<CGColor> color);
    const std::optional<CGColor>& shadowColor() const { return shadowColor_; }
    void setShadowColor(std::optional<CGColor> color);
    float shadowOpacity() const { return shadowOpacity_; }
    void setShadowOpacity(float opacity);
    CGFloat shadowRadius() const { return shadowRadius_; }
    void setShadowRadius(CGFloat radius);
    CGSize shadowOffset() const { return shadowOffset_; }
    void setShadowOffset(CGSize offset);
    const std::optional<CGPath>& shadowPath() const { return shadowPath_; }
    void setShadowPath(std::optional<CGPath> path);

    // Contents: an image drawn into the bounds by gravity, from the part `contentsRect`
    // (unit coordinates) of it; `contentsScale` is the pixels per point of drawn contents.
    const std::optional<CGImage>& contents() const { return contents_; }
    void setContents(std::optional<CGImage> image);
    void setContents(const UIImage& image);
    CALayerContentsGravity contentsGravity() const { return contentsGravity_; }
    void setContentsGravity(CALayerContentsGravity gravity);
    CGRect contentsRect() const { return contentsRect_; }
    void setContentsRect(const CGRect& rect);
    CGFloat contentsScale() const { return contentsScale_; }
    void setContentsScale(CGFloat scale);

    // How contents are sampled when drawn larger or smaller than their pixels.
    enum class ContentsFilter { linear, nearest, trilinear };
    ContentsFilter magnificationFilter = ContentsFilter::linear;
    ContentsFilter minificationFilter = ContentsFilter::linear;
    float minificationFilterBias = 0;

    // Flags kept for callers; drawing here does not depend on them beyond what they say.
    bool isOpaque = false;
    bool allowsGroupOpacity = true;
    bool isDoubleSided = true;
    bool shouldRasterize = false;
    CGFloat rasterizationScale = 1;
    bool allowsEdgeAntialiasing = false;
    bool needsDisplayOnBoundsChange = false;
    std::string name;

    // The tree. A layer has one superlayer; adding it elsewhere moves it.
    std::shared_ptr<CALayer> superlayer() const { return superlayer_.lock(); }
    const std::vector<std::shared_ptr<CALayer>>& sublayers() const { return sublayers_; }
    void addSublayer(const std::shared_ptr<CALayer>& layer);
    void insertSublayer(const std::shared_ptr<CALayer>& layer, std::size_t index);
    void insertSublayer(const std::shared_ptr<CALayer>& layer, const std::shared_ptr<CALayer>& below,
                        bool above);
    void replaceSublayer(const std::shared_ptr<CALayer>& old, const std::shared_ptr<CALayer>& replacement);
    void setSublayers(const std::vector<std::shared_ptr<CALayer>>& layers);
    void removeFromSuperlayer();

    // The delegate is not owned (a view's backing layer points at its view's adapter).
    std::shared_ptr<CALayerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<CALayerDelegate> delegate) { delegate_ = std::move(delegate); }

    // Display: `display()` fills the contents, by default by asking the delegate or drawing
    // `draw(in:)` into a bitmap of the bounds at the contents scale.
    void setNeedsDisplay();
    bool needsDisplay() const { return needsDisplay_; }
    void displayIfNeeded();
    virtual void display();
    virtual void draw(CGContext& context);
    // needsDisplay(forKey:): whether a change of `key` redraws the contents (custom
    // animatable properties say yes).
    virtual bool needsDisplayForKey(std::string_view key) const;

    // Layout of sublayers: `layoutSublayers` runs from `layoutIfNeeded` (the delegate's first).
    void setNeedsLayout();
    bool needsLayout() const { return needsLayout_; }
    void layoutIfNeeded();
    virtual void layoutSublayers();

    // Actions run for property changes of a layer in a tree: the delegate's answer, then
    // `actions`, then `defaultAction(forKey:)`. A null entry in `actions` means none.
    std::map<std::string, std::shared_ptr<CAAnimation>, std::less<>> actions;
    virtual std::shared_ptr<CAAnimation> action(std::string_view key);
    static std::shared_ptr<CAAnimation> defaultAction(std::string_view key);

    // Animations by key (an empty key: unnamed). Adding copies the animation; one under the
    // same key is replaced (and told it did not finish).
    void add(const std::shared_ptr<CAAnimation>& animation, const std::string& key);
    void removeAnimation(const std::string& key);
    void removeAllAnimations();
    std::vector<std::string> animationKeys() const;
    // The stored copy, for reading.
    std::shared_ptr<const CAAnimation> animation(const std::string& key) const;
    bool hasAnimations() const { return !animations_.empty(); }

    // Media timing of the layer itself (pausing a layer: speed 0 and a time offset).
    double beginTime() const { return beginTime_; }
    void setBeginTime(double time);
    double speed() const { return speed_; }
    void setSpeed(double speed);
    double timeOffset() const { return timeOffset_; }
    void setTimeOffset(double offset);
    // Converts a time in `layer`'s time space (nullptr: the clock's media time) to this one's.
    double convertTime(double time, const CALayer* layer) const;
    // The layer's own time now.
    double localTime() const;

    // The layer as it looks now, with its animations applied: a copy (init(layer:)) whose
    // `modelLayer()` is this one. A presentation copy runs no actions.
    std::shared_ptr<CALayer> presentation() const;
    std::shared_ptr<CALayer> modelLayer() const;
    bool isPresentation() const { return isPresentation_; }

    // Key-value access by key path ("position.x", "transform.scale", "bounds.size" …).
    // Unknown keys are stored as custom properties and animate like the rest.
    // Virtual so a layer can route key paths of its own ("overlay.opacity" to a sublayer).
    virtual std::optional<CAAnimationValue> value(std::string_view keyPath) const;
    virtual void setValue(const CAAnimationValue& value, std::string_view keyPath);

    // Geometry between layers of one tree (nullptr: the root's space).
    CGPoint convert(CGPoint point, const CALayer* from) const;
    CGPoint convertTo(CGPoint point, const CALayer* to) const;
    CGRect convert(const CGRect& rect, const CALayer* from) const;
    CGRect convertTo(const CGRect& rect, const CALayer* to) const;
    // The transform from this layer's coordinates to its superlayer's (a flattened 3-D one).
    CATransform3D transformToSuperlayer() const;
    bool contains(CGPoint point) const;
    // The deepest visible layer containing `point` (in the superlayer's coordinates).
    std::shared_ptr<CALayer> hitTest(CGPoint point);

    // Draws the layer and its sublayers as they look now into `context` at its current
    // transform (in the layer's superlayer coordinates).
    void render(CGContext& context);

    // Whether drawing the layer now (`render`) leaves every pixel of `rect` (in the context's
    // current space) fully opaque, as far as can be told: what lies under it there is hidden.
    bool rendersOpaquely(const CGRect& rect, const CGContext& context) const;

    // Draws what a layer class paints itself (shapes, gradients, text) in bounds coordinates;
    // runs after the background and contents, before the sublayers.
    virtual void drawOwnContent(CGContext& /*context*/) const {}

    // Counts every change that can alter what the tree draws, so a host redraws only when
    // it moved (animations in flight count each frame).
    static std::uint64_t changeCount();
    static void noteChange();

    // Fingerprints for caches of rendered pixels: equal fingerprints mean the same pixels.
    // `ownContentFingerprint` covers what this layer paints of itself in its own space, its
    // mask included (not its position or opacity, which only move or fade the result);
    // `contentFingerprint` adds its sublayers with their positions and opacities. Both are 0
    // when they cannot tell: something in them animates or waits to redraw.
    std::uint64_t ownContentFingerprint() const;
    std::uint64_t contentFingerprint() const;

protected:
    // Stores a property: nothing when unchanged; otherwise marks the change and, for a layer
    // in a tree, runs the action for `key` from the old value.
    template <typename T>
    void setProperty(T& field, T value, std::string_view key);
    void didChange(std::string_view key, const CAAnimationValue& oldValue);
    // What is on screen for `key`: the presentation value while an animation runs under it.
    CAAnimationValue shownValue(std::string_view key) const;

    // Subclasses extend key-value access for their own animatable properties.
    virtual std::optional<CAAnimationValue> ownValue(std::string_view key) const;
    virtual bool setOwnValue(const CAAnimationValue& value, std::string_view key);

private:
    friend class LayerAnimationEngine;
    friend class LayerRenderer;
    friend class LayerPainter;
    friend class LayerOcclusion;

    CGRect bounds_;
    CGPoint position_;
    CGPoint anchorPoint_{0.5, 0.5};
    CGFloat zPosition_ = 0;
    CATransform3D transform_;
    CATransform3D sublayerTransform_;
    float opacity_ = 1;
    bool hidden_ = false;
    std::optional<CGColor> backgroundColor_;
    CGFloat cornerRadius_ = 0;
    CACornerMask maskedCorners_ = CACornerMask::all;
    CALayerCornerCurve cornerCurve_ = CALayerCornerCurve::circular;
    bool masksToBounds_ = false;
    std::shared_ptr<CALayer> mask_;
    CGFloat borderWidth_ = 0;
    std::optional<CGColor> borderColor_ = CGColor::black();
    std::optional<CGColor> shadowColor_ = CGColor::black();
    float shadowOpacity_ = 0;
    CGFloat shadowRadius_ = 3;
    CGSize shadowOffset_{0, -3};
    std::optional<CGPath> shadowPath_;
    std::optional<CGImage> contents_;
    CALayerContentsGravity contentsGravity_ = CALayerContentsGravity::resize;
    CGRect contentsRect_{0, 0, 1, 1};
    CGFloat contentsScale_ = 1;
    std::map<std::string, CAAnimationValue, std::less<>> customValues_;

    double beginTime_ = 0;
    double speed_ = 1;
    double timeOffset_ = 0;

    std::weak_ptr<CALayer> superlayer_;
    std::vector<std::shared_ptr<CALayer>> sublayers_;
    std::weak_ptr<CALayerDelegate> delegate_;
    std::vector<std::shared_ptr<LayerAnimationEntry>> animations_;
    std::weak_ptr<const CALayer> model_;
    bool isPresentation_ = false;
    // What the renderer keeps between frames (blurred shadows), and a stamp renewed by each
    // of this layer's own changes that can alter what it paints in its own space (not its
    // position or opacity, which only move or fade the result). Stamps are unique across
    // layers, so a fingerprint never mistakes one layer for another.
    std::shared_ptr<LayerRenderCache> renderCache_;
    std::uint64_t version_;
    void touch();
    // `media` (the clock's time) in this layer's time: every layer from the root down shifts
    // and scales its superlayer's time.
    double timeFromMedia(double media) const;
    bool needsDisplay_ = false;
    bool needsLayout_ = false;

    void attach(const std::shared_ptr<CALayer>& layer, std::size_t index);
    void detachFromSuperlayer();
    void runAction(std::string_view key, const CAAnimationValue& oldValue);
    void finishEntry(std::size_t index, bool finished);
    std::optional<CAAnimationValue> propertyValue(std::string_view key) const;
    bool setPropertyValue(const CAAnimationValue& value, std::string_view key);
};

template <typename T>
void CALayer::setProperty(T& field, T value, std::string_view key) {
    if (field == value) return;
    if (isPresentation_) {
        field = std::move(value);
        return;
    }
    CAAnimationValue old = shownValue(key);
    field = std::move(value);
    didChange(key, old);
}

}  // namespace ui
