// Snapshot making: each animated view is stood in for by a snapshot view in the container,
// captured square, opaque and shadowless, with the view's corners, opacity, border and shadow
// carried over onto the snapshot's layer instead.
#include <algorithm>

#include "Transitions/Engine/HeroContext.hpp"
#include "Transitions/Engine/HeroViewExtension.hpp"
#include "Transitions/Engine/SnapshotWrapperView.hpp"
#include "Transitions/Engine/TransitionViews.hpp"
#include "ui/UIImageView.hpp"
#include "ui/UINavigationBar.hpp"
#include "ui/UIStackView.hpp"
#include "ui/UIVisualEffectView.hpp"

namespace zova {

namespace {

using ViewPtr = HeroContext::ViewPtr;

// What the capture leaves out, saved from the view and put back after it.
struct CaptureLook {
    ui::CACornerMask maskedCorners;
    ui::CGFloat cornerRadius;
    ui::CGFloat alpha;
    ui::CGFloat shadowRadius;
    ui::CGSize shadowOffset;
    std::optional<ui::CGPath> shadowPath;
    float shadowOpacity;

    // Saves the values before resetting them, so each call needs a matching putBack. Otherwise the
    // real view would stay square, opaque and without a shadow.
    static CaptureLook takeFrom(ui::UIView& view) {
        const auto& layer = *view.layer();
        CaptureLook look{layer.maskedCorners(), layer.cornerRadius(), view.alpha(),
                         layer.shadowRadius(),  layer.shadowOffset(), layer.shadowPath(),
                         layer.shadowOpacity()};
        view.layer()->setCornerRadius(0);
        view.setAlpha(1);
        view.layer()->setShadowRadius(0);
        view.layer()->setShadowOffset({0, 0});
        view.layer()->setShadowPath(std::nullopt);
        view.layer()->setShadowOpacity(0);
        return look;
    }

    void putBack(ui::UIView& view) const {
        auto& layer = *view.layer();
        layer.setMaskedCorners(maskedCorners);
        layer.setCornerRadius(cornerRadius);
        view.setAlpha(alpha);
        layer.setShadowRadius(shadowRadius);
        layer.setShadowOffset(shadowOffset);
        layer.setShadowPath(shadowPath);
        layer.setShadowOpacity(shadowOpacity);
    }
};

// Gives an empty view when the capture yields nothing, so callers can use the result without a
// null check. The wrapper keeps the capture in a subview, which lets copyAppearance round and clip
// the content apart from the outer layer that carries the shadow.
ViewPtr normalSnapshot(ui::UIView& view, bool afterUpdates) {
    auto captured = view.snapshotView(afterUpdates);
    return captured ? ViewPtr(SnapshotWrapperView::make(captured)) : ui::UIView::make();
}

bool hasVisibleSubview(const ui::UIView& view) {
    return std::ranges::any_of(view.subviews(), [](const ViewPtr& s) { return !s->isHidden(); });
}

// Draws the image again instead of capturing pixels, so it can follow later size changes under its
// content mode. The holder gives it the same outer and inner layers as a wrapped capture, which
// copyAppearance relies on.
ViewPtr rebuiltImageView(const ui::UIImageView& imageView) {
    auto holder = ui::UIView::make();
    auto copy = ui::UIImageView::make(imageView.image());
    copy->setFrame(imageView.bounds());
    copy->contentMode = imageView.contentMode;
    copy->setTintColor(imageView.tintColor());
    copy->setBackgroundColor(imageView.backgroundColor());
    copy->layer()->magnificationFilter = imageView.layer()->magnificationFilter;
    copy->layer()->minificationFilter = imageView.layer()->minificationFilter;
    copy->layer()->minificationFilterBias = imageView.layer()->minificationFilterBias;
    holder->addSubview(copy);
    return holder;
}

// A translucent bar: a fresh bar background under a capture of the old bar's foreground.
ViewPtr rebuiltNavigationBar(ui::UINavigationBar& bar) {
    const auto& sublayers = bar.layer()->sublayers();
    // Without sublayers there is no background to separate, and front() on an empty list would be
    // undefined.
    if (sublayers.empty()) return normalSnapshot(bar, true);
    auto fresh = ui::UINavigationBar::make();
    fresh->setFrame(bar.frame());
    fresh->setBarStyle(bar.barStyle());
    fresh->setTintColor(bar.tintColor());
    fresh->setBarTintColor(bar.barTintColor());
    fresh->setClipsToBounds(false);
    const auto background = sublayers.front();
    const float opacity = background->opacity();
    // The old background is made transparent just for the capture, which is taken after updates so
    // that the change shows in it. The fresh bar then supplies the background, and the opacity
    // goes back at once.
    background->setOpacity(0);
    auto foreground = bar.snapshotView(true);
    background->setOpacity(opacity);
    if (foreground) fresh->addSubview(foreground);
    return fresh;
}

}  // namespace

// Chooses the view that will hold the snapshot and the real view whose coordinates place it.
// Outside global space it climbs to the nearest ancestor that already has a snapshot and nests the
// new one in that snapshot. For a label inside a card that was captured first, parent is the
// card's snapshot and reference is the card itself. An ancestor captured later is not found, so
// outer views need to come before inner ones.
HeroContext::Placement HeroContext::placementFor(const ViewPtr& view,
                                                 const std::optional<HeroTargetState>& state) const {
    const auto space = state && state->coordinateSpace ? *state->coordinateSpace : defaultCoordinateSpace;
    if (space == HeroCoordinateSpace::global) return {container_, container_};
    ViewPtr reached = view;
    while (reached != container_ && !snapshotViews_.contains(reached) && reached->superview())
        reached = reached->superview();
    ViewPtr parent = reached;
    if (auto found = snapshotViews_.find(reached); found != snapshotViews_.end()) parent = found->second;
    // Subviews of a visual effect view belong in its contentView, not directly in the effect view.
    if (auto* effect = dynamic_cast<ui::UIVisualEffectView*>(parent.get())) parent = effect->contentView();
    return {parent, reached};
}

// The order of the tests decides. A custom snapshot comes first, and when it returns null the view
// goes on through the other cases. An image view with a visible subview falls through to a plain
// capture, since the rebuilt copy holds just the image. An opaque navigation bar does too.
ViewPtr HeroContext::optimizedSnapshot(const ViewPtr& view, bool afterUpdates) {
    if (auto* custom = dynamic_cast<HeroCustomSnapshotView*>(view.get()))
        if (auto snapshot = custom->customSnapshot()) return snapshot;
    if (dynamic_cast<ui::UIStackView*>(view.get())) return layerRenderedSnapshot(*view);
    if (auto* imageView = dynamic_cast<ui::UIImageView*>(view.get()); imageView && !hasVisibleSubview(*view))
        return rebuiltImageView(*imageView);
    if (auto* bar = dynamic_cast<ui::UINavigationBar*>(view.get()); bar && bar->isTranslucent())
        return rebuiltNavigationBar(*bar);
    if (auto* effect = dynamic_cast<ui::UIVisualEffectView*>(view.get())) {
        // The effect is made anew so that it acts on what lies behind the snapshot during the
        // transition, instead of showing a frozen picture.
        auto live = ui::UIVisualEffectView::make(effect->effect());
        live->setFrame(view->bounds());
        return live;
    }
    return normalSnapshot(*view, afterUpdates);
}

// Has to run before insertSnapshot moves the view, while its superview and index are still the
// original ones. A view without a superview, or one directly in the container, needs no record.
// Entries stay in the order of recording, which clean reads backwards.
void HeroContext::recordNoSnapshotView(const ViewPtr& view) {
    auto superview = view->superview();
    if (!superview || superview == container_) return;
    auto entry = std::ranges::find_if(superviewToNoSnapshotSubviews_,
                                      [&](const auto& item) { return item.first == superview; });
    if (entry == superviewToNoSnapshotSubviews_.end())
        entry = superviewToNoSnapshotSubviews_.insert(entry, {superview, {}});
    const auto& siblings = superview->subviews();
    if (auto at = std::ranges::find(siblings, view); at != siblings.end())
        entry->second.emplace_back(static_cast<std::size_t>(at - siblings.begin()), view);
}

ViewPtr HeroContext::captureSnapshot(const ViewPtr& view, const std::optional<HeroTargetState>& state,
                                     bool afterUpdates) {
    const auto type = state && state->snapshotType ? *state->snapshotType : HeroSnapshotType::optimized;
    // The plain look is in force just for the capture. It is put back before returning, so
    // copyAppearance reads the real corners, alpha and shadow from the view, and a view used as
    // its own snapshot keeps them.
    const CaptureLook look = CaptureLook::takeFrom(*view);
    ViewPtr snapshot;
    switch (type) {
        case HeroSnapshotType::normal:
            snapshot = normalSnapshot(*view, afterUpdates);
            break;
        case HeroSnapshotType::layerRender:
            snapshot = layerRenderedSnapshot(*view);
            break;
        case HeroSnapshotType::noSnapshot:
            recordNoSnapshotView(view);
            snapshot = view;
            break;
        case HeroSnapshotType::optimized:
            snapshot = optimizedSnapshot(view, afterUpdates);
            break;
    }
    look.putBack(*view);
    return snapshot;
}

void HeroContext::copyAppearance(const ViewPtr& view, const ViewPtr& snapshot,
                                 const std::optional<HeroTargetState>& state) {
    const auto& from = *view->layer();
    auto& to = *snapshot->layer();
    // The inner content is always clipped to the corners, while the outer layer clips only if the
    // view does, so a shadow can still show outside. A navigation bar is left out because its
    // first subview is not a wrapped capture.
    if (!dynamic_cast<ui::UINavigationBar*>(view.get()) && !snapshot->subviews().empty()) {
        auto& content = *snapshot->subviews().front()->layer();
        content.setMaskedCorners(from.maskedCorners());
        content.setCornerRadius(from.cornerRadius());
        content.setMasksToBounds(true);
    }
    to.setMaskedCorners(from.maskedCorners());
    to.setCornerRadius(from.cornerRadius());
    to.allowsGroupOpacity = false;
    to.setZPosition(from.zPosition());
    to.setOpacity(from.opacity());
    to.isOpaque = from.isOpaque;
    to.setAnchorPoint(from.anchorPoint());
    to.setMasksToBounds(from.masksToBounds());
    to.setBorderColor(from.borderColor());
    to.setBorderWidth(from.borderWidth());
    to.setContentsRect(from.contentsRect());
    to.setContentsScale(from.contentsScale());
    if (!state || state->displayShadow) {
        to.setShadowRadius(from.shadowRadius());
        to.setShadowOpacity(from.shadowOpacity());
        to.setShadowColor(from.shadowColor());
        to.setShadowOffset(from.shadowOffset());
        to.setShadowPath(from.shadowPath());
    }
    // Hiding comes last because it sets the view's alpha, and with it the layer opacity read
    // above, to 0. A view at 0.6 gives its snapshot 0.6 and then disappears; in the other order
    // both would be invisible.
    hide(view);
}

void HeroContext::insertSnapshot(const ViewPtr& view, const ViewPtr& snapshot, const ViewPtr& parent) {
    auto paired = pairedView(view);
    auto pairedSnapshot = paired ? snapshotViews_.find(paired) : snapshotViews_.end();
    auto pairedSuperview = paired ? paired->superview() : nullptr;
    // With no partner, or a partner not captured yet, the snapshot simply goes on top of its
    // parent. The pair is then joined when the second of the two is captured.
    if (pairedSnapshot == snapshotViews_.end() || !pairedSuperview) {
        parent->addSubview(snapshot);
        return;
    }
    // Matched views stay next to each other: this one lands right above its partner, and
    // global snapshots of what lay above the partner are raised over both again.
    const auto& siblings = pairedSuperview->subviews();
    auto at = std::ranges::find(siblings, paired);
    // Copied before anything moves, because a partner without a snapshot is itself moved by the
    // addSubview below, which changes the sibling list. For siblings A, P, B, C with partner P
    // this holds B and C.
    std::vector<ViewPtr> laterSiblings(at == siblings.end() ? siblings.end() : at + 1, siblings.end());
    parent->addSubview(pairedSnapshot->second);
    parent->addSubview(snapshot);
    for (const auto& subview : std::vector<ViewPtr>(paired->subviews())) raiseGlobalSnapshots(subview);
    for (const auto& sibling : laterSiblings) raiseGlobalSnapshots(sibling);
    parent->addSubview(snapshot);
}

// Adding a subview again brings it to the front. The parent is handled before its children, so a
// child's global snapshot ends up above its parent's.
void HeroContext::raiseGlobalSnapshots(const ViewPtr& view) {
    auto found = snapshotViews_.find(view);
    const auto state = (*this)[view];
    if (found != snapshotViews_.end() && state && state->coordinateSpace == HeroCoordinateSpace::global)
        container_->addSubview(found->second);
    // Walks a copy, since a view that is its own snapshot leaves this subview list when it is
    // raised.
    for (const auto& subview : std::vector<ViewPtr>(view->subviews())) raiseGlobalSnapshots(subview);
}

ViewPtr HeroContext::snapshotView(const ViewPtr& view, bool afterUpdates) {
    if (auto found = snapshotViews_.find(view); found != snapshotViews_.end()) return found->second;
    const auto state = (*this)[view];
    const Placement placement = placementFor(view, state);
    // A view hidden earlier must show its true alpha first; otherwise the snapshot would take over
    // an opacity of 0.
    unhide(view);
    ViewPtr snapshot = captureSnapshot(view, state, afterUpdates);

    auto& layer = *snapshot->layer();
    const auto& viewLayer = *view->layer();
    layer.setAnchorPoint(viewLayer.anchorPoint());
    // The position is that of the anchor point, so the anchor point is set first. It is converted
    // through the original superview, which is why this precedes insertSnapshot. A view at (10,
    // 20) in a superview placed at (100, 50) within the reference lands at (110, 70). Bounds and
    // transform are set separately because a frame does not describe a transformed layer.
    if (auto superview = view->superview())
        layer.setPosition(superview->convert(viewLayer.position(), placement.reference.get()));
    layer.setTransform(accumulatedTransform(viewLayer, placement.reference->layer().get()));
    layer.setBounds(viewLayer.bounds());
    // A wrapped capture's content follows the new bounds at once.
    if (auto* wrapper = dynamic_cast<SnapshotWrapperView*>(snapshot.get())) wrapper->layoutSubviews();
    hero(*snapshot).setID(hero(*view).id());

    // A view that is its own snapshot already has its look, and hiding it would hide what is being
    // animated.
    if (snapshot != view) copyAppearance(view, snapshot, state);
    // A view outside any tree is its own reference; its snapshot then goes to the container.
    const bool parentIsItself = placement.parent == view || placement.parent == snapshot;
    insertSnapshot(view, snapshot, parentIsItself ? container_ : placement.parent);
    // From here on, descendants captured later find this snapshot in placementFor and nest in it.
    snapshotViews_[view] = snapshot;
    return snapshot;
}

}  // namespace zova
