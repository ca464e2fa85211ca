#include "LayerOcclusion.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "FramePresentations.hpp"
#include "LayerAnimationEntry.hpp"
#include "LayerPaintGeometry.hpp"
#include "ui/CALayer.hpp"
#include "ui/CATransition.hpp"
#include "ui/CGContext.hpp"

namespace ui {
namespace {

// How far below a layer opaque sublayers are looked for (a screen sits a few containers below
// its window), and how many layers one look may visit, so that a deep tree costs little.
constexpr int searchDepth = 6;
constexpr int searchBudget = 48;
// A continuous corner reaches about 1.53 radii along each edge: the part of a rounded rectangle
// surely inside its outline is its rectangle inset by this many radii along one axis.
constexpr CGFloat cornerReach = 1.6;
// Beyond this, device coordinates are not trusted to whole pixels.
constexpr CGFloat largestCoordinate = 1e12;
constexpr std::int64_t unbounded = std::numeric_limits<std::int64_t>::max() / 4;
// How far a painted edge may spread past its geometry (antialiasing), in device pixels.
constexpr std::int64_t edgeSpread = 1;

bool usable(const CGRect& rect) {
    return !rect.isNull() && !rect.isInfinite() && !rect.isEmpty() &&
           std::fabs(rect.minX()) < largestCoordinate && std::fabs(rect.minY()) < largestCoordinate &&
           std::fabs(rect.maxX()) < largestCoordinate && std::fabs(rect.maxY()) < largestCoordinate;
}

const CALayer& lookOf(const CALayer& layer, std::shared_ptr<CALayer>& presented) {
    presented = FramePresentations::of(layer);
    return presented ? *presented : layer;
}

bool onlyScalesAndMoves(const CGAffineTransform& t) { return t.b == 0 && t.c == 0 && t.a != 0 && t.d != 0; }

// The layer's space to device pixels, as the painter concatenates it.
std::optional<CGAffineTransform> deviceTransform(const CALayer& look, const CGAffineTransform& toDevice) {
    auto affine = flattened(look.transformToSuperlayer(), look.bounds());
    if (!affine) return std::nullopt;
    return affine->concatenating(toDevice);
}

// The whole pixels surely inside the layer's (rounded) outline.
PixelBox solidPixels(const CALayer& look, const CGAffineTransform& device, bool rounded) {
    const CGRect bounds = look.bounds();
    const CGFloat reach = look.cornerRadius() * cornerReach;
    if (!rounded || look.cornerRadius() <= 0) return PixelBox::inside(bounds.applying(device));
    if (2 * reach >= bounds.width() || 2 * reach >= bounds.height()) return {};
    const PixelBox wide = PixelBox::inside(bounds.insetBy(0, reach).applying(device));
    const PixelBox tall = PixelBox::inside(bounds.insetBy(reach, 0).applying(device));
    return wide.area() >= tall.area() ? wide : tall;
}

// Contents drawn as a plain copy of their pixels (one image pixel per device pixel) keep an
// opaque image's opacity; resampled ones may round an edge pixel below it.
bool contentsCoverBounds(const CALayer& look, const CGAffineTransform& device) {
    const auto& image = look.contents();
    if (!image || look.contentsGravity() != CALayerContentsGravity::resize ||
        look.contentsRect() != CGRect{0, 0, 1, 1} || !(device.a > 0) || !(device.d > 0))
        return false;
    constexpr CGFloat same = 1e-6;
    return std::fabs(look.bounds().width() * device.a - CGFloat(image->width())) < same &&
           std::fabs(look.bounds().height() * device.d - CGFloat(image->height())) < same &&
           image->isOpaque();
}

PixelBox shrunk(const PixelBox& box, std::int64_t by) {
    return {box.x0 + by, box.y0 + by, box.x1 - by, box.y1 - by};
}

PixelBox largest(const PixelBox& a, const PixelBox& b) { return b.area() > a.area() ? b : a; }

PixelBox opaqueBelow(const CALayer& model, const CALayer& look, const CGAffineTransform& device, int depth,
                     int& budget);

PixelBox opaqueOf(const CALayer& model, const CGAffineTransform& toDevice, int depth, int& budget) {
    if (--budget < 0) return {};
    std::shared_ptr<CALayer> presented;
    const CALayer& look = lookOf(model, presented);
    if (look.isHidden() || look.opacity() < 1 || look.mask() || LayerOcclusion::runsTransition(model))
        return {};
    const auto device = deviceTransform(look, toDevice);
    if (!device || !onlyScalesAndMoves(*device)) return {};
    PixelBox best;
    if (const auto& bg = look.backgroundColor(); bg && bg->alpha >= 1)
        best = solidPixels(look, *device, true);
    // Contents land on whole pixels, up to half a pixel from the bounds they are clipped to.
    if (contentsCoverBounds(look, *device))
        best = largest(best, shrunk(solidPixels(look, *device, look.masksToBounds()), edgeSpread));
    if (depth < searchDepth) best = largest(best, opaqueBelow(model, look, *device, depth, budget));
    return best;
}

PixelBox opaqueBelow(const CALayer& model, const CALayer& look, const CGAffineTransform& device, int depth,
                     int& budget) {
    PixelBox best;
    const PixelBox clip = look.masksToBounds() ? solidPixels(look, device, true) : PixelBox{};
    for (const auto& sublayer : model.sublayers()) {
        PixelBox inner = opaqueOf(*sublayer, device, depth + 1, budget);
        if (look.masksToBounds()) inner = inner.intersection(clip);
        best = largest(best, inner);
        if (budget < 0) break;
    }
    return best;
}

// Whether everything `model` may paint within `reach` lies inside `cover`.
bool hiddenUnder(const CALayer& model, const CGAffineTransform& toDevice, const PixelBox& cover,
                 const PixelBox& reach) {
    std::shared_ptr<CALayer> presented;
    const CALayer& look = lookOf(model, presented);
    // A layer that shows nothing is left to the painter, which keeps its pixels as before.
    if (look.isHidden() || look.opacity() <= 0) return false;
    const auto device = deviceTransform(look, toDevice);
    if (!device) return false;
    // The bounds first: most layers are not under the cover, and this is cheap to tell.
    if (!cover.contains(PixelBox::touched(look.bounds().applying(*device)).intersection(reach))) return false;
    const CGRect extent = cullingExtent(model);
    return !extent.isInfinite() &&
           cover.contains(PixelBox::touched(extent.applying(*device)).intersection(reach));
}

}  // namespace

PixelBox PixelBox::intersection(const PixelBox& other) const {
    return {std::max(x0, other.x0), std::max(y0, other.y0), std::min(x1, other.x1), std::min(y1, other.y1)};
}

PixelBox PixelBox::inside(const CGRect& rect) {
    if (!usable(rect)) return {};
    return {std::int64_t(std::ceil(rect.minX())), std::int64_t(std::ceil(rect.minY())),
            std::int64_t(std::floor(rect.maxX())), std::int64_t(std::floor(rect.maxY()))};
}

PixelBox PixelBox::touched(const CGRect& rect) {
    if (rect.isNull() || rect.isEmpty()) return {};
    if (!usable(rect)) return {-unbounded, -unbounded, unbounded, unbounded};
    return {std::int64_t(std::floor(rect.minX())) - edgeSpread,
            std::int64_t(std::floor(rect.minY())) - edgeSpread,
            std::int64_t(std::ceil(rect.maxX())) + edgeSpread,
            std::int64_t(std::ceil(rect.maxY())) + edgeSpread};
}

PixelBox PixelBox::reachable(const CGContext& context) {
    const CGRect clip = context.boundingBoxOfClipPath().applying(context.ctm());
    if (clip.isNull() || clip.isEmpty()) return {};
    if (!usable(clip)) return {-unbounded, -unbounded, unbounded, unbounded};
    return {std::int64_t(std::floor(clip.minX())), std::int64_t(std::floor(clip.minY())),
            std::int64_t(std::ceil(clip.maxX())), std::int64_t(std::ceil(clip.maxY()))};
}

bool LayerOcclusion::runsTransition(const CALayer& layer) {
    return std::ranges::any_of(layer.animations_, [](const auto& entry) {
        return dynamic_cast<const CATransition*>(entry->animation.get()) != nullptr;
    });
}

PixelBox LayerOcclusion::opaquePixels(const CALayer& layer, const CGAffineTransform& toDevice) {
    int budget = searchBudget;
    return opaqueOf(layer, toDevice, 0, budget);
}

LayerOcclusion::Plan LayerOcclusion::plan(const std::vector<std::shared_ptr<CALayer>>& ordered,
                                          const CGContext& context, bool paintsBelow) {
    Plan result;
    result.hidden.assign(ordered.size(), false);
    if (!context.paintsOpaquePixelsExactly()) return result;
    const CGAffineTransform device = context.ctm();
    const PixelBox reach = PixelBox::reachable(context);
    for (std::size_t i = ordered.size(); i-- > 0;) {
        const CALayer& layer = *ordered[i];
        if (!result.cover.isEmpty() && hiddenUnder(layer, device, result.cover, reach)) {
            result.hidden[i] = true;
            continue;
        }
        // The first sublayer can only hide the layer's own drawing.
        if (i > 0 || paintsBelow) result.cover = largest(result.cover, opaquePixels(layer, device));
    }
    return result;
}

bool LayerOcclusion::hides(const PixelBox& cover, const CGRect& rect, const CGContext& context) {
    return cover.contains(
        PixelBox::touched(rect.applying(context.ctm())).intersection(PixelBox::reachable(context)));
}

}  // namespace ui
