/*
 * Renders the layers behind the view into a bitmap, blurs it and puts the result in the view's own
 * layer. Redraws from the layer's `onDisplay` callback, the display link and `reloadBlur` pass
 * through `displayLayer`, which takes the cached `staticImage_` or a fresh `snapshot`, then runs
 * `blurredImage` and `show`. The cache is filled when the view joins a window with tracking off.
 * Instances must come from `make`, because the link and the root lookup need `shared_from_this`.
 */
#include "Presentation/SharedElements/Views/Blur/LocalDynamicBlurView.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Core/Drawing/BoxBlur.hpp"
#include "ui/CATransaction.hpp"
#include "ui/CGContext.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UIWindow.hpp"

namespace zova {

namespace {

// The walk starts at the superlayer, so a layer does not count as its own ancestor. `hideInFront`
// relies on that to hide `blur` itself instead of descending into it.
bool isAncestor(const ui::CALayer& candidate, const ui::CALayer& of) {
    for (auto layer = of.superlayer(); layer; layer = layer->superlayer())
        if (layer.get() == &candidate) return true;
    return false;
}

// Hides, front to back, the sublayers of `layer` that lie in front of `blur`'s branch, and
// `blur` itself; returns what it hid so exactly those can be shown again.
void hideInFront(const ui::CALayer& layer, const ui::CALayer& blur,
                 std::vector<std::shared_ptr<ui::CALayer>>& hidden) {
    const auto& sublayers = layer.sublayers();
    for (auto it = sublayers.rbegin(); it != sublayers.rend(); ++it) {
        const auto& sublayer = *it;
        // This sublayer contains the blur, so it must stay visible: the recursion hides just its
        // front part, and siblings further back are left to be drawn.
        if (isAncestor(*sublayer, blur)) {
            hideInFront(*sublayer, blur, hidden);
            return;
        }
        // Layers that were already hidden are not recorded, so the restore loop cannot reveal
        // them.
        if (!sublayer->isHidden()) {
            sublayer->setHidden(true);
            hidden.push_back(sublayer);
        }
        if (sublayer.get() == &blur) return;
    }
}

bool capturesAtScreenScale(BlurCaptureQuality quality) {
    return quality == BlurCaptureQuality::default_ || quality == BlurCaptureQuality::high;
}

}  // namespace

LocalDynamicBlurView::LocalDynamicBlurView(Private, const ui::CGRect& frame)
    : UIView(frame, BlurLayer::make()) {
    isUserInteractionEnabled = false;
}

LocalDynamicBlurView::~LocalDynamicBlurView() { dropDisplayLink(); }

std::shared_ptr<LocalDynamicBlurView> LocalDynamicBlurView::make(const ui::CGRect& frame) {
    auto view = std::make_shared<LocalDynamicBlurView>(Private{}, frame);
    std::weak_ptr<LocalDynamicBlurView> weak = view;
    // The layer belongs to the view, so a strong pointer here would form a cycle and keep both
    // alive.
    view->blurLayer().onDisplay = [weak](BlurLayer&) {
        if (auto strong = weak.lock()) strong->displayLayer();
    };
    return view;
}

std::shared_ptr<ui::UIView> LocalDynamicBlurView::targetView() const {
    const auto window = this->window();
    if (!window) return nullptr;
    switch (rendering) {
        case BlurRendering::firstSuperview:
            return superview();
        case BlurRendering::rootView: {
            auto root = std::const_pointer_cast<ui::UIView>(shared_from_this());
            while (auto parent = root->superview()) root = parent;
            return root;
        }
        case BlurRendering::window:
            return window;
    }
    return nullptr;
}

ui::CGRect LocalDynamicBlurView::visibleRect() const {
    // The presentation layer gives the bounds as they are on screen, so during an animation the
    // rectangle follows the moving size and not the end value.
    const auto shown = layer()->presentation();
    const auto target = targetView();
    return layer()->convertTo(shown->bounds(), target ? target->layer().get() : nullptr);
}

void LocalDynamicBlurView::setTrackingMode(BlurTrackingMode mode) {
    if (mode == trackingMode_) return;
    trackingMode_ = mode;
    recreateDisplayLink();
}

void LocalDynamicBlurView::setBlurRatio(ui::CGFloat ratio) {
    if (ratio == blurRatio_) return;
    blurRatio_ = ratio;
    // Without a cached image there is nothing to blur again here; the next `displayLayer` picks up
    // the new ratio.
    if (!staticImage_) return;
    if (auto blurred = blurredImage(*staticImage_)) show(*blurred);
}

std::optional<ui::UIImage> LocalDynamicBlurView::snapshot() const {
    const auto target = targetView();
    if (!window() || !target) return std::nullopt;
    // A window capture covers the whole window, and `show` later picks out the part under the
    // view.
    const auto rect = rendering == BlurRendering::window ? target->bounds() : visibleRect();
    const ui::CGFloat scale = capturesAtScreenScale(quality()) ? ui::UIScreen::main()->scale() : 1;
    // Rounding up keeps a partly covered last pixel: 100.5 points at scale 3 is 301.5, so 302
    // pixels.
    const auto width = static_cast<std::size_t>(std::ceil(rect.size.width * scale));
    const auto height = static_cast<std::size_t>(std::ceil(rect.size.height * scale));
    if (width == 0 || height == 0) return std::nullopt;
    auto context = ui::CGContext::bitmap(width, height, scale);
    if (!context) return std::nullopt;
    const auto& targetLayer = target->layer();
    // `render` draws in the superlayer's space: bring the rectangle's corner to the origin.
    const auto frame = targetLayer->frame();
    const auto bounds = targetLayer->bounds();
    context->translateBy(-frame.minX() + bounds.minX() - rect.minX(),
                         -frame.minY() + bounds.minY() - rect.minY());
    if (quality() == BlurCaptureQuality::default_ || quality() == BlurCaptureQuality::low)
        context->setInterpolationQuality(ui::CGInterpolationQuality::none);
    std::vector<std::shared_ptr<ui::CALayer>> hidden;
    ui::CATransaction::begin();
    // The layers are hidden just for the render call. With actions disabled, neither flip starts
    // an implicit animation.
    ui::CATransaction::setDisableActions(true);
    hideInFront(*targetLayer, *layer(), hidden);
    targetLayer->render(*context);
    for (const auto& layer : hidden) layer->setHidden(false);
    ui::CATransaction::commit();
    auto image = context->makeImage();
    if (!image) return std::nullopt;
    return ui::UIImage(*image, scale);
}

std::optional<ui::UIImage> LocalDynamicBlurView::blurredImage(const ui::UIImage& image) const {
    const auto bitmap = image.cgImage();
    if (!bitmap) return std::nullopt;
    const ui::CGFloat radius = blurLayer().drawingRadius();
    if (bitmap->width() * bitmap->height() < 1 || radius <= 0) return image;
    // `| 1` makes the kernel odd, so the box has a centre pixel: ratio 1, radius 20 and scale 3
    // give 60, then 61. A product below 1 gives a kernel of 1.
    const auto kernel = static_cast<std::size_t>(blurRatio_ * radius * image.scale()) | 1;
    auto blurred = boxBlurred(*bitmap, kernel, iterations, blendColor, blendMode);
    if (!blurred) return std::nullopt;
    return ui::UIImage(*blurred, image.scale());
}

void LocalDynamicBlurView::show(const ui::UIImage& blurred) {
    const auto& backing = layer();
    backing->setContents(blurred.cgImage());
    backing->setContentsScale(blurred.scale());
    if (rendering == BlurRendering::window || rendering == BlurRendering::rootView) {
        const auto visible = visibleRect();
        const auto size = blurred.size();
        // `contentsRect` uses unit coordinates, hence the divisions. For a 400 by 800 window image
        // and a view at (20, 700) sized 360 by 48, it becomes (0.05, 0.875, 0.9, 0.06).
        if (size.width > 0 && size.height > 0)
            backing->setContentsRect({{visible.minX() / size.width, visible.minY() / size.height},
                                      {visible.size.width / size.width, visible.size.height / size.height}});
    }
}

void LocalDynamicBlurView::displayLayer() {
    auto image = staticImage_ ? staticImage_ : snapshot();
    if (!image) return;
    if (auto blurred = blurredImage(*image)) show(*blurred);
}

void LocalDynamicBlurView::reloadBlur() {
    blurLayer().fromBlurRadius.reset();
    // The cache has to go first, or `displayLayer` would blur the old image again. The new capture
    // is not stored.
    staticImage_.reset();
    blurRatio_ = 1;
    displayLayer();
}

void LocalDynamicBlurView::clearBlur() {
    blurLayer().fromBlurRadius.reset();
    staticImage_.reset();
    blurRatio_ = 1;
    layer()->setContents(std::optional<ui::CGImage>{});
}

void LocalDynamicBlurView::animateLayoutChange() {
    ui::CATransaction::begin();
    ui::CATransaction::setDisableActions(true);
    // The jump to 0 is not animated; the change to 1 comes after the commit, so it runs with
    // actions enabled and starts from 0.
    blurLayer().setBlurLayout(0);
    ui::CATransaction::commit();
    blurLayer().setBlurLayout(1);
}

void LocalDynamicBlurView::recreateDisplayLink() {
    dropDisplayLink();
    // With `none` the link would sit in a mode that never runs: there is nothing to add.
    if (trackingMode_ == BlurTrackingMode::none) return;
    // The weak pointer lets the view die while the link is running; its destructor then
    // invalidates the link.
    std::weak_ptr<LocalDynamicBlurView> weak =
        std::static_pointer_cast<LocalDynamicBlurView>(shared_from_this());
    displayLink_ = ui::CADisplayLink::make([weak](ui::CADisplayLink&) {
        if (auto view = weak.lock()) view->displayLayer();
    });
    displayLink_->addToMainRunLoop();
}

void LocalDynamicBlurView::dropDisplayLink() {
    // The run loop holds an active link, so dropping this pointer alone would not stop the
    // callbacks.
    if (displayLink_) displayLink_->invalidate();
    displayLink_.reset();
}

void LocalDynamicBlurView::didMoveToSuperview() {
    if (superview())
        recreateDisplayLink();
    else
        dropDisplayLink();
}

void LocalDynamicBlurView::didMoveToWindow() {
    if (!window() || trackingMode_ != BlurTrackingMode::none) return;
    // Pending layout is finished first, because this one capture is reused for later redraws.
    if (auto target = targetView()) target->layoutIfNeeded();
    staticImage_ = snapshot();
}

}  // namespace zova
