#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/Error.hpp"
#include "ui/CGAffineTransform.hpp"
#include "ui/CGBlendMode.hpp"
#include "ui/CGColor.hpp"
#include "ui/CGFloat.hpp"
#include "ui/CGGradient.hpp"
#include "ui/CGImage.hpp"
#include "ui/CGInterpolationQuality.hpp"
#include "ui/CGPath.hpp"
#include "ui/CGPoint.hpp"
#include "ui/CGRect.hpp"
#include "ui/CGSize.hpp"

namespace ui {

class UIColor;

// The error domain of drawing failures (a bitmap that cannot be made, bad image data …).
inline constexpr const char* kUIGraphicsErrorDomain = "ui.graphics";

// A painting surface over Cairo: a bitmap of premultiplied ARGB pixels (see CGImage) with the
// platform's drawing model — a graphics state stack (transform, colours, line attributes,
// clip, alpha, blend mode, shadow), a current path, fills, strokes, images and gradients.
//
// Coordinates are y-down like the platform's view drawing: (0, 0) is the top-left corner and
// images draw upright. A context made with a scale starts with that scale in its transform,
// so drawing is in points; shadow offsets and blur are in those base points, unaffected by
// later transforms, as the platform does. Move-only; one thread at a time.
class CGContext {
public:
    // A bitmap of `width × height` pixels that owns its (transparent) pixels.
    static std::expected<CGContext, foundation::Error> bitmap(std::size_t width, std::size_t height,
                                                              CGFloat scale = 1);
    // The same, for a large bitmap made again and again at about one size (the rasters of
    // moving layers): its memory, once its image is let go, is kept for the next one and
    // cleared then, instead of fresh memory whose every page faults in as it is first drawn.
    static std::expected<CGContext, foundation::Error> recycledBitmap(std::size_t width, std::size_t height,
                                                                      CGFloat scale);
    // The let-go memory kept for such bitmaps now, in bytes; what nobody takes for ten seconds
    // goes back to the system.
    static std::size_t recycledBytesKept();
    // Lets all of that memory go now (when memory runs short).
    static void releaseRecycledMemory();
    // A bitmap over the caller's buffer (premultiplied ARGB, native 32-bit words, at least
    // `bytesPerRow × height` bytes, which must outlive the context). Drawing writes into it.
    static std::expected<CGContext, foundation::Error> bitmap(std::uint8_t* data, std::size_t width,
                                                              std::size_t height, std::size_t bytesPerRow,
                                                              CGFloat scale = 1);

    CGContext(CGContext&&) noexcept;
    CGContext& operator=(CGContext&&) noexcept;
    ~CGContext();

    std::size_t width() const;
    std::size_t height() const;
    std::size_t bytesPerRow() const;
    CGFloat scale() const;
    // The pixels, current after every drawing call.
    std::uint8_t* data();
    // A copy of the pixels as an image; nothing only when memory runs out.
    std::optional<CGImage> makeImage() const;
    // The pixels as an image without copying them, when the context owns them (made by
    // `bitmap(width, height, scale)`); otherwise a copy. The context is spent: only its
    // destruction may follow.
    std::optional<CGImage> takeImage() &&;

    // Graphics state. `GState` restores on destruction: `auto saved = context.savedGState();`
    void saveGState();
    void restoreGState();
    class [[nodiscard]] GState {
    public:
        explicit GState(CGContext& context) : context_(&context) { context_->saveGState(); }
        ~GState() {
            if (context_) context_->restoreGState();
        }
        GState(GState&& other) noexcept : context_(other.context_) { other.context_ = nullptr; }
        GState(const GState&) = delete;
        GState& operator=(const GState&) = delete;
        GState& operator=(GState&&) = delete;

    private:
        CGContext* context_;
    };
    GState savedGState() { return GState(*this); }

    // Transform (prepended to the current one, as the platform does).
    void translateBy(CGFloat x, CGFloat y);
    void scaleBy(CGFloat sx, CGFloat sy);
    void rotate(CGFloat radians);
    void concatenate(const CGAffineTransform& transform);
    // User space to pixels, including the base scale.
    CGAffineTransform ctm() const;

    // Attributes. UIColor overloads resolve against the current trait collection.
    void setFillColor(const CGColor& color);
    void setFillColor(const UIColor& color);
    void setStrokeColor(const CGColor& color);
    void setStrokeColor(const UIColor& color);
    void setLineWidth(CGFloat width);
    void setLineCap(CGLineCap cap);
    void setLineJoin(CGLineJoin join);
    void setMiterLimit(CGFloat limit);
    // An empty pattern turns dashing off.
    void setLineDash(CGFloat phase, const std::vector<CGFloat>& lengths);
    // Multiplies everything painted afterwards (0…1).
    void setAlpha(CGFloat alpha);
    void setBlendMode(CGBlendMode mode);
    // A shadow under everything painted afterwards; `blur` is the Gaussian blur's extent in base
    // points (σ = blur / 2), drawn with three box-blur passes. A clear colour turns it off.
    void setShadow(CGSize offset, CGFloat blur, const CGColor& color = {0, 0, 0, 1.0 / 3});
    // Whether an opaque colour painted now replaces the pixels below it exactly: full alpha, no
    // mask and the normal blend mode (what lies wholly under such paint need not be drawn).
    bool paintsOpaquePixelsExactly() const;
    void setInterpolationQuality(CGInterpolationQuality quality);
    CGInterpolationQuality interpolationQuality() const;
    void setShouldAntialias(bool antialias);

    // The current path, in user space at the time each element is added.
    void beginPath();
    void move(CGPoint to);
    void addLine(CGPoint to);
    void addQuadCurve(CGPoint to, CGPoint control);
    void addCurve(CGPoint to, CGPoint control1, CGPoint control2);
    // Angles and `clockwise` as in CGMutablePath::addArc.
    void addArc(CGPoint center, CGFloat radius, CGFloat startAngle, CGFloat endAngle, bool clockwise);
    void addRect(const CGRect& rect);
    void addEllipse(const CGRect& rect);
    void addPath(const CGPath& path);
    void closePath();
    bool isPathEmpty() const;

    // Painting. Fills and strokes consume the current path.
    void fillPath(CGPathFillRule rule = CGPathFillRule::winding);
    void strokePath();
    void fill(const CGRect& rect);
    void stroke(const CGRect& rect);
    void fillEllipse(const CGRect& rect);
    void strokeEllipse(const CGRect& rect);
    // Makes the rectangle transparent, whatever the blend mode.
    void clear(const CGRect& rect);
    // Draws the image scaled into `rect` (upright).
    void draw(const CGImage& image, const CGRect& rect);
    // Samples the image as `draw(image, rect)` does, into every pixel the context's clip lets
    // through, the rect's edges padded instead of cut: a picture resampled ahead for one place on
    // the device, to be laid over later through a clip to the rect. No effects apply.
    void drawPadded(const CGImage& image, const CGRect& rect);
    // Fills the clip with the gradient between the two points (perpendicular bands).
    void drawLinearGradient(const CGGradient& gradient, CGPoint start, CGPoint end,
                            CGGradientDrawingOptions options = CGGradientDrawingOptions::none);
    void drawRadialGradient(const CGGradient& gradient, CGPoint startCenter, CGFloat startRadius,
                            CGPoint endCenter, CGFloat endRadius,
                            CGGradientDrawingOptions options = CGGradientDrawingOptions::none);

    // Clipping (intersects with the current clip; restored with the graphics state).
    void clip(CGPathFillRule rule = CGPathFillRule::winding);
    void clip(const CGRect& rect);
    // Clips to `rect` and masks later painting with the image's alpha, stretched over `rect`.
    void clip(const CGRect& rect, const CGImage& mask);
    void resetClip();
    // The clip's bounds in user space.
    CGRect boundingBoxOfClipPath() const;

    // Everything painted until the end is composited as one group, with the alpha, blend
    // mode and shadow that were current at the beginning.
    void beginTransparencyLayer();
    void endTransparencyLayer();

    struct Impl;
    Impl& impl() { return *impl_; }
    const Impl& impl() const { return *impl_; }

private:
    explicit CGContext(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace ui
