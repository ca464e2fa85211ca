/*
 * Connects a view to its layer for drawing, hit testing, coordinate conversion and snapshots.
 * Layer callbacks arrive through the view's delegate, which asks `hasOwnDrawing` first and then
 * `drawLayer`, and both run `draw` inside a pushed graphics context. The probe's answer stays in
 * `drawsContent_`, where it also decides whether `setNeedsDisplay` reaches the layer. Snapshots
 * render the layer itself, with deferred pictures drawn in line.
 */
#include "ViewAnimationContext.hpp"
#include "ViewLayerAdapter.hpp"
#include "ui/CGContext.hpp"
#include "ui/DeferredVectorDrawing.hpp"
#include "ui/UIGraphics.hpp"
#include "ui/UIGraphicsImageRenderer.hpp"
#include "ui/UIView.hpp"
#include "ui/UIWindow.hpp"

namespace ui {
namespace {

// The layer whose space "nullptr" means: the window's, or the root view's without one.
const CALayer* referenceLayer(const UIView& view) {
    if (auto window = view.window()) return window->layer().get();
    const UIView* root = &view;
    while (auto parent = root->superview()) root = parent.get();
    return root->layer().get();
}

// Pictures `view` asks for while this lives and that are drawn off the main thread have it
// draw again once they are kept.
DeferredVectorDrawing::Requester redrawnOnceDrawn(UIView& view) {
    // The weak pointer is stored as void but was made from a `UIView`, so the cast back is exact.
    // It also keeps a waiting picture from holding the view alive.
    return DeferredVectorDrawing::Requester(view.weak_from_this(), [](const std::shared_ptr<void>& waiting) {
        static_cast<UIView*>(waiting.get())->setNeedsDisplay();
    });
}

}  // namespace

void UIView::draw(const CGRect&) { inBaseDraw_ = true; }

// Runs `draw` as a test at most once per view when the scratch bitmap can be made, then answers
// from `drawsContent_`.
bool UIView::hasOwnDrawing() {
    if (drawsContent_) return *drawsContent_;
    // Draw once into a one-pixel scratch bitmap: the base `draw` marks that it ran.
    auto probe = CGContext::bitmap(1, 1, 1);
    // Nothing is cached here, so the next call probes again.
    if (!probe) return false;
    // Cleared first so that only the `draw` call below can set the mark.
    inBaseDraw_ = false;
    UIGraphicsPushContext(*probe);
    draw({0, 0, 1, 1});
    UIGraphicsPopContext();
    drawsContent_ = !inBaseDraw_;
    inBaseDraw_ = false;
    return *drawsContent_;
}

void UIView::drawLayer(CGContext& context) {
    if (!hasOwnDrawing()) return;
    // Has to live until `draw` returns, since only pictures asked for in its lifetime bring a
    // redraw.
    const auto requester = redrawnOnceDrawn(*this);
    UIGraphicsPushContext(context);
    lastTraits_.performAsCurrent([&] { draw(bounds()); });
    UIGraphicsPopContext();
}

std::optional<CGImage> UIView::layerPixelsAsDrawn(std::size_t width, std::size_t height) {
    const auto requester = redrawnOnceDrawn(*this);
    return pixelsAsDrawn(width, height);
}

void UIView::setNeedsDisplay() {
    // Only a known "does not draw" stops here; before the first probe the request still goes to
    // the layer.
    if (drawsContent_ && !*drawsContent_) return;
    layer_->setNeedsDisplay();
}

void UIView::setNeedsDisplay(const CGRect&) { setNeedsDisplay(); }

std::shared_ptr<UIView> UIView::hitTest(CGPoint point) {
    if (!isUserInteractionEnabled || isHidden() || alpha() < 0.01 || interactionBlockingAnimations > 0)
        return nullptr;
    // A point outside the view ends the search for its whole subtree, even where a subview reaches
    // past these bounds.
    if (!pointInside(point)) return nullptr;
    // Walks a copy, so a `hitTest` override that changes the subviews cannot invalidate the
    // iterators. The last subview is asked first and wins where two overlap.
    auto children = subviews_;
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (auto hit = (*it)->hitTest((*it)->convertFrom(point, this))) return hit;
    }
    return shared_from_this();
}

bool UIView::pointInside(CGPoint point) const { return bounds().contains(point); }

CGPoint UIView::convert(CGPoint point, const UIView* to) const {
    return layer_->convertTo(point, to ? to->layer_.get() : referenceLayer(*this));
}
CGPoint UIView::convertFrom(CGPoint point, const UIView* from) const {
    return layer_->convert(point, from ? from->layer_.get() : referenceLayer(*this));
}
CGRect UIView::convert(const CGRect& rect, const UIView* to) const {
    return layer_->convertTo(rect, to ? to->layer_.get() : referenceLayer(*this));
}
CGRect UIView::convertFrom(const CGRect& rect, const UIView* from) const {
    return layer_->convert(rect, from ? from->layer_.get() : referenceLayer(*this));
}

std::shared_ptr<CAAnimation> UIView::actionForLayer(std::string_view key) {
    return ViewAnimationContext::actionFor(*this, key);
}

UIImage UIView::renderedImage(CGFloat scale) {
    UIGraphicsImageRendererFormat format;
    // A positive argument wins, then the view's own display scale, then the default: passing 0
    // with a display scale of 2 gives 2.
    format.scale = scale > 0 ? scale
                             : (lastTraits_.displayScale > 0 ? lastTraits_.displayScale
                                                             : UIGraphicsImageRendererFormat::defaultScale());
    const CGRect b = bounds();
    UIGraphicsImageRenderer renderer(b.size, format);
    // The image keeps what it shows: no stand-ins for pictures not drawn yet.
    const DeferredVectorDrawing::InLineScope drawnNow;
    return renderer.image([&](UIGraphicsImageRendererContext& context) {
        CGContext& cg = context.cgContext();
        // Into the view's own bounds: undo where its layer sits in its superlayer.
        cg.translateBy(-b.minX(), -b.minY());
        // Points meet this inverse first and the shift second. With bounds starting at (0, 40),
        // the view's point (0, 40) lands on the image's (0, 0).
        cg.concatenate(CATransform3DGetAffineTransform(layer_->transformToSuperlayer()).inverted());
        layer_->render(cg);
    });
}

std::shared_ptr<UIView> UIView::snapshotView(bool afterScreenUpdates) {
    if (afterScreenUpdates) layoutIfNeeded();
    auto snapshot = UIView::make(frame());
    const UIImage image = renderedImage();
    // The new view is a plain `UIView` without drawing of its own, so its layer keeps the image
    // set here.
    snapshot->layer_->setContentsScale(image.scale());
    snapshot->layer_->setContents(image);
    snapshot->isUserInteractionEnabled = false;
    return snapshot;
}

bool UIView::drawHierarchy(const CGRect& rect, bool afterScreenUpdates) {
    CGContext* context = UIGraphicsGetCurrentContext();
    const CGRect b = bounds();
    // The empty check also guards the divisions by the bounds' width and height below.
    if (!context || b.isEmpty()) return false;
    if (afterScreenUpdates) layoutIfNeeded();
    auto saved = context->savedGState();
    context->translateBy(rect.minX(), rect.minY());
    context->scaleBy(rect.width() / b.width(), rect.height() / b.height());
    // Applied to points before the scale and the move to `rect`: with bounds (0, 0, 100, 100) and
    // a rect of (10, 10, 50, 50), the corner (100, 100) ends at (60, 60).
    context->translateBy(-b.minX(), -b.minY());
    context->concatenate(CATransform3DGetAffineTransform(layer_->transformToSuperlayer()).inverted());
    const DeferredVectorDrawing::InLineScope drawnNow;
    layer_->render(*context);
    return true;
}

}  // namespace ui
