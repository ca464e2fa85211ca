#include "ui/UIVisualEffectView.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "foundation/RunLoop.hpp"
#include "ui/CGContext.hpp"
#include "ui/NSLayoutConstraint.hpp"
#include "ui/UIWindow.hpp"
#include "ui/vImage.hpp"

namespace ui {
namespace {

constexpr int kBlurPasses = 3;

// The layers from the root of the tree down to `layer`.
std::vector<std::shared_ptr<CALayer>> pathTo(const std::shared_ptr<CALayer>& layer) {
    std::vector<std::shared_ptr<CALayer>> path;
    for (auto current = layer; current; current = current->superlayer()) path.push_back(current);
    std::reverse(path.begin(), path.end());
    return path;
}

// Draws what lies behind the last layer of `path`: each ancestor's own look and the
// sublayers below the branch that leads to it.
void renderBehind(CGContext& context, const std::vector<std::shared_ptr<CALayer>>& path) {
    for (std::size_t level = 0; level + 1 < path.size(); ++level) {
        const auto& layer = path[level];
        if (layer->isHidden()) return;
        // Without its sublayers: a copy of the layer's model.
        layer->copyLayer()->render(context);
        context.concatenate(CATransform3DGetAffineTransform(layer->transformToSuperlayer()));
        if (layer->masksToBounds()) context.clip(layer->bounds());
        for (const auto& sublayer : layer->sublayers()) {
            if (sublayer == path[level + 1]) break;
            sublayer->render(context);
        }
    }
}

std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
    return h ^ (v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2));
}

// A fingerprint of what `renderBehind` draws for `path`: each ancestor's own look and place,
// and the sublayers below the branch with theirs. 0 when it cannot tell (something there
// animates or waits to redraw).
std::uint64_t behindFingerprint(const std::vector<std::shared_ptr<CALayer>>& path) {
    std::uint64_t h = path.size();
    auto place = [&h](const CALayer& layer, std::uint64_t look) {
        h = mix(h, look);
        h = mix(h, std::hash<CGPoint>{}(layer.position()));
        h = mix(h, std::hash<double>{}(layer.opacity()));
    };
    for (std::size_t level = 0; level + 1 < path.size(); ++level) {
        const auto& layer = path[level];
        if (layer->isHidden()) return mix(h, level);
        const std::uint64_t own = layer->ownContentFingerprint();
        if (own == 0) return 0;
        place(*layer, own);
        for (const auto& sublayer : layer->sublayers()) {
            if (sublayer == path[level + 1]) break;
            const std::uint64_t below = sublayer->contentFingerprint();
            if (below == 0) return 0;
            place(*sublayer, below);
        }
    }
    return h == 0 ? 1 : h;
}

// Whether the layer can be seen: neither it nor a layer above it is hidden or fully
// transparent. A layer with animations may show whatever its model says.
bool mayShow(std::shared_ptr<CALayer> layer) {
    for (; layer; layer = layer->superlayer()) {
        if (layer->hasAnimations()) continue;
        if (layer->isHidden() || layer->opacity() <= 0) return false;
    }
    return true;
}

// Three box passes of the width that gives a Gaussian of σ ≈ radius / 2.
void blur(CGContext& bitmap, CGFloat radiusInPixels) {
    const std::size_t width = bitmap.width();
    const std::size_t height = bitmap.height();
    if (width == 0 || height == 0) return;
    const CGFloat sigma = radiusInPixels / 2;
    std::size_t box = std::size_t(std::floor(sigma * 3 * std::sqrt(2 * 3.14159265358979) / 4 + 0.5));
    if (box < 1) return;
    if (box % 2 == 0) ++box;
    std::vector<std::uint8_t> scratch(bitmap.bytesPerRow() * height);
    vImageBuffer a{bitmap.data(), height, width, bitmap.bytesPerRow()};
    vImageBuffer b{scratch.data(), height, width, bitmap.bytesPerRow()};
    for (int pass = 0; pass < kBlurPasses; ++pass) {
        vImageBoxConvolve_ARGB8888(a, b, box, box);
        std::swap(a, b);
    }
    if (a.data != bitmap.data()) std::copy(scratch.begin(), scratch.end(), bitmap.data());
}

}  // namespace

UIVisualEffectView::UIVisualEffectView(std::shared_ptr<UIVisualEffect> effect) : effect_(std::move(effect)) {
    isOpaque = false;
    layer()->setContentsGravity(CALayerContentsGravity::resize);
}

UIVisualEffectView::~UIVisualEffectView() {
    if (observer_) foundation::RunLoop::main().removeObserver(observer_);
}

std::shared_ptr<UIVisualEffectView> UIVisualEffectView::make(std::shared_ptr<UIVisualEffect> effect) {
    auto view = std::make_shared<UIVisualEffectView>(std::move(effect));
    view->addSubview(view->contentView_);
    // The content view is held to the effect view's edges by constraints, so content that is
    // constrained inside it sizes the effect view, and a frame given to the effect view sizes
    // the content view.
    auto& content = *view->contentView_;
    content.setTranslatesAutoresizingMaskIntoConstraints(false);
    NSLayoutConstraint::activate({
        content.leadingAnchor().constraintEqualTo(view->leadingAnchor()),
        content.trailingAnchor().constraintEqualTo(view->trailingAnchor()),
        content.topAnchor().constraintEqualTo(view->topAnchor()),
        content.bottomAnchor().constraintEqualTo(view->bottomAnchor()),
    });
    std::weak_ptr<UIView> weak = view;
    view->observer_ = foundation::RunLoop::main().addObserver([weak] {
        if (auto self = std::static_pointer_cast<UIVisualEffectView>(weak.lock())) self->refreshIfChanged();
    });
    return view;
}

void UIVisualEffectView::setEffect(std::shared_ptr<UIVisualEffect> effect) {
    if (effect == effect_) return;
    effect_ = std::move(effect);
    captured_ = false;
    if (!effect_) {
        layer()->setContents(std::optional<CGImage>{});
        setBackgroundColor(std::nullopt);
    }
}

void UIVisualEffectView::layoutSubviews() {
    // The content view's frame comes from its edge constraints.
    UIView::layoutSubviews();
}

void UIVisualEffectView::didMoveToWindow() {
    captured_ = false;
    // Out of a window, the copy of what was behind (kept to tell an unchanged backdrop) goes: the
    // next capture blurs afresh. The shown backdrop stays, so a return shows it at once.
    if (!window()) std::vector<std::uint8_t>().swap(lastBackdrop_);
}

void UIVisualEffectView::setEffectIntensity(CGFloat intensity) {
    intensity = std::clamp<CGFloat>(intensity, 0, 1);
    if (intensity == intensity_) return;
    intensity_ = intensity;
    captured_ = false;
    refreshIfChanged();
}

void UIVisualEffectView::refreshIfChanged() {
    if (!effect_ || !window()) return;
    if (captured_ && CALayer::changeCount() == capturedAt_) return;
    // Not seen, nothing to keep up: the first turn it can be seen again captures afresh,
    // since showing it is a change of the tree.
    if (!mayShow(layer())) return;
    updateBackdrop();
}

void UIVisualEffectView::updateBackdrop() {
    auto* blurEffect = dynamic_cast<UIBlurEffect*>(effect_.get());
    if (!blurEffect) return;
    const CGRect area = bounds();
    const std::size_t width = std::size_t(std::ceil(area.width() * backdropScale));
    const std::size_t height = std::size_t(std::ceil(area.height() * backdropScale));
    if (width == 0 || height == 0) return;
    UIColor tint = blurEffect->tintColor().resolvedColor(traitCollection());
    CGFloat red = 0, green = 0, blue = 0, alpha = 0;
    tint.getRed(&red, &green, &blue, &alpha);
    tint = tint.withAlphaComponent(alpha * intensity_);
    // From the root's coordinates to this view's bounds.
    const CGRect inRoot = convert(area, nullptr);
    auto root = layer();
    while (root->superlayer()) root = root->superlayer();
    const CGPoint origin{inRoot.minX() + root->frame().minX(), inRoot.minY() + root->frame().minY()};
    const auto path = pathTo(layer());
    // Nothing behind changed since the last capture (another view's change moved the
    // counter): keep what is shown without drawing it again.
    std::uint64_t behind = behindFingerprint(path);
    if (behind != 0) behind = mix(mix(behind, std::hash<CGPoint>{}(origin)), std::hash<CGRect>{}(area));
    if (captured_ && behind != 0 && behind == lastBehind_ && tint == lastTint_) {
        capturedAt_ = CALayer::changeCount();
        return;
    }
    auto bitmap = CGContext::bitmap(width, height, backdropScale);
    if (!bitmap) return;
    {
        auto saved = bitmap->savedGState();
        bitmap->translateBy(-origin.x, -origin.y);
        renderBehind(*bitmap, path);
    }
    lastBehind_ = behind;
    // Unchanged behind though it could not be told beforehand: keep what is shown, so effect
    // views never keep refreshing each other.
    const std::uint8_t* pixels = bitmap->data();
    std::vector<std::uint8_t> backdrop(pixels, pixels + bitmap->bytesPerRow() * height);
    if (captured_ && backdrop == lastBackdrop_ && tint == lastTint_) {
        capturedAt_ = CALayer::changeCount();
        return;
    }
    lastBackdrop_ = std::move(backdrop);
    lastTint_ = tint;
    blur(*bitmap, blurEffect->blurRadius() * intensity_ * backdropScale);
    bitmap->setFillColor(tint);
    bitmap->fill(area);
    if (auto image = std::move(*bitmap).takeImage()) {
        layer()->setContentsScale(backdropScale);
        layer()->setContents(std::optional<CGImage>(*image));
    }
    captured_ = true;
    capturedAt_ = CALayer::changeCount();
}

}  // namespace ui
