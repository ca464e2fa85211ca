#include "LayerRenderer.hpp"

#include <algorithm>
#include <cmath>

#include "LayerAnimationEntry.hpp"
#include "ui/CALayer.hpp"
#include "ui/CATransition.hpp"
#include "ui/CGContext.hpp"
#include "ui/UIGraphicsImageRenderer.hpp"

namespace ui {
namespace {

CGPath roundedPath(const CGRect& rect, CGFloat radius, CACornerMask corners) {
    CGMutablePath path;
    if (radius <= 0) {
        path.addRect(rect);
        return path;
    }
    auto r = [&](CACornerMask corner) { return contains(corners, corner) ? radius : 0.0; };
    path.addRoundedRect(rect, CGCornerRadii{r(CACornerMask::layerMinXMinYCorner), r(CACornerMask::layerMaxXMinYCorner),
                                            r(CACornerMask::layerMinXMaxYCorner), r(CACornerMask::layerMaxXMaxYCorner)});
    return path;
}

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

// Where the contents image goes in the bounds, by gravity.
CGRect contentsTarget(const CALayer& layer, CGSize imageSize) {
    const CGRect b = layer.bounds();
    CGFloat w = imageSize.width, h = imageSize.height;
    using G = CALayerContentsGravity;
    switch (layer.contentsGravity()) {
        case G::resize: return b;
        case G::resizeAspect:
        case G::resizeAspectFill: {
            if (w <= 0 || h <= 0) return b;
            const CGFloat sx = b.width() / w, sy = b.height() / h;
            const CGFloat k = layer.contentsGravity() == G::resizeAspect ? std::min(sx, sy) : std::max(sx, sy);
            w *= k;
            h *= k;
            return {b.midX() - w / 2, b.midY() - h / 2, w, h};
        }
        default: break;
    }
    CGFloat x = b.midX() - w / 2, y = b.midY() - h / 2;
    switch (layer.contentsGravity()) {
        case G::top: y = b.minY(); break;
        case G::bottom: y = b.maxY() - h; break;
        case G::left: x = b.minX(); break;
        case G::right: x = b.maxX() - w; break;
        case G::topLeft: x = b.minX(); y = b.minY(); break;
        case G::topRight: x = b.maxX() - w; y = b.minY(); break;
        case G::bottomLeft: x = b.minX(); y = b.maxY() - h; break;
        case G::bottomRight: x = b.maxX() - w; y = b.maxY() - h; break;
        default: break;
    }
    return {x, y, w, h};
}

void drawContents(const CALayer& layer, CGContext& context) {
    const auto& image = layer.contents();
    if (!image) return;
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
    context.clip(layer.bounds());
    context.draw(*part, contentsTarget(layer, size));
}

CGFloat deviceScale(const CGContext& context) {
    const CGAffineTransform m = context.ctm();
    return std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
}

// A shadow cast by `path` alone (the platform's shadow path): the shape is drawn in the
// right half of a scratch bitmap with its shadow thrown into the left half, which is then
// composited where the shadow belongs.
void drawPathShadow(CGContext& context, const CGPath& path, const CGColor& color, CGSize offset, CGFloat blur) {
    const CGAffineTransform ctm = context.ctm();
    const CGFloat base = context.scale();
    const CGPath device = path.applying(ctm);
    const CGRect box = device.boundingBox();
    if (box.isNull() || box.isEmpty()) return;
    const CGFloat sigma = blur / 2 * base;
    const CGFloat pad = std::ceil(3 * sigma) + 2;
    const auto w = std::size_t(std::ceil(box.width() + 2 * pad));
    const auto h = std::size_t(std::ceil(box.height() + 2 * pad));
    auto scratch = CGContext::bitmap(2 * w, h, 1);
    if (!scratch) return;
    scratch->setShadow({-CGFloat(w), 0}, blur * base, color);
    scratch->setFillColor(CGColor::black());
    scratch->addPath(device.applying(CGAffineTransform::translation(CGFloat(w) + pad - box.minX(), pad - box.minY())));
    scratch->fillPath();
    auto image = scratch->makeImage();
    if (!image) return;
    auto half = image->cropping({0, 0, CGFloat(w), CGFloat(h)});
    if (!half) return;
    auto saved = context.savedGState();
    context.concatenate(ctm.inverted());
    context.draw(*half, {box.minX() - pad + offset.width * base, box.minY() - pad + offset.height * base, CGFloat(w),
                         CGFloat(h)});
}

std::optional<CGImage> renderMask(CALayer& mask, const CGRect& bounds, CGFloat scale) {
    const auto w = std::size_t(std::ceil(bounds.width() * scale));
    const auto h = std::size_t(std::ceil(bounds.height() * scale));
    if (w == 0 || h == 0) return std::nullopt;
    auto context = CGContext::bitmap(w, h, scale);
    if (!context) return std::nullopt;
    context->translateBy(-bounds.minX(), -bounds.minY());
    LayerRenderer::render(mask, *context);
    return context->makeImage();
}

struct Transition {
    const CATransition* animation;
    double progress;
};

}  // namespace

class LayerPainter {
public:
    // Everything inside the layer's own space: background, contents, sublayers, border.
    static void paintBody(CALayer& model, const CALayer& look, CGContext& context) {
        const CGRect bounds = look.bounds();
        const CGPath outline = roundedPath(bounds, look.cornerRadius(), look.maskedCorners());
        if (auto bg = look.backgroundColor(); bg && bg->alpha > 0) {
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
            if (!drawn) drawContents(look, context);
            look.drawOwnContent(context);

            auto ordered = model.sublayers_;
            std::stable_sort(ordered.begin(), ordered.end(),
                             [](const auto& a, const auto& b) { return a->zPosition() < b->zPosition(); });
            for (auto& sublayer : ordered) LayerRenderer::render(*sublayer, context);
        }
        if (look.borderWidth() > 0 && look.borderColor() && look.borderColor()->alpha > 0) {
            const CGFloat inset = look.borderWidth() / 2;
            context.setStrokeColor(*look.borderColor());
            context.setLineWidth(look.borderWidth());
            context.addPath(roundedPath(bounds.insetBy(inset, inset), std::max(0.0, look.cornerRadius() - inset),
                                        look.maskedCorners()));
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

    static void paint(CALayer& model, CGContext& context) {
        model.displayIfNeeded();
        model.layoutIfNeeded();
        std::shared_ptr<CALayer> presented = model.hasAnimations() ? model.presentation() : nullptr;
        const CALayer& look = presented ? *presented : model;
        if (look.isHidden() || look.opacity() <= 0) return;

        auto saved = context.savedGState();
        const CATransform3D toSuper = look.transformToSuperlayer();
        auto affine = flattened(toSuper, look.bounds());
        if (!affine) return;
        if (!look.isDoubleSided && affine->a * affine->d - affine->b * affine->c < 0) return;
        context.concatenate(*affine);

        const CGRect bounds = look.bounds();
        if (look.masksToBounds()) {
            // As the platform: clipping to the bounds clips the layer's own shadow too.
            context.addPath(roundedPath(bounds, look.cornerRadius(), look.maskedCorners()));
            context.clip();
        }
        const bool hasShadow = look.shadowOpacity() > 0 && look.shadowColor() && look.shadowColor()->alpha > 0;
        const CGColor shadowColor =
            hasShadow ? look.shadowColor()->copy(look.shadowColor()->alpha * look.shadowOpacity()) : CGColor::clear();
        const CGFloat blur = look.shadowRadius() * 2;

        if (look.opacity() < 1) {
            context.setAlpha(look.opacity());
            context.beginTransparencyLayer();
        }
        if (hasShadow && look.shadowPath()) drawPathShadow(context, *look.shadowPath(), shadowColor, look.shadowOffset(), blur);
        if (look.mask()) {
            if (auto maskImage = renderMask(*look.mask(), bounds, deviceScale(context)))
                context.clip(bounds, *maskImage);
        }
        const bool groupShadow = hasShadow && !look.shadowPath();
        if (groupShadow) {
            context.setShadow(look.shadowOffset(), blur, shadowColor);
            context.beginTransparencyLayer();
        }

        auto transition = activeTransition(model);
        if (transition) {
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
            paintBody(model, look, context);
        }

        if (groupShadow) context.endTransparencyLayer();
        if (look.opacity() < 1) context.endTransparencyLayer();
    }
};

void LayerRenderer::render(CALayer& layer, CGContext& context) { LayerPainter::paint(layer, context); }

std::optional<CGImage> LayerRenderer::snapshot(CALayer& layer, CGFloat scale) {
    const CGRect bounds = layer.bounds();
    const auto w = std::size_t(std::ceil(bounds.width() * scale));
    const auto h = std::size_t(std::ceil(bounds.height() * scale));
    if (w == 0 || h == 0) return std::nullopt;
    auto context = CGContext::bitmap(w, h, scale);
    if (!context) return std::nullopt;
    context->translateBy(-bounds.minX(), -bounds.minY());
    layer.displayIfNeeded();
    std::shared_ptr<CALayer> presented = layer.hasAnimations() ? layer.presentation() : nullptr;
    LayerPainter::paintBody(layer, presented ? *presented : layer, *context);
    return context->makeImage();
}

CGFloat LayerRenderer::snapshotScale() { return UIGraphicsImageRendererFormat::defaultScale(); }

}  // namespace ui
