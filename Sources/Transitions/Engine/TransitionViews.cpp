/*
 * Walks view and layer trees for the transition engine: it gathers the views that take part,
 * renders a view into an image, composes transforms up the layer tree and strips the engine's
 * animations. The functions keep no state between calls. Gathering is recursive and stops at a
 * view that is left out, while composing transforms climbs from a layer towards the root.
 */
#include "Transitions/Engine/TransitionViews.hpp"

#include "Transitions/Engine/HeroViewExtension.hpp"
#include "Transitions/Engine/SnapshotWrapperView.hpp"
#include "ui/UICollectionView.hpp"
#include "ui/UIGraphicsImageRenderer.hpp"
#include "ui/UIImageView.hpp"
#include "ui/UIStackView.hpp"
#include "ui/UITableViewCell.hpp"
#include "ui/UIWindow.hpp"

namespace zova {

namespace {

using ViewPtr = std::shared_ptr<ui::UIView>;

// Being hidden is not enough to be left out: a hidden view elsewhere, say in a plain container, is
// still collected.
bool isLeftOut(const ViewPtr& view) {
    if (!hero(*view).isEnabled()() || view->alpha() == 0) return true;
    if (!view->isHidden()) return false;
    if (dynamic_cast<ui::UITableViewCell*>(view.get())) return true;
    auto superview = view->superview();
    return dynamic_cast<ui::UICollectionView*>(superview.get()) ||
           dynamic_cast<ui::UIStackView*>(superview.get());
}

// Leaving a view out drops its whole subtree, since the recursion never reaches its subviews.
void collect(const ViewPtr& view, std::vector<ViewPtr>& out) {
    if (isLeftOut(view)) return;
    out.push_back(view);
    if (!hero(*view).isEnabledForSubviews()) return;
    for (const auto& subview : view->subviews()) collect(subview, out);
}

}  // namespace

std::vector<ViewPtr> transitionViews(const ViewPtr& view) {
    std::vector<ViewPtr> views;
    if (view) collect(view, views);
    return views;
}

ViewPtr layerRenderedSnapshot(ui::UIView& view) {
    ui::UIGraphicsImageRendererFormat format;
    format.opaque = view.isOpaque;
    const ui::CGRect bounds = view.bounds();
    // Checked before the renderer is created, as an empty size gives nothing to draw into.
    if (bounds.isEmpty()) return ui::UIView::make();
    ui::UIGraphicsImageRenderer renderer(bounds.size, format);
    const auto& layer = view.layer();
    ui::UIImage image = renderer.image([&](ui::UIGraphicsImageRendererContext& context) {
        ui::CGContext& cg = context.cgContext();
        // Into the view's own bounds: undo where its layer sits in its superlayer.
        cg.translateBy(-bounds.minX(), -bounds.minY());
        // The inverse cancels the layer's own placement, so a view that is moved or scaled in its
        // parent is still drawn upright and at its bounds' size.
        cg.concatenate(ui::CATransform3DGetAffineTransform(layer->transformToSuperlayer()).inverted());
        layer->render(cg);
    });
    if (image.size().width <= 0) return ui::UIView::make();
    auto imageView = ui::UIImageView::make(std::optional<ui::UIImage>(image));
    // The frame starts at zero even when the bounds' origin does not, for example in a scrolled
    // view.
    imageView->setFrame({{0, 0}, bounds.size});
    return SnapshotWrapperView::make(imageView);
}

// The target's own transform is not included, since the loop stops before composing it. A layer
// scaled by 0.5 inside a parent scaled by 2 comes out at 1. With a null target the climb ends at a
// window's layer or the root.
ui::CATransform3D accumulatedTransform(const ui::CALayer& layer, const ui::CALayer* target) {
    ui::CATransform3D result = layer.transform();
    for (auto ancestor = layer.superlayer(); ancestor; ancestor = ancestor->superlayer()) {
        if (ancestor.get() == target) break;
        if (dynamic_cast<ui::UIWindow*>(ui::UIView::viewForLayer(*ancestor))) break;
        result = ui::CATransform3DConcat(ancestor->transform(), result);
    }
    return result;
}

// Animations under other keys are left running.
void removeTransitionAnimations(ui::CALayer& layer) {
    if (!layer.hasAnimations()) return;
    for (const auto& key : layer.animationKeys())
        if (key.starts_with("hero.")) layer.removeAnimation(key);
}

}  // namespace zova
