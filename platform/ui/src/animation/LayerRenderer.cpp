#include "LayerRenderer.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "FramePresentations.hpp"
#include "LayerAnimationEngine.hpp"
#include "LayerAnimationEntry.hpp"
#include "LayerOcclusion.hpp"
#include "LayerPaintGeometry.hpp"
#include "MovingLayerRaster.hpp"
#include "foundation/RunLoop.hpp"
#include "ui/CAAnimationGroup.hpp"
#include "ui/CAEmitterLayer.hpp"
#include "ui/CAGradientLayer.hpp"
#include "ui/CALayer.hpp"
#include "ui/CAPropertyAnimation.hpp"
#include "ui/CAShapeLayer.hpp"
#include "ui/CATransition.hpp"
#include "ui/CGContext.hpp"
#include "ui/CGDrawingInMotion.hpp"
#include "ui/CGKeptLayer.hpp"
#include "ui/MovingLayerRasters.hpp"
#include "ui/OffscreenLayerPixels.hpp"
#include "ui/UIGraphicsImageRenderer.hpp"

namespace ui {
namespace {

// How far along each edge a continuous corner of radius r reaches, and where its Bézier
// controls sit: the curve leaves the edges with no curvature and passes about where the
// circular corner would, which is what makes it look smoother.
constexpr CGFloat continuousReach = 1.528;
constexpr CGFloat continuousControl = 0.3;

CGPath roundedPath(const CGRect& rect, CGFloat radius, CACornerMask corners,
                   CALayerCornerCurve curve = CALayerCornerCurve::circular) {
    CGMutablePath path;
    if (radius <= 0) {
        path.addRect(rect);
        return path;
    }
    auto r = [&](CACornerMask corner) { return contains(corners, corner) ? radius : 0.0; };
    const CGFloat limit = std::min(rect.width(), rect.height()) / 2;
    if (curve == CALayerCornerCurve::circular || radius * continuousReach > limit) {
        // A continuous corner that does not fit is drawn circular, as a capsule is.
        path.addRoundedRect(
            rect, CGCornerRadii{r(CACornerMask::layerMinXMinYCorner), r(CACornerMask::layerMaxXMinYCorner),
                                r(CACornerMask::layerMinXMaxYCorner), r(CACornerMask::layerMaxXMaxYCorner)});
        return path;
    }
    const CGFloat x0 = rect.minX(), y0 = rect.minY(), x1 = rect.maxX(), y1 = rect.maxY();
    // Clockwise on screen from the top-left corner's end on the top edge.
    const CGFloat tl = r(CACornerMask::layerMinXMinYCorner) * continuousReach;
    const CGFloat tr = r(CACornerMask::layerMaxXMinYCorner) * continuousReach;
    const CGFloat br = r(CACornerMask::layerMaxXMaxYCorner) * continuousReach;
    const CGFloat bl = r(CACornerMask::layerMinXMaxYCorner) * continuousReach;
    const CGFloat k = continuousControl / continuousReach;
    path.move({x0 + tl, y0});
    path.addLine({x1 - tr, y0});
    if (tr > 0) path.addCurve({x1, y0 + tr}, {x1 - tr * k, y0}, {x1, y0 + tr * k});
    path.addLine({x1, y1 - br});
    if (br > 0) path.addCurve({x1 - br, y1}, {x1, y1 - br * k}, {x1 - br * k, y1});
    path.addLine({x0 + bl, y1});
    if (bl > 0) path.addCurve({x0, y1 - bl}, {x0 + bl * k, y1}, {x0, y1 - bl * k});
    path.addLine({x0, y0 + tl});
    if (tl > 0) path.addCurve({x0 + tl, y0}, {x0, y0 + tl * k}, {x0 + tl * k, y0});
    path.closeSubpath();
    return path;
}

}  // namespace

// The affine transform closest to a 3-D one over `bounds`: it maps the centre and the
// midpoints of the right and bottom edges where the projection puts them.
std::optional<CGAffineTransform> flattened(const CATransform3D& m, const CGRect& bounds) {
    if (CATransform3DIsAffine(m)) return CATransform3DGetAffineTransform(m);
    const CGFloat hw = bounds.width() / 2, hh = bounds.height() / 2;
    if (hw <= 0 || hh <= 0) return std::nullopt;
    const CGPoint c{bounds.midX(), bounds.midY()};
    const CGVector3 pc = CATransform3DApply(m, {c.x, c.y, 0});
    const CGVector3 pr = CATransform3DApply(m, {c.x + hw, c.y, 0});
    const CGVector3 pb = CATransform3DApply(m, {c.x, c.y + hh, 0});
    for (const CGVector3& v : {pc, pr, pb})
        if (!std::isfinite(v.x) || !std::isfinite(v.y)) return std::nullopt;
    CGAffineTransform t;
    t.a = (pr.x - pc.x) / hw;
    t.b = (pr.y - pc.y) / hw;
    t.c = (pb.x - pc.x) / hh;
    t.d = (pb.y - pc.y) / hh;
    t.tx = pc.x - t.a * c.x - t.c * c.y;
    t.ty = pc.y - t.b * c.x - t.d * c.y;
    return t;
}

namespace {

// Where the contents image goes in the bounds, by gravity.
CGRect contentsTarget(const CALayer& layer, CGSize imageSize) {
    const CGRect b = layer.bounds();
    CGFloat w = imageSize.width, h = imageSize.height;
    using G = CALayerContentsGravity;
    switch (layer.contentsGravity()) {
        case G::resize:
            return b;
        case G::resizeAspect:
        case G::resizeAspectFill: {
            if (w <= 0 || h <= 0) return b;
            const CGFloat sx = b.width() / w, sy = b.height() / h;
            const CGFloat k =
                layer.contentsGravity() == G::resizeAspect ? std::min(sx, sy) : std::max(sx, sy);
            w *= k;
            h *= k;
            return {b.midX() - w / 2, b.midY() - h / 2, w, h};
        }
        default:
            break;
    }
    CGFloat x = b.midX() - w / 2, y = b.midY() - h / 2;
    switch (layer.contentsGravity()) {
        case G::top:
            y = b.minY();
            break;
        case G::bottom:
            y = b.maxY() - h;
            break;
        case G::left:
            x = b.minX();
            break;
        case G::right:
            x = b.maxX() - w;
            break;
        case G::topLeft:
            x = b.minX();
            y = b.minY();
            break;
        case G::topRight:
            x = b.maxX() - w;
            y = b.minY();
            break;
        case G::bottomLeft:
            x = b.minX();
            y = b.maxY() - h;
            break;
        case G::bottomRight:
            x = b.maxX() - w;
            y = b.maxY() - h;
            break;
        default:
            break;
    }
    return {x, y, w, h};
}

CGFloat deviceScale(const CGContext& context) {
    const CGAffineTransform m = context.ctm();
    return std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
}

// A contents image resampled once to the device pixels it covers, so that later frames
// composite it as a plain copy instead of filtering it again. Kept while the image, the part
// of it shown, where it goes in the bounds, its size in device pixels and the filter stay the
// same; moving the layer keeps it. It is made on the second frame in a row with the same
// look, so a layer whose size animates does not resample every frame.
struct ResampledContents {
    CGImage source;
    CGRect contentsRect;
    CGRect target;
    CGSize devicePixels;
    CGInterpolationQuality quality = CGInterpolationQuality::defaultQuality;
    std::optional<CGImage> image;

    bool sameLook(const ResampledContents& other) const {
        return source == other.source && contentsRect == other.contentsRect && target == other.target &&
               devicePixels == other.devicePixels && quality == other.quality;
    }
};

// A resampled image bigger than this (in pixels) is not kept: drawn directly instead.
constexpr CGFloat maxResampledPixels = 4096.0 * 1024.0;

std::optional<CGImage> resample(const CGImage& image, CGSize pixels, CGInterpolationQuality quality) {
    auto bitmap = CGContext::bitmap(std::size_t(pixels.width), std::size_t(pixels.height), 1);
    if (!bitmap) return std::nullopt;
    bitmap->setInterpolationQuality(quality);
    bitmap->draw(image, {0, 0, pixels.width, pixels.height});
    return std::move(*bitmap).takeImage();
}

// Draws `part` into `target` (the layer's space) when the device transform only scales and
// moves: an image already at its device size lands on whole pixels (a plain copy, not a
// filtered one); another one inside the bounds is resampled once and kept in `kept`. False
// when it has to be drawn as usual.
bool drawOnDevicePixels(const CGImage& source, const CGImage& part, const CALayer& look, const CGRect& target,
                        CGContext& context, std::optional<ResampledContents>& kept, bool mayKeep) {
    const CGAffineTransform m = context.ctm();
    if (m.b != 0 || m.c != 0 || !(m.a > 0) || !(m.d > 0)) return false;
    const CGSize device{target.width() * m.a, target.height() * m.d};
    const CGPoint corner{m.a * target.minX() + m.tx, m.d * target.minY() + m.ty};
    if (!std::isfinite(corner.x) || !std::isfinite(corner.y)) return false;
    // Where the image's top-left corner lands once moved to the nearest whole pixel.
    const CGRect placed =
        target.offsetBy((std::round(corner.x) - corner.x) / m.a, (std::round(corner.y) - corner.y) / m.d);
    constexpr CGFloat same = 1e-6;
    if (std::fabs(device.width - CGFloat(part.width())) < same &&
        std::fabs(device.height - CGFloat(part.height())) < same) {
        context.draw(part, placed);
        return true;
    }
    const bool whole = std::fabs(device.width - std::round(device.width)) < same &&
                       std::fabs(device.height - std::round(device.height)) < same;
    if (!mayKeep || !whole || device.width * device.height > maxResampledPixels ||
        !look.bounds().contains(target))
        return false;
    ResampledContents wanted{source,
                             look.contentsRect(),
                             target,
                             CGSize{std::round(device.width), std::round(device.height)},
                             context.interpolationQuality(),
                             std::nullopt};
    if (!kept || !kept->sameLook(wanted)) {
        kept = std::move(wanted);  // seen once: drawn as usual this time
        return false;
    }
    if (!kept->image) kept->image = resample(part, kept->devicePixels, kept->quality);
    if (!kept->image) return false;
    context.draw(*kept->image, placed);
    return true;
}

// Whether a layer moved with an animation in the frame painted last or in this one so far, while
// animations run: what stays still is then under or beside something that moves (a card growing
// over a screen), and may be laid over from what it kept. Only the main thread's frames count.
struct PaintedMotion {
    static inline int depth = 0;
    static inline bool now = false;
    static inline bool last = false;

    static bool around() { return (now || last) && LayerAnimationEngine::shared().animates(); }

    // Open while a frame is painted; the outermost one starts a frame.
    class Frame {
    public:
        Frame() : counted_(foundation::RunLoop::isMainThread()) {
            if (counted_ && depth++ == 0) last = std::exchange(now, false);
        }
        ~Frame() {
            if (counted_) --depth;
        }
        Frame(const Frame&) = delete;
        Frame& operator=(const Frame&) = delete;

    private:
        bool counted_;
    };
};

// A contents image whose size on the device is not a whole number of pixels (a backing store
// of ceil(points × scale) pixels shown on fewer: a view's drawing at a fractional size), resampled
// once into the device pixels its target touches, under the same transform and filter, and laid
// over while something else on screen moves (a static screen under a moving card), instead of
// filtering it again every frame. Its samples fall where drawing it directly puts them, up to the
// rounding of the sampling transform (a step of 2/255 in a few pixels), so frames at rest draw it
// directly: what they show does not depend on what was kept. Kept while the image, its part, its
// target, the device scale, where the target lands on the device and the filter stay the same.
// Made on the second frame in a row with the same look; at most `budget` bytes kept in all.
struct DevicePixelResample {
    CGImage source;
    CGRect contentsRect;
    CGRect target;
    CGSize pixelsPerPoint;
    CGPoint corner;  // where the target's top-left corner lands on the device
    CGInterpolationQuality quality = CGInterpolationQuality::defaultQuality;
    bool inMotion = false;
    std::optional<CGImage> image;
    std::size_t bytes = 0;

    static constexpr std::size_t budget = 24u << 20;

    DevicePixelResample(CGImage source, CGRect contentsRect, CGRect target, CGSize pixelsPerPoint,
                        CGPoint corner, CGInterpolationQuality quality, bool inMotion)
        : source(std::move(source)),
          contentsRect(contentsRect),
          target(target),
          pixelsPerPoint(pixelsPerPoint),
          corner(corner),
          quality(quality),
          inMotion(inMotion) {}
    DevicePixelResample(const DevicePixelResample&) = delete;
    DevicePixelResample& operator=(const DevicePixelResample&) = delete;
    ~DevicePixelResample() { keptBytes() -= bytes; }

    bool sameLook(const DevicePixelResample& other) const {
        return source == other.source && contentsRect == other.contentsRect && target == other.target &&
               pixelsPerPoint == other.pixelsPerPoint && corner == other.corner && quality == other.quality &&
               inMotion == other.inMotion;
    }

    // Every kept resample's bytes, for the budget (layers are drawn on the main thread and others).
    static std::atomic<std::size_t>& keptBytes() {
        static std::atomic<std::size_t> total{0};
        return total;
    }

    // Resamples `part` as a context with `ctm` draws it into `target`, into the pixels from
    // `origin` on; false when over the budget or out of memory.
    bool make(const CGImage& part, const CGAffineTransform& ctm, CGPoint origin, std::size_t width,
              std::size_t height) {
        const std::size_t wanted = width * height * 4;
        if (keptBytes().fetch_add(wanted) + wanted > budget) {
            keptBytes() -= wanted;
            return false;
        }
        auto bitmap = CGContext::bitmap(width, height, 1);
        if (!bitmap) {
            keptBytes() -= wanted;
            return false;
        }
        bytes = wanted;
        // The device's transform moved by whole pixels, so the samples fall where they do there.
        bitmap->translateBy(ctm.tx - origin.x, ctm.ty - origin.y);
        bitmap->scaleBy(ctm.a, ctm.d);
        bitmap->setInterpolationQuality(quality);
        CGContextSetDrawingInMotion(*bitmap, inMotion);
        bitmap->drawPadded(part, target);
        image = std::move(*bitmap).takeImage();
        return image.has_value();
    }
};

// Draws `part` into `target` from a kept `DevicePixelResample` when something on screen moves,
// its size on the device is not whole and the device transform only scales and moves: laid over
// through a clip to the target, whose edges cut it as they cut the picture drawn directly. False
// when it has to be drawn as usual (and `kept` is let go when it does not apply).
bool drawResampledInPlace(const CGImage& source, const CGImage& part, const CALayer& look,
                          const CGRect& target, CGContext& context,
                          std::unique_ptr<DevicePixelResample>& kept, bool mayKeep) {
    const CGAffineTransform m = context.ctm();
    const CGSize device{target.width() * m.a, target.height() * m.d};
    const CGPoint corner{m.a * target.minX() + m.tx, m.d * target.minY() + m.ty};
    constexpr CGFloat same = 1e-6;
    const bool whole = std::fabs(device.width - std::round(device.width)) < same &&
                       std::fabs(device.height - std::round(device.height)) < same;
    if (!mayKeep || !foundation::RunLoop::isMainThread() || !PaintedMotion::around() || m.b != 0 ||
        m.c != 0 || !(m.a > 0) || !(m.d > 0) || !std::isfinite(corner.x) || !std::isfinite(corner.y) ||
        whole || device.width * device.height > maxResampledPixels || !look.bounds().contains(target)) {
        kept.reset();
        return false;
    }
    const CGPoint origin{std::floor(corner.x), std::floor(corner.y)};
    auto wanted = std::make_unique<DevicePixelResample>(source, look.contentsRect(), target, CGSize{m.a, m.d},
                                                        corner, context.interpolationQuality(),
                                                        CGContextIsDrawingInMotion(context));
    if (!kept || !kept->sameLook(*wanted)) {
        kept = std::move(wanted);  // seen once: drawn as usual this time
        return false;
    }
    const auto width = std::size_t(std::ceil(corner.x + device.width) - origin.x);
    const auto height = std::size_t(std::ceil(corner.y + device.height) - origin.y);
    if (!kept->image && !kept->make(part, m, origin, width, height)) return false;
    context.clip(target);
    context.draw(*kept->image, {(origin.x - m.tx) / m.a, (origin.y - m.ty) / m.d, CGFloat(width) / m.a,
                                CGFloat(height) / m.d});
    return true;
}

// What a layer keeps of its contents resampled: one of the two at a time.
struct KeptContents {
    std::optional<ResampledContents> whole;
    std::unique_ptr<DevicePixelResample> inPlace;
};

void drawContents(const CALayer& layer, CGContext& context, KeptContents& kept, bool mayKeep) {
    const auto& image = layer.contents();
    if (!image) {
        kept = {};
        return;
    }
    std::optional<CGImage> part = *image;
    const CGRect unit = layer.contentsRect();
    if (unit != CGRect{0, 0, 1, 1}) {
        const CGRect pixels{unit.minX() * CGFloat(image->width()), unit.minY() * CGFloat(image->height()),
                            unit.width() * CGFloat(image->width()), unit.height() * CGFloat(image->height())};
        part = image->cropping(pixels.integral());
        if (!part) return;
    }
    const CGFloat scale = layer.contentsScale();
    const CGSize size{CGFloat(part->width()) / scale, CGFloat(part->height()) / scale};
    auto saved = context.savedGState();
    const CGRect target = contentsTarget(layer, size);
    // Drawn larger than its pixels: the magnification filter; otherwise the minification one.
    const CGFloat pixelsPerPoint = deviceScale(context);
    const bool magnified = target.width() * pixelsPerPoint > CGFloat(part->width());
    const auto filter = magnified ? layer.magnificationFilter : layer.minificationFilter;
    if (filter == CALayer::ContentsFilter::nearest)
        context.setInterpolationQuality(CGInterpolationQuality::none);
    context.clip(layer.bounds());
    const bool drawn = drawResampledInPlace(*image, *part, layer, target, context, kept.inPlace, mayKeep);
    if (kept.inPlace) kept.whole.reset();
    if (drawn) return;
    if (!drawOnDevicePixels(*image, *part, layer, target, context, kept.whole, mayKeep))
        context.draw(*part, target);
}

}  // namespace

// A shadow path's blurred image, kept while the path, colour, blur and device transform
// (up to a whole-pixel move) stay the same: static cards cost one composite per frame.
struct LayerRenderCache {
    CGPath path;
    CGColor color;
    CGFloat blur = 0;
    CGAffineTransform linear;
    CGPoint fraction;
    std::optional<CGImage> shadow;
    CGPoint origin;  // the image's top-left relative to the device box's whole-pixel origin

    // A shadow cast by the layer's content: valid while the content (its subtree hash) and
    // the device transform stay the same.
    std::uint64_t contentHash = 0;
    CGAffineTransform contentLinear;
    CGPoint contentFraction;
    CGColor contentColor;
    CGFloat contentBlur = 0;
    std::optional<CGImage> contentShadow;
    CGPoint contentOrigin;

    KeptContents contents;

    // A faded layer's picture: the pixels of its group, kept from the second frame in a row
    // that paints the same content under the same transform (up to a whole-pixel move), and
    // laid over again while that holds. What the last faded frame painted, to tell.
    std::uint64_t pictureFingerprint = 0;
    CGAffineTransform pictureTransform;
    std::optional<CGKeptLayer> picture;

    // A still layer with round corners while something else moves: its clipped pixels, kept from
    // the second frame in a row that paints the same under the same transform and clip.
    std::uint64_t stillFingerprint = 0;
    std::optional<CGKeptLayer> still;

    // A moving layer's body, painted once and laid over scaled while it moves; made on the
    // second frame in a row that paints the same (`movingSeen`), so that content changing every
    // frame is painted as usual instead of into a new raster each time.
    std::unique_ptr<MovingLayerRaster> moving;
    std::uint64_t movingSeen = 0;
    // Whether the last frame could tell what the moving layer shows (a raster could show it).
    bool movingKnown = false;

    // A layer fading in or out that the clip cuts into (a column taller than the card that
    // reveals it), so its group cannot be kept: its whole body painted once into a raster and
    // laid over with the fade's alpha while only that alpha, its place or the clip change;
    // made on the fade's first frame, and after its content changes on the second frame in a
    // row that shows the same (`fadedSeen`, 0 until the fade's first frame).
    std::unique_ptr<MovingLayerRaster> faded;
    std::uint64_t fadedSeen = 0;

    // A layer painted wholly transparent inside a moving one (a screen's content, faded out while
    // its card grows, to fade in as it nears its size) gets that raster ready ahead: how many
    // frames it has been painted so since it last showed, and what it showed on the last one (a
    // raster made again waits for the second frame in a row that shows the same).
    int transparentFrames = 0;
    std::uint64_t transparentSeen = 0;
};

namespace {

// A shadow cast by `path` alone (the platform's shadow path): the shape is drawn in the
// right half of a scratch bitmap with its shadow thrown into the left half, which is then
// composited where the shadow belongs.
void drawPathShadow(CGContext& context, const CGPath& path, const CGColor& color, CGSize offset, CGFloat blur,
                    std::shared_ptr<LayerRenderCache>& cache) {
    const CGAffineTransform ctm = context.ctm();
    const CGFloat base = context.scale();
    const CGPath device = path.applying(ctm);
    const CGRect box = device.boundingBox();
    if (box.isNull() || box.isEmpty()) return;
    const CGPoint whole{std::floor(box.minX()), std::floor(box.minY())};
    const CGPoint fraction{std::round((box.minX() - whole.x) * 4) / 4,
                           std::round((box.minY() - whole.y) * 4) / 4};
    const CGAffineTransform linear{ctm.a, ctm.b, ctm.c, ctm.d, 0, 0};
    if (!cache || !cache->shadow || !(cache->path == path) || !(cache->color == color) ||
        cache->blur != blur || !(cache->linear == linear) || !(cache->fraction == fraction)) {
        const CGFloat sigma = blur / 2 * base;
        const CGFloat pad = std::ceil(3 * sigma) + 2;
        const auto w = std::size_t(std::ceil(box.maxX() - whole.x + 2 * pad));
        const auto h = std::size_t(std::ceil(box.maxY() - whole.y + 2 * pad));
        auto scratch = CGContext::bitmap(2 * w, h, 1);
        if (!scratch) return;
        scratch->setShadow({-CGFloat(w), 0}, blur * base, color);
        scratch->setFillColor(CGColor::black());
        scratch->addPath(
            device.applying(CGAffineTransform::translation(CGFloat(w) + pad - whole.x, pad - whole.y)));
        scratch->fillPath();
        auto image = std::move(*scratch).takeImage();
        if (!image) return;
        if (!cache) cache = std::make_shared<LayerRenderCache>();
        cache->path = path;
        cache->color = color;
        cache->blur = blur;
        cache->linear = linear;
        cache->fraction = fraction;
        cache->shadow = image->cropping({0, 0, CGFloat(w), CGFloat(h)});
        cache->origin = {-pad, -pad};
    }
    if (!cache->shadow) return;
    auto saved = context.savedGState();
    context.concatenate(ctm.inverted());
    context.draw(*cache->shadow, {whole.x + cache->origin.x + offset.width * base,
                                  whole.y + cache->origin.y + offset.height * base,
                                  CGFloat(cache->shadow->width()), CGFloat(cache->shadow->height())});
}

std::optional<CGImage> renderMask(CALayer& mask, const CGRect& bounds, CGFloat scale) {
    const auto w = std::size_t(std::ceil(bounds.width() * scale));
    const auto h = std::size_t(std::ceil(bounds.height() * scale));
    if (w == 0 || h == 0) return std::nullopt;
    auto context = CGContext::bitmap(w, h, scale);
    if (!context) return std::nullopt;
    context->translateBy(-bounds.minX(), -bounds.minY());
    LayerRenderer::render(mask, *context);
    return std::move(*context).takeImage();
}

// Where the layer and everything below it can paint, in its own coordinates; without the
// layer's own shadow when `ownShadow` is false (what casts that shadow). A presentation copy
// holds no sublayers: `model`, when given, is the layer whose sublayers are painted below it.
// Sublayers count where they are shown: one may be sliding out past the layer's bounds.
CGRect paintedExtent(const CALayer& layer, bool ownShadow = true, const CALayer* model = nullptr) {
    CGRect extent = layer.bounds();
    if (layer.masksToBounds()) return extent;
    for (const auto& sublayer : (model ? *model : layer).sublayers()) {
        const auto presented = FramePresentations::of(*sublayer);
        const CALayer& shown = presented ? *presented : *sublayer;
        if (shown.isHidden()) continue;
        const CGRect inner = paintedExtent(shown, true, sublayer.get());
        if (auto affine = flattened(shown.transformToSuperlayer(), shown.bounds()))
            extent = extent.unionWith(inner.applying(*affine));
        else
            return CGRect::infinite();
    }
    if (ownShadow && layer.shadowOpacity() > 0) {
        const CGFloat reach = 3 * layer.shadowRadius() + 2;
        const CGSize o = layer.shadowOffset();
        extent = extent.unionWith(extent.offsetBy(o.width, o.height).insetBy(-reach, -reach));
    }
    return extent;
}

}  // namespace

// Where the layer and its sublayers can paint, in its own space, for leaving out what lies
// outside the clip; infinite where that cannot be known from the model: while anything in the
// subtree animates (its presentation may be elsewhere), or for a shape or emitter layer that
// does not clip (its path and particles may reach past its bounds).
CGRect cullingExtent(const CALayer& layer) {
    if (layer.hasAnimations()) return CGRect::infinite();
    if (layer.masksToBounds()) return layer.bounds();
    if (dynamic_cast<const CAShapeLayer*>(&layer) || dynamic_cast<const CAEmitterLayer*>(&layer))
        return CGRect::infinite();
    CGRect extent = layer.bounds();
    for (const auto& sublayer : layer.sublayers()) {
        if (sublayer->isHidden()) continue;
        const CGRect inner = cullingExtent(*sublayer);
        if (inner.isInfinite()) return inner;
        auto affine = flattened(sublayer->transformToSuperlayer(), sublayer->bounds());
        if (!affine) return CGRect::infinite();
        extent = extent.unionWith(inner.applying(*affine));
    }
    if (layer.shadowOpacity() > 0) {
        const CGFloat reach = 3 * layer.shadowRadius() + 2;
        const CGSize o = layer.shadowOffset();
        extent = extent.unionWith(extent.offsetBy(o.width, o.height).insetBy(-reach, -reach));
    }
    return extent;
}

namespace {

// Whether the layer's alpha is exactly its rounded outline: an opaque background, no mask,
// no contents or own drawing, every visible sublayer well inside (clear of the corners). A
// presentation copy holds no sublayers: `model`'s are the ones painted below `layer`.
bool outlineCastsTheShadow(const CALayer& layer, const CALayer& model) {
    const auto& bg = layer.backgroundColor();
    if (!bg || bg->alpha < 1 || layer.mask() || layer.contents() || typeid(layer) != typeid(CALayer))
        return false;
    const CGFloat r = layer.cornerRadius();
    const CGRect inner = layer.bounds().insetBy(0.3 * r, 0.3 * r);
    for (const auto& sublayer : model.sublayers()) {
        if (sublayer->isHidden()) continue;
        auto affine = flattened(sublayer->transformToSuperlayer(), sublayer->bounds());
        if (!affine) return false;
        const CGRect extent = paintedExtent(*sublayer).applying(*affine);
        if (!inner.contains(extent) && !layer.masksToBounds()) return false;
    }
    return true;
}

struct Transition {
    const CATransition* animation;
    double progress;
};

// What counts as more than one drawing below a faded layer: its group is needed.
constexpr int severalDrawings = 2;

// Pictures of faded layers are kept up to these sizes (a phone screen at scale 3 is 12 MB):
// one layer's, and all together.
constexpr std::size_t maxPictureBytes = 16u << 20;
constexpr std::size_t pictureBudget = 40u << 20;

// Whether an animation only moves or fades its layer: its picture stays what it was.
bool onlyMovesOrFades(const CAAnimation& animation) {
    if (auto group = dynamic_cast<const CAAnimationGroup*>(&animation))
        return std::ranges::all_of(group->animations,
                                   [](const auto& a) { return a && onlyMovesOrFades(*a); });
    auto property = dynamic_cast<const CAPropertyAnimation*>(&animation);
    if (!property) return false;
    const std::string_view key = property->keyPath;
    return key == "opacity" || key == "zPosition" || key == "position" || key.starts_with("position.") ||
           key == "transform" || key.starts_with("transform.");
}

// Whether an animation changes where its layer is drawn or how large: what it paints moves.
bool changesGeometry(const CAAnimation& animation) {
    if (auto group = dynamic_cast<const CAAnimationGroup*>(&animation))
        return std::ranges::any_of(group->animations, [](const auto& a) { return a && changesGeometry(*a); });
    auto property = dynamic_cast<const CAPropertyAnimation*>(&animation);
    if (!property) return false;
    const std::string_view key = property->keyPath;
    for (const std::string_view moving :
         {"position", "bounds", "anchorPoint", "transform", "sublayerTransform"})
        if (key == moving ||
            (key.starts_with(moving) && key.size() > moving.size() && key[moving.size()] == '.'))
            return true;
    return false;
}

// Whether an animation runs at the layer's time `now`: begun and not yet over, scrubbed or not.
bool runsNow(const LayerAnimationEntry& entry, double now) {
    const double elapsed = now - entry.animation->beginTime;
    return !entry.ended && elapsed >= 0 && !entry.animation->isFinished(elapsed);
}

// Whether an animation of the layer runs at `now`.
bool animatesNow(const std::vector<std::shared_ptr<LayerAnimationEntry>>& entries, double now) {
    return std::ranges::any_of(entries, [now](const auto& entry) { return runsNow(*entry, now); });
}

// Whether an animation running at `now` moves or resizes the layer.
bool movesWithAnimation(const std::vector<std::shared_ptr<LayerAnimationEntry>>& entries, double now) {
    return std::ranges::any_of(entries, [now](const auto& entry) {
        return runsNow(*entry, now) && changesGeometry(*entry->animation);
    });
}

// Whether an animation only changes its layer's bounds.
bool onlyResizes(const CAAnimation& animation) {
    if (auto group = dynamic_cast<const CAAnimationGroup*>(&animation))
        return std::ranges::all_of(group->animations, [](const auto& a) { return a && onlyResizes(*a); });
    auto property = dynamic_cast<const CAPropertyAnimation*>(&animation);
    return property && (property->keyPath == "bounds" || property->keyPath.starts_with("bounds."));
}

// Whether what the layer paints at one size, stretched to another, is what it paints there: a
// square-cornered gradient with nothing in or on it (its points are fractions of its bounds).
bool stretchesWithBounds(const CALayer& layer) {
    return typeid(layer) == typeid(CAGradientLayer) && layer.sublayers().empty() && !layer.mask() &&
           layer.cornerRadius() == 0 && layer.borderWidth() == 0 && !layer.contents();
}

std::uint64_t mixed(std::uint64_t h, std::uint64_t value) {
    return (h ^ value) * 0x9E3779B97F4A7C15ull + (h >> 29);
}

// The same transform up to a move by whole pixels: the same linear part and the same fractions
// of a pixel (a whole-pixel move of what is painted gives the same pixels, moved).
bool sameUpToWholePixels(const CGAffineTransform& a, const CGAffineTransform& b) {
    return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d &&
           a.tx - std::floor(a.tx) == b.tx - std::floor(b.tx) &&
           a.ty - std::floor(a.ty) == b.ty - std::floor(b.ty);
}

}  // namespace

class LayerPainter {
public:
    // The shadow of the layer's painted content, drawn into the left half of a scratch bitmap
    // (the content itself lands in the right half) and kept while the content is unchanged.
    static bool drawContentShadow(CALayer& model, const CALayer& look, CGContext& context,
                                  const CGColor& color, CGFloat blur) {
        if (look.mask()) return false;
        const std::uint64_t hash = model.contentFingerprint();
        if (hash == 0) return false;
        // The scratch pads what casts the shadow by the blur's reach itself.
        const CGRect extent = paintedExtent(look, false, &model);
        if (extent.isInfinite() || extent.isEmpty()) return false;
        const CGAffineTransform ctm = context.ctm();
        const CGFloat base = context.scale();
        const CGRect box = extent.applying(ctm);
        const CGPoint whole{std::floor(box.minX()), std::floor(box.minY())};
        const CGPoint fraction{std::round((box.minX() - whole.x) * 4) / 4,
                               std::round((box.minY() - whole.y) * 4) / 4};
        const CGAffineTransform linear{ctm.a, ctm.b, ctm.c, ctm.d, 0, 0};
        auto& cache = model.renderCache_;
        if (!cache || !cache->contentShadow || cache->contentHash != hash ||
            !(cache->contentLinear == linear) || !(cache->contentFraction == fraction) ||
            !(cache->contentColor == color) || cache->contentBlur != blur) {
            const CGFloat sigma = blur / 2 * base;
            const CGFloat pad = std::ceil(3 * sigma) + 2;
            const auto w = std::size_t(std::ceil(box.maxX() - whole.x + 2 * pad));
            const auto h = std::size_t(std::ceil(box.maxY() - whole.y + 2 * pad));
            auto scratch = CGContext::bitmap(2 * w, h, 1);
            if (!scratch) return false;
            CGAffineTransform place = ctm;
            place.tx += CGFloat(w) + pad - whole.x;
            place.ty += pad - whole.y;
            scratch->concatenate(place);
            scratch->setShadow({-CGFloat(w), 0}, blur * base, color);
            scratch->beginTransparencyLayer();
            paintBody(model, look, *scratch);
            scratch->endTransparencyLayer();
            auto image = std::move(*scratch).takeImage();
            if (!image) return false;
            if (!cache) cache = std::make_shared<LayerRenderCache>();
            cache->contentHash = hash;
            cache->contentLinear = linear;
            cache->contentFraction = fraction;
            cache->contentColor = color;
            cache->contentBlur = blur;
            cache->contentShadow = image->cropping({0, 0, CGFloat(w), CGFloat(h)});
            cache->contentOrigin = {-pad, -pad};
        }
        if (!cache->contentShadow) return false;
        auto saved = context.savedGState();
        context.concatenate(ctm.inverted());
        const CGSize offset = look.shadowOffset();
        context.draw(*cache->contentShadow,
                     {whole.x + cache->contentOrigin.x + offset.width * base,
                      whole.y + cache->contentOrigin.y + offset.height * base,
                      CGFloat(cache->contentShadow->width()), CGFloat(cache->contentShadow->height())});
        return true;
    }

    // The sublayers in the order they are painted: by z position, then as added.
    static std::vector<std::shared_ptr<CALayer>> paintingOrder(const CALayer& model) {
        auto ordered = model.sublayers_;
        std::stable_sort(ordered.begin(), ordered.end(),
                         [](const auto& a, const auto& b) { return a->zPosition() < b->zPosition(); });
        return ordered;
    }

    // Everything inside the layer's own space: background, contents, sublayers, border. What an
    // opaque sublayer hides wholly (the background and contents below it, the sublayers before
    // it) is left out: it would not show.
    static void paintBody(CALayer& model, const CALayer& look, CGContext& context) {
        const CGRect bounds = look.bounds();
        const CGPath outline =
            roundedPath(bounds, look.cornerRadius(), look.maskedCorners(), look.cornerCurve());
        const auto ordered = paintingOrder(model);
        const auto& bg = look.backgroundColor();
        const bool paintsBelow = (bg && bg->alpha > 0) || look.contents();
        const auto occlusion = LayerOcclusion::plan(ordered, context, paintsBelow);
        const bool ownHidden =
            !occlusion.cover.isEmpty() && LayerOcclusion::hides(occlusion.cover, bounds, context);
        if (bg && bg->alpha > 0 && !ownHidden) {
            context.setFillColor(*bg);
            context.addPath(outline);
            context.fillPath();
        }
        {
            auto saved = context.savedGState();
            if (look.masksToBounds()) {
                context.addPath(outline);
                context.clip();
            }
            bool drawn = false;
            if (look.isPresentation()) {
                // A custom property the layer redraws for is animating: draw it as it is now.
                for (const auto& entry : model.animations_)
                    if (entry->animation->animatesDisplayedKey(model)) drawn = true;
                if (drawn) const_cast<CALayer&>(look).draw(context);
            }
            if (!drawn && !ownHidden) {
                // A presentation copy's contents change with its animations: drawn afresh.
                auto& cache = model.renderCache_;
                if (!cache && look.contents()) cache = std::make_shared<LayerRenderCache>();
                KeptContents none;
                drawContents(look, context, cache ? cache->contents : none, !look.isPresentation());
            }
            look.drawOwnContent(context);
            for (std::size_t i = 0; i < ordered.size(); ++i)
                if (!occlusion.hidden[i]) LayerRenderer::render(*ordered[i], context);
        }
        if (look.borderWidth() > 0 && look.borderColor() && look.borderColor()->alpha > 0) {
            const CGFloat inset = look.borderWidth() / 2;
            context.setStrokeColor(*look.borderColor());
            context.setLineWidth(look.borderWidth());
            context.addPath(roundedPath(bounds.insetBy(inset, inset),
                                        std::max(0.0, look.cornerRadius() - inset), look.maskedCorners(),
                                        look.cornerCurve()));
            context.strokePath();
        }
    }

    static std::optional<Transition> activeTransition(const CALayer& model) {
        const double now = model.localTime();
        for (const auto& entry : model.animations_) {
            auto* transition = dynamic_cast<const CATransition*>(entry->animation.get());
            if (!transition || !transition->snapshot) continue;
            if (auto p = transition->progress(now - transition->beginTime)) return Transition{transition, *p};
        }
        return std::nullopt;
    }

    // Counted as painted once drawn, with whatever caches drawing it kept.
    static void paint(CALayer& model, CGContext& context) {
        paintLayer(model, context);
        OffscreenLayerPixels::painted(model, model.renderCache_ != nullptr);
    }

    // The layer's own drawing, through a running flip or dissolve of its contents when it has one.
    static void paintThroughTransition(CALayer& model, const CALayer& look, CGContext& context) {
        auto transition = activeTransition(model);
        if (transition && (transition->animation->type == CATransitionType::flipFromLeft ||
                           transition->animation->type == CATransitionType::flipFromRight)) {
            // A card flip about the vertical centre line: the old look turns away for the
            // first half, the new one turns in for the second.
            const double p = transition->progress;
            const double sign = transition->animation->type == CATransitionType::flipFromRight ? 1 : -1;
            const double angle = sign * (p < 0.5 ? p : p - 1) * kCGFloatPi;
            const CGRect b = look.bounds();
            CATransform3D flip = CATransform3DMakeTranslation(-b.midX(), -b.midY(), 0);
            CATransform3D turn = CATransform3DMakeRotation(angle, 0, 1, 0);
            turn.m34 = b.width() > 0 ? -1.0 / (2.5 * b.width()) : 0;
            flip = CATransform3DConcat(CATransform3DConcat(flip, turn),
                                       CATransform3DMakeTranslation(b.midX(), b.midY(), 0));
            if (auto affine = flattened(flip, b)) {
                auto turned = context.savedGState();
                context.concatenate(*affine);
                if (p < 0.5)
                    context.draw(*transition->animation->snapshot, transition->animation->snapshotBounds);
                else
                    paintBody(model, look, context);
            }
        } else if (transition) {
            // A dissolve: old·(1−p) + new·p, summed in a group of its own so neither look
            // shows through the other, then laid over what is below.
            context.beginTransparencyLayer();
            {
                auto crossfade = context.savedGState();
                context.setAlpha(1 - transition->progress);
                context.draw(*transition->animation->snapshot, transition->animation->snapshotBounds);
                context.setAlpha(transition->progress);
                context.setBlendMode(CGBlendMode::plusLighter);
                context.beginTransparencyLayer();
                paintBody(model, look, context);
                context.endTransparencyLayer();
            }
            context.endTransparencyLayer();
        } else {
            paintMovingBody(model, look, context);
        }
    }

    // A layer's own version and each sublayer's content, place and opacity; 0 when a sublayer's
    // content may change.
    static std::uint64_t ownAndSublayersFingerprint(const CALayer& model) {
        std::uint64_t h = mixed(model.version_, model.hidden_);
        for (const auto& part : model.sublayers_) {
            const std::uint64_t inner = part->contentFingerprint();
            if (inner == 0) return 0;
            h = mixed(mixed(mixed(h, inner), std::hash<CGPoint>{}(part->position_)),
                      std::hash<double>{}(part->opacity_));
        }
        return h == 0 ? 1 : h;
    }

    // What a moving layer's raster shows, as a fingerprint: its own look and everything below
    // it; 0 when the raster would not show the layer as it is now: its animations do more than
    // move or fade it (its size, for one: the raster is its body at its own size), a redraw
    // waits, or anything below it animates.
    static std::uint64_t movingBodyFingerprint(const CALayer& model, const CALayer& look) {
        const bool resized = look.bounds() != model.bounds();
        if (model.needsDisplay_ || (resized && !stretchesWithBounds(model))) return 0;
        for (const auto& entry : model.animations_)
            if (!entry->ended && !onlyMovesOrFades(*entry->animation) &&
                !(stretchesWithBounds(model) && onlyResizes(*entry->animation)))
                return 0;
        return ownAndSublayersFingerprint(model);
    }

    // Whether a kept raster still shows the layer's body: the same content and extent, at
    // enough pixels for `pixelsPerPoint`.
    static bool showsNow(const MovingLayerRaster* kept, std::uint64_t fingerprint, const CGRect& extent,
                         CGFloat pixelsPerPoint) {
        return kept && kept->image() && kept->fingerprint == fingerprint && kept->extent == extent &&
               pixelsPerPoint <= kept->scale * MovingLayerRasters::maxMagnification;
    }

    // The bytes the moving rasters of the layers below `model` hold.
    static std::size_t movingRasterBytesBelow(const CALayer& model) {
        std::size_t bytes = 0;
        for (const auto& part : model.sublayers_) {
            if (const auto& cache = part->renderCache_; cache && cache->moving)
                bytes += cache->moving->bytes();
            bytes += movingRasterBytesBelow(*part);
        }
        return bytes;
    }

    static void releaseMovingRastersBelow(const CALayer& model) {
        for (const auto& part : model.sublayers_) {
            if (const auto& cache = part->renderCache_) cache->moving.reset();
            releaseMovingRastersBelow(*part);
        }
    }

    // The body of `model` painted into a raster of `extent` at `scale`, when it fits the budget.
    // What the layers below it paint goes into it too, so the rasters they hold count as room
    // for it (a cover whose picture and shading each moved from a raster of their own, made
    // while the rest of it changed, is then laid over once), and are let go first.
    static std::unique_ptr<MovingLayerRaster> paintMovingRaster(CALayer& model, const CGRect& extent,
                                                                CGFloat scale, std::uint64_t fingerprint) {
        const auto bytes = MovingLayerRaster::bytesFor(extent, scale);
        const std::size_t total = MovingLayerRasters::totalBytes();
        const std::size_t below = movingRasterBytesBelow(model);
        const std::size_t used = total - std::min(below, total);
        if (!bytes || *bytes > MovingLayerRasters::maxRasterBytes ||
            used + *bytes > MovingLayerRasters::budgetBytes)
            return nullptr;
        if (below > 0) releaseMovingRastersBelow(model);
        auto raster = CGContext::recycledBitmap(std::size_t(std::ceil(extent.width() * scale)),
                                                std::size_t(std::ceil(extent.height() * scale)), scale);
        if (!raster) return nullptr;
        raster->translateBy(-extent.minX(), -extent.minY());
        paintBody(model, model, *raster);
        auto image = std::move(*raster).takeImage();
        if (!image) return nullptr;
        return std::make_unique<MovingLayerRaster>(std::move(*image), extent, scale, fingerprint);
    }

    // Lays a moving layer's body over from its raster, made first when there is none that shows
    // it now at enough pixels; false (nothing drawn) when the layer is painted as usual: it is
    // at rest, only moved (a plain move paints as fast as the raster would), its body paints
    // nothing, its content may change as it moves, or its raster does not fit.
    static bool drawMovingRaster(CALayer& model, const CALayer& look, CGContext& context) {
        if (!CGContextIsDrawingInMotion(context) || !foundation::RunLoop::isMainThread()) return false;
        const CGAffineTransform m = context.ctm();
        const CGFloat base = context.scale();
        if (m.b == 0 && m.c == 0 && m.a == base && m.d == base) return false;
        // A body that paints nothing (no background, contents or drawing, its content hidden or
        // faded out) needs no raster: a transparent one laid over would cost memory for nothing.
        if (drawingsBelow(model, look, true) == 0) return false;
        const std::uint64_t fingerprint = movingBodyFingerprint(model, look);
        if (auto& cache = model.renderCache_) cache->movingKnown = fingerprint != 0;
        if (fingerprint == 0) return false;
        const CGRect extent = paintedExtent(model, false);
        if (extent.isInfinite() || extent.isEmpty()) return false;
        // Pixels a point of the raster covers now, stretched from the layer's size at rest.
        const CGRect rest = model.bounds(), now = look.bounds();
        const CGFloat stretch =
            now == rest ? 1 : std::max(now.width() / rest.width(), now.height() / rest.height());
        const CGFloat pixelsPerPoint = std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d)) * stretch;
        if (!std::isfinite(pixelsPerPoint)) return false;
        auto& cache = model.renderCache_;
        const MovingLayerRaster* kept = cache ? cache->moving.get() : nullptr;
        if (showsNow(kept, fingerprint, extent, pixelsPerPoint)) {
            markPainted(model);
        } else {
            if (!cache) {
                cache = std::make_shared<LayerRenderCache>();
                cache->movingKnown = true;
            }
            cache->moving.reset();  // its bytes count for the new one
            if (std::exchange(cache->movingSeen, fingerprint) != fingerprint || rastersHeldBelow > 0)
                return false;
            cache->moving = paintMovingRaster(model, extent, std::max(base, pixelsPerPoint), fingerprint);
            if (!cache->moving) return false;
            kept = cache->moving.get();
        }
        // A stretching layer's raster fills its bounds as they are now.
        context.draw(*kept->image(), now == rest ? kept->extent : now);
        return true;
    }

    // The layer's body: from its raster while it moves and one shows it, otherwise painted (and
    // a raster it had let go; at rest, what it had seen too).
    static void paintMovingBody(CALayer& model, const CALayer& look, CGContext& context) {
        const bool knownBefore = model.renderCache_ && model.renderCache_->movingKnown;
        if (drawMovingRaster(model, look, context)) return;
        bool holdsBelow = false;
        if (auto& cache = model.renderCache_) {
            cache->moving.reset();
            if (!CGContextIsDrawingInMotion(context)) cache->movingSeen = 0;
            // Told what it shows for the first time since it could not be: most likely it makes
            // its raster on the next frame, which holds what lies below, and a raster made below
            // now would serve this frame alone. Should it change again, they make theirs then.
            holdsBelow = cache->movingKnown && !knownBefore;
        }
        rastersHeldBelow += holdsBelow;
        paintBody(model, look, context);
        rastersHeldBelow -= holdsBelow;
    }

    // How many moving layers being painted hold back the rasters of those below them.
    static inline int rastersHeldBelow = 0;

    // As the platform: clipping to the bounds clips the layer's own shadow too.
    static void clipToBounds(const CALayer& look, CGContext& context) {
        context.addPath(
            roundedPath(look.bounds(), look.cornerRadius(), look.maskedCorners(), look.cornerCurve()));
        context.clip();
    }

    // The path a layer's shadow is cast from, if any: its shadow path, or, for an opaque rounded
    // layer whose sublayers stay inside it, its outline (drawn and kept between frames alike).
    static std::optional<CGPath> castShadowPath(const CALayer& model, const CALayer& look) {
        if (look.shadowPath()) return look.shadowPath();
        if (!outlineCastsTheShadow(look, model)) return std::nullopt;
        return roundedPath(look.bounds(), look.cornerRadius(), look.maskedCorners(), look.cornerCurve());
    }

    // What a faded layer's group holds, as a fingerprint: its own look and everything below
    // it; 0 when that may change (an animation that does more than move or fade it, a redraw
    // waiting) or when the clip may cut into it (then the group holds only part of it).
    static std::uint64_t pictureFingerprint(const CALayer& model, const CGRect& extent,
                                            const CGContext& context) {
        if (model.needsDisplay_ || extent.isInfinite() ||
            !CGContextClipHoldsWhole(context, extent.insetBy(-2, -2)))
            return 0;
        for (const auto& entry : model.animations_)
            if (!onlyMovesOrFades(*entry->animation)) return 0;
        std::uint64_t h = ownAndSublayersFingerprint(model);
        if (h == 0) return 0;
        if (const auto& mask = model.mask_) {
            const std::uint64_t inner = mask->contentFingerprint();
            if (inner == 0) return 0;
            h = mixed(mixed(mixed(h, inner), std::hash<CGPoint>{}(mask->position_)),
                      std::hash<double>{}(mask->opacity_));
        }
        return h == 0 ? 1 : h;
    }

    // What a kept picture shows counts as painted: it stays on screen, with what it keeps.
    static void markPainted(const CALayer& model) {
        for (const auto& part : model.sublayers_) {
            OffscreenLayerPixels::painted(*part, part->renderCache_ != nullptr);
            markPainted(*part);
        }
        if (const auto& mask = model.mask_)
            OffscreenLayerPixels::painted(*mask, mask->renderCache_ != nullptr);
    }

    static bool drawKeptPicture(CALayer& model, std::uint64_t picture, CGContext& context) {
        const auto& cache = model.renderCache_;
        if (picture == 0 || !cache || !cache->picture || cache->pictureFingerprint != picture) return false;
        if (!sameUpToWholePixels(cache->picture->paintedTransform(), context.ctm())) return false;
        if (!CGContextDrawKeptLayer(context, *cache->picture)) return false;
        markPainted(model);
        return true;
    }

    // Ends a faded layer's group, keeping its pixels when the last frame painted the same.
    static void endFaded(CALayer& model, std::uint64_t picture, CGContext& context) {
        auto& cache = model.renderCache_;
        const CGAffineTransform ctm = context.ctm();
        const bool again = picture != 0 && cache && cache->pictureFingerprint == picture &&
                           sameUpToWholePixels(cache->pictureTransform, ctm);
        if (!again) {
            context.endTransparencyLayer();
            if (!cache && picture == 0) return;
            if (!cache) cache = std::make_shared<LayerRenderCache>();
            cache->pictureFingerprint = picture;
            cache->pictureTransform = ctm;
            cache->picture.reset();
            return;
        }
        cache->picture.reset();  // its bytes count for the new one
        const std::size_t used = CGKeptLayer::totalBytes();
        cache->picture = CGContextEndTransparencyLayerKeepingPixels(
            context, used >= pictureBudget ? 0 : std::min(maxPictureBytes, pictureBudget - used));
        cache->pictureTransform = ctm;
    }

    // A layer no longer faded lets go of its picture. Its raster stays, counted with the moving
    // rasters and let go with them once no animation runs: a fade back out soon after (a screen
    // closing) lays it over at once, and freeing its pixels mid-transition costs a frame.
    static void forgetPicture(CALayer& model) {
        if (auto& cache = model.renderCache_; cache && (cache->picture || cache->pictureFingerprint != 0)) {
            cache->picture.reset();
            cache->pictureFingerprint = 0;
        }
        if (auto& cache = model.renderCache_) cache->fadedSeen = 0;
    }

    // Whether a layer with round corners that clip it stays still while something else on screen
    // moves (a card's cover on a screen a growing card lies over): what it shows, with the
    // transform and the clip it is painted under, as a fingerprint; 0 when it does not apply.
    static std::uint64_t stillRoundedFingerprint(const CALayer& model, const CALayer& look,
                                                 const CGContext& context, bool hasShadow) {
        const CGAffineTransform m = context.ctm();
        if (paintingStill || look.cornerRadius() <= 0 || hasShadow || look.isPresentation() ||
            !model.animations_.empty() || model.mask_ || model.needsDisplay_ || m.b != 0 || m.c != 0 ||
            !(m.a > 0) || !(m.d > 0) || CGContextIsDrawingInMotion(context) ||
            !foundation::RunLoop::isMainThread() || !PaintedMotion::around())
            return 0;
        std::uint64_t h = ownAndSublayersFingerprint(model);
        if (h == 0) return 0;
        const CGRect clip = context.boundingBoxOfClipPath();
        for (const CGFloat v : {m.a, m.d, m.tx, m.ty, clip.minX(), clip.minY(), clip.width(), clip.height()})
            h = mixed(h, std::hash<CGFloat>{}(v));
        return h == 0 ? 1 : h;
    }

    static void forgetStill(CALayer& model) {
        if (auto& cache = model.renderCache_) {
            cache->still.reset();
            cache->stillFingerprint = 0;
        }
    }

    // A still layer with round corners, while something else moves, is painted once into a group
    // of the whole device pixels it touches, its corners clipped inside it, and that group laid
    // over again while it shows the same: the curved clip's mask and what lies below it are not
    // made again every frame. The group's pixels are those painted directly up to a step of
    // rounding where they are translucent; frames at rest paint it as usual, so what they show
    // does not depend on what was kept. True when it was drawn; otherwise the caller paints it.
    static bool paintStillRounded(CALayer& model, const CALayer& look, CGContext& context, bool hasShadow) {
        const std::uint64_t picture = stillRoundedFingerprint(model, look, context, hasShadow);
        if (picture == 0) {
            forgetStill(model);
            return false;
        }
        // The device pixels the bounds touch, so that laying the group over cuts no pixel again.
        const CGAffineTransform m = context.ctm();
        const CGRect b = look.bounds();
        const CGFloat x0 = std::floor(m.a * b.minX() + m.tx), y0 = std::floor(m.d * b.minY() + m.ty);
        const CGFloat x1 = std::ceil(m.a * b.maxX() + m.tx), y1 = std::ceil(m.d * b.maxY() + m.ty);
        const CGRect box{(x0 - m.tx) / m.a, (y0 - m.ty) / m.d, (x1 - x0) / m.a, (y1 - y0) / m.d};
        // A clip from above that cuts into it would cut the group's edges a second time. The
        // clips layers make are rectangles and rounded rectangles: convex.
        if (!CGContextConvexClipHoldsWhole(context, box)) {
            forgetStill(model);
            return false;
        }
        auto& cache = model.renderCache_;
        if (cache && cache->still && cache->stillFingerprint == picture) {
            auto saved = context.savedGState();
            context.clip(box);
            if (CGContextDrawKeptLayer(context, *cache->still)) {
                markPainted(model);
                return true;
            }
        }
        if (!cache) cache = std::make_shared<LayerRenderCache>();
        const bool again = std::exchange(cache->stillFingerprint, picture) == picture;
        cache->still.reset();  // its bytes count for the new one
        const auto bytes = std::size_t((x1 - x0) * (y1 - y0) * 4);
        if (!again || bytes > maxPictureBytes || CGKeptLayer::totalBytes() + bytes > pictureBudget)
            return false;
        auto saved = context.savedGState();
        context.clip(box);
        context.beginTransparencyLayer();
        clipToBounds(look, context);
        paintingStill = true;
        paintInside(model, look, context, std::nullopt, false);
        paintingStill = false;
        cache->still = CGContextEndTransparencyLayerKeepingPixels(context, maxPictureBytes);
        return true;
    }

    // Set while a still layer's group is painted: the layers below it keep no group of their own.
    static inline bool paintingStill = false;

    // Runs the pending display and layout of every shown layer below `model`, as painting it
    // whole does: rows the clip leaves out are otherwise never drawn, and a layer waiting to
    // draw cannot tell what it holds.
    static void displaySubtree(const CALayer& model) {
        for (const auto& part : model.sublayers_) {
            part->displayIfNeeded();
            part->layoutIfNeeded();
            if (!part->hidden_) displaySubtree(*part);
        }
    }

    // What a fading layer's raster shows, as a fingerprint; 0 when it may not show the layer as
    // it is now: the layer is at rest (at rest it paints as it always has), something animates
    // that does more than move or fade it, or it has a mask.
    static std::uint64_t fadingBodyFingerprint(CALayer& model, const CALayer& look) {
        if (model.animations_.empty() || model.mask_ || look.bounds() != model.bounds()) return 0;
        for (const auto& entry : model.animations_)
            if (!onlyMovesOrFades(*entry->animation)) return 0;
        displaySubtree(model);
        return model.needsDisplay_ ? 0 : ownAndSublayersFingerprint(model);
    }

    // Lays a fading layer's body over from its raster (made first when there is none for what
    // it shows now at enough pixels), with the alpha already set; false (nothing drawn) when the
    // layer is painted as usual: it cannot tell what it holds, it is turned, or its raster does
    // not fit.
    static bool drawFadedRaster(CALayer& model, const CALayer& look, CGContext& context) {
        if (!foundation::RunLoop::isMainThread()) return false;
        const CGAffineTransform m = context.ctm();
        if (m.b != 0 || m.c != 0 || m.a <= 0 || m.d <= 0) return false;
        const CGRect extent = paintedExtent(model, false);
        if (extent.isInfinite() || extent.isEmpty()) return false;
        const std::uint64_t fingerprint = fadingBodyFingerprint(model, look);
        if (fingerprint == 0) return false;
        const CGFloat pixelsPerPoint = std::max(m.a, m.d);
        auto& cache = model.renderCache_;
        const MovingLayerRaster* kept = cache ? cache->faded.get() : nullptr;
        if (showsNow(kept, fingerprint, extent, pixelsPerPoint)) {
            markPainted(model);
        } else {
            if (!cache) cache = std::make_shared<LayerRenderCache>();
            cache->faded.reset();  // its bytes count for the new one
            // The first frame of a fade makes the raster at once (painting its group that frame
            // and the raster the next costs both); after a change of content, the raster waits
            // for a second frame in a row that shows the same, so content changing every frame
            // is painted as usual.
            const std::uint64_t seen = std::exchange(cache->fadedSeen, fingerprint);
            if (seen != 0 && seen != fingerprint) return false;
            cache->faded =
                paintMovingRaster(model, extent, std::max(context.scale(), pixelsPerPoint), fingerprint);
            if (!cache->faded) return false;
            kept = cache->faded.get();
        }
        // Fading, it is drawn as a moving picture is: a cheap resampling, split over threads.
        auto saved = context.savedGState();
        CGContextSetDrawingInMotion(context, true);
        context.draw(*kept->image(), kept->extent);
        return true;
    }

    // Whether a shown layer below `model` waits to draw or to lay out.
    static bool waitsToDraw(const CALayer& model) {
        return std::ranges::any_of(model.sublayers_, [](const auto& part) {
            return !part->hidden_ && (part->needsDisplay_ || part->needsLayout_ || waitsToDraw(*part));
        });
    }

    // Whether a transparent layer would fade in from a raster of its body, as drawFadedRaster
    // lays it over, and reaches past the clip (a column taller than the card that reveals it):
    // several drawings, no mask or shadow, not resized, drawn unturned. Its extent then. What the
    // clip leaves out of such a layer is drawn into its raster too, which makes the fade's first
    // frame dear; a layer within the clip's bounds costs about what it shows and is left alone.
    static std::optional<CGRect> fadesFromRaster(const CALayer& model, const CALayer& look,
                                                 CGContext& context) {
        if (model.mask_ || look.mask() || look.shadowOpacity() > 0 || look.bounds() != model.bounds() ||
            drawingsBelow(model, look, true) <= 1)
            return std::nullopt;
        const auto affine = flattened(look.transformToSuperlayer(), look.bounds());
        if (!affine) return std::nullopt;
        context.concatenate(*affine);
        const CGAffineTransform m = context.ctm();
        if (m.b != 0 || m.c != 0 || m.a <= 0 || m.d <= 0) return std::nullopt;
        if (look.masksToBounds()) clipToBounds(look, context);
        const CGRect extent = paintedExtent(model, false);
        const CGRect group = paintedExtent(look, true, &model);
        if (extent.isInfinite() || extent.isEmpty() || group.isInfinite() ||
            context.boundingBoxOfClipPath().contains(group.insetBy(-2, -2)))
            return std::nullopt;
        return extent;
    }

    // A layer painted wholly transparent while it moves gets ready to fade in, one step a frame
    // (for all such layers together) from its third frame so (the frame that shows it first, a
    // screen presented, and the one after are busy enough): the layers below it that wait to draw
    // draw, then its body is painted into the raster its fade will be laid over from, and the
    // fade's first frame finds it made. What it holds counts as painted meanwhile: it is about to
    // show (and a layer that has faded out keeps what its raster shows, so it stays the same).
    static void prepareFadeIn(CALayer& model, const CALayer& look, CGContext& context) {
        if (!CGContextIsDrawingInMotion(context) || !foundation::RunLoop::isMainThread()) return;
        auto saved = context.savedGState();
        const auto extent = fadesFromRaster(model, look, context);
        if (!extent) return;
        auto& cache = model.renderCache_;
        if (!cache) cache = std::make_shared<LayerRenderCache>();
        markPainted(model);
        if (++cache->transparentFrames <= framesBeforePreparingFadeIn) return;
        const CGAffineTransform m = context.ctm();
        const CGFloat pixelsPerPoint = std::max(m.a, m.d);
        const CGFloat scale = std::max(context.scale(), pixelsPerPoint);
        const auto bytes = MovingLayerRaster::bytesFor(*extent, scale);
        if (!bytes || *bytes > MovingLayerRasters::maxRasterBytes) return;
        if (waitsToDraw(model)) {
            if (!std::exchange(fadeInStepTaken, true)) displaySubtree(model);
            return;
        }
        const std::uint64_t fingerprint = ownAndSublayersFingerprint(model);
        if (fingerprint == 0 || showsNow(cache->faded.get(), fingerprint, *extent, pixelsPerPoint)) return;
        // The first raster is made at once, its layers having just drawn; one made again waits
        // for a second frame in a row that shows the same, so that content changing every frame
        // does not make a new one each time.
        const bool again = cache->faded != nullptr;
        if ((again && std::exchange(cache->transparentSeen, fingerprint) != fingerprint) ||
            std::exchange(fadeInStepTaken, true))
            return;
        cache->faded.reset();  // its bytes count for the new one
        cache->faded = paintMovingRaster(model, *extent, scale, fingerprint);
    }

    // Frames a layer stays transparent while it moves before it gets ready to fade in.
    static constexpr int framesBeforePreparingFadeIn = 2;
    // Whether the current outermost painting on the main thread (a frame) took its step of getting
    // a layer ready to fade in (or may take none), and how deep that painting is.
    static inline bool fadeInStepTaken = false;
    static inline int paintingDepth = 0;

    // An outermost painting on the main thread; one that `mayPrepare` (a window's frame, not a
    // snapshot) may take a step of getting a layer ready to fade in.
    class FrameScope {
    public:
        explicit FrameScope(bool mayPrepare) : counted_(foundation::RunLoop::isMainThread()) {
            if (counted_ && paintingDepth++ == 0) fadeInStepTaken = !mayPrepare;
        }
        ~FrameScope() {
            if (counted_) --paintingDepth;
        }
        FrameScope(const FrameScope&) = delete;
        FrameScope& operator=(const FrameScope&) = delete;

    private:
        bool counted_;
    };

    // How many separate drawings the layer and what lies below it paint (a background, contents,
    // a gradient, a shape's fill or stroke, a border), counted up to `severalDrawings`; that many
    // too when it cannot be told, or when anything below has a fade, mask, shadow or transition
    // of its own. `top` is the faded layer asked about, whose own fade is the one in question.
    static int drawingsBelow(const CALayer& model, const CALayer& look, bool top) {
        if (look.isHidden() || (!top && look.opacity() <= 0)) return 0;
        if ((!top && look.opacity() < 1) || look.mask() || look.shadowOpacity() > 0 || model.needsDisplay_ ||
            activeTransition(model))
            return severalDrawings;
        for (const auto& entry : model.animations_)
            if (entry->animation->animatesDisplayedKey(model)) return severalDrawings;
        int count = 0;
        const auto seen = [&count](bool paints) { count += paints ? 1 : 0; };
        seen(look.backgroundColor() && look.backgroundColor()->alpha > 0);
        seen(look.contents().has_value());
        seen(look.borderWidth() > 0 && look.borderColor() && look.borderColor()->alpha > 0);
        if (typeid(look) == typeid(CAGradientLayer)) {
            seen(!static_cast<const CAGradientLayer&>(look).colors().empty());
        } else if (typeid(look) == typeid(CAShapeLayer)) {
            const auto& shape = static_cast<const CAShapeLayer&>(look);
            const bool outlined = shape.path() && !shape.path()->isEmpty();
            seen(outlined && shape.fillColor() && shape.fillColor()->alpha > 0);
            seen(outlined && shape.strokeColor() && shape.strokeColor()->alpha > 0 && shape.lineWidth() > 0);
        } else if (typeid(look) != typeid(CALayer)) {
            return severalDrawings;  // its own drawing is not known here
        }
        for (const auto& sublayer : model.sublayers_) {
            if (count >= severalDrawings) break;
            const auto presented = FramePresentations::of(*sublayer);
            count += drawingsBelow(*sublayer, presented ? *presented : *sublayer, false);
        }
        return std::min(count, severalDrawings);
    }

    // The layer's shadow, mask and body, in its own space.
    static void paintInside(CALayer& model, const CALayer& look, CGContext& context,
                            const std::optional<CGPath>& shadowPath, bool groupShadow) {
        const CGColor shadowColor =
            look.shadowColor() ? look.shadowColor()->copy(look.shadowColor()->alpha * look.shadowOpacity())
                               : CGColor::clear();
        const CGFloat blur = look.shadowRadius() * 2;
        if (shadowPath)
            drawPathShadow(context, *shadowPath, shadowColor, look.shadowOffset(), blur, model.renderCache_);
        if (look.mask()) {
            if (auto maskImage = renderMask(*look.mask(), look.bounds(), deviceScale(context)))
                context.clip(look.bounds(), *maskImage);
        }
        if (groupShadow && drawContentShadow(model, look, context, shadowColor, blur)) groupShadow = false;
        if (groupShadow) {
            context.setShadow(look.shadowOffset(), blur, shadowColor);
            context.beginTransparencyLayer();
        }
        paintThroughTransition(model, look, context);
        if (groupShadow) context.endTransparencyLayer();
    }

    static void paintLayer(CALayer& model, CGContext& context) {
        model.displayIfNeeded();
        model.layoutIfNeeded();
        std::shared_ptr<CALayer> presented = FramePresentations::of(model);
        const CALayer& look = presented ? *presented : model;
        if (look.isHidden()) return;
        if (look.opacity() <= 0) {
            prepareFadeIn(model, look, context);
            return;
        }
        if (auto& cache = model.renderCache_) cache->transparentFrames = 0;  // it shows

        auto saved = context.savedGState();
        // Everything below a moving layer moves with it: its images resample more cheaply.
        if (!model.animations_.empty() && movesWithAnimation(model.animations_, model.localTime())) {
            CGContextSetDrawingInMotion(context, true);
            if (foundation::RunLoop::isMainThread()) PaintedMotion::now = true;
        }
        const CATransform3D toSuper = look.transformToSuperlayer();
        auto affine = flattened(toSuper, look.bounds());
        if (!affine) return;
        if (!look.isDoubleSided && affine->a * affine->d - affine->b * affine->c < 0) return;
        context.concatenate(*affine);
        // A layer wholly outside the clip (a row scrolled out of its list) paints nothing.
        if (const CGRect extent = cullingExtent(model);
            !extent.isInfinite() && !extent.intersects(context.boundingBoxOfClipPath()))
            return;

        const bool hasShadow =
            look.shadowOpacity() > 0 && look.shadowColor() && look.shadowColor()->alpha > 0;
        if (look.masksToBounds()) {
            if (paintStillRounded(model, look, context, hasShadow)) return;
            clipToBounds(look, context);
        }
        const std::optional<CGPath> shadowPath = hasShadow ? castShadowPath(model, look) : std::nullopt;
        const bool groupShadow = hasShadow && !shadowPath;
        const bool faded = look.opacity() < 1;
        // A single drawing faded is that drawing laid over at the fade's alpha: the same pixels
        // without a group the size of the layer to paint it into first.
        if (faded && drawingsBelow(model, look, true) <= 1) {
            forgetPicture(model);
            context.setAlpha(look.opacity());
            paintInside(model, look, context, std::nullopt, false);
            return;
        }
        std::uint64_t picture = 0;
        if (faded || groupShadow) {
            // Groups cost a bitmap the size of the clip: keep it to what this layer paints.
            const CGRect extent = paintedExtent(look, true, &model);
            if (faded) picture = pictureFingerprint(model, extent, context);
            if (!extent.isInfinite()) context.clip(extent.insetBy(-1, -1));
        }
        if (!faded) {
            forgetPicture(model);
            paintInside(model, look, context, shadowPath, groupShadow);
            return;
        }
        context.setAlpha(look.opacity());
        if (drawKeptPicture(model, picture, context)) return;
        if (picture == 0 && !shadowPath && !groupShadow && drawFadedRaster(model, look, context)) return;
        // A layer fading in or out is drawn as one in motion is: its group, the size of the layer,
        // comes from the recycled pixel memory instead of being mapped and faulted in anew each
        // frame.
        if (!model.animations_.empty() && animatesNow(model.animations_, model.localTime()))
            CGContextSetDrawingInMotion(context, true);
        context.beginTransparencyLayer();
        paintInside(model, look, context, shadowPath, groupShadow);
        endFaded(model, picture, context);
    }
};

void LayerRenderer::render(CALayer& layer, CGContext& context) {
    FramePresentations::Scope frame;
    const LayerPainter::FrameScope counted(true);
    const PaintedMotion::Frame painted;
    LayerPainter::paint(layer, context);
}

std::optional<CGImage> LayerRenderer::snapshot(CALayer& layer, CGFloat scale) {
    const CGRect bounds = layer.bounds();
    const auto w = std::size_t(std::ceil(bounds.width() * scale));
    const auto h = std::size_t(std::ceil(bounds.height() * scale));
    if (w == 0 || h == 0) return std::nullopt;
    auto context = CGContext::bitmap(w, h, scale);
    if (!context) return std::nullopt;
    context->translateBy(-bounds.minX(), -bounds.minY());
    layer.displayIfNeeded();
    const LayerPainter::FrameScope counted(false);
    std::shared_ptr<CALayer> presented = layer.hasAnimations() ? layer.presentation() : nullptr;
    LayerPainter::paintBody(layer, presented ? *presented : layer, *context);
    OffscreenLayerPixels::painted(layer, layer.renderCache_ != nullptr);
    return std::move(*context).takeImage();
}

void LayerRenderer::releaseRemakablePixels(CALayer& layer, bool ownDrawing) {
    // No change is noted: nothing shown differs (and a change would draw a frame for nothing).
    if (ownDrawing) {
        layer.contents_.reset();
        layer.needsDisplay_ = true;
    }
    layer.renderCache_.reset();
}

CGFloat LayerRenderer::snapshotScale() { return UIGraphicsImageRendererFormat::defaultScale(); }

}  // namespace ui
