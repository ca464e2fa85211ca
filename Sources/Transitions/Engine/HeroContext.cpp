/*
 * Keeps the record of what a transition changes on the real views and uses it to undo those
 * changes. Registration fills the id maps and target states, and the pairing lookups read the
 * maps. Hiding records a view's alpha before changing it, and unhiding consumes that record, so
 * the two work as a pair over viewAlphas_. Cleanup has two independent halves: clean puts back the
 * views that were moved without a snapshot, and the removal methods take snapshots out of the
 * container.
 */
#include "Transitions/Engine/HeroContext.hpp"

#include <algorithm>

#include "Transitions/Engine/HeroViewExtension.hpp"
#include "Transitions/Engine/TransitionViews.hpp"
#include "ui/UIView.hpp"
#include "ui/UIVisualEffectView.hpp"

namespace zova {

namespace {

bool isVisualEffectView(const ui::UIView& view) { return dynamic_cast<const ui::UIVisualEffectView*>(&view); }

// Uses find instead of operator[], which would not compile on a const map and would add an entry
// for a missing key. A miss gives a value-initialised result, so a null pointer for the id maps.
template <typename Map>
typename Map::mapped_type lookup(const Map& map, const typename Map::key_type& key) {
    auto found = map.find(key);
    return found == map.end() ? typename Map::mapped_type{} : found->second;
}

}  // namespace

HeroContext::HeroContext(ViewPtr container) : container_(std::move(container)) {}

void HeroContext::registerViews(const std::vector<ViewPtr>& views, IDMap& into) {
    const ui::CGRect containerBounds = container_ ? container_->bounds() : ui::CGRect{};
    for (const auto& view : views) {
        // Running animations go first, so the view is measured and later captured without them.
        removeTransitionAnimations(*view->layer());
        std::optional<HeroTargetState> state;
        if (auto modifiers = hero(*view).modifiers()) state.emplace(*modifiers);
        // A view whose bounds lie outside the container is skipped, unless its modifiers force it:
        // it gets neither an id entry nor a target state.
        const bool counts = (state && state->forceAnimate) ||
                            view->convert(view->bounds(), container_.get()).intersects(containerBounds);
        if (!counts) continue;
        // The last counted view with an id wins. If two views share "card", the map ends up
        // holding the second.
        if (auto id = hero(*view).id()) into[*id] = view;
        setState(view, std::move(state));
    }
}

void HeroContext::setFromViews(std::vector<ViewPtr> views) {
    fromViews_ = std::move(views);
    registerViews(fromViews_, heroIDToSourceView_);
}

void HeroContext::setToViews(std::vector<ViewPtr> views) {
    toViews_ = std::move(views);
    registerViews(toViews_, heroIDToDestinationView_);
}

HeroContext::ViewPtr HeroContext::sourceView(const std::string& heroID) const {
    return lookup(heroIDToSourceView_, heroID);
}

HeroContext::ViewPtr HeroContext::destinationView(const std::string& heroID) const {
    return lookup(heroIDToDestinationView_, heroID);
}

HeroContext::ViewPtr HeroContext::pairedView(const ViewPtr& view) const {
    if (!view) return nullptr;
    auto id = hero(*view).id();
    if (!id) return nullptr;
    // Comparing the map entry with this very view tells which screen it is on.
    if (sourceView(*id) == view) return destinationView(*id);
    if (destinationView(*id) == view) return sourceView(*id);
    return nullptr;
}

std::optional<HeroTargetState> HeroContext::operator[](const ViewPtr& view) const {
    auto found = targetStates_.find(view);
    if (found == targetStates_.end()) return std::nullopt;
    return found->second;
}

void HeroContext::setState(const ViewPtr& view, std::optional<HeroTargetState> state) {
    if (state)
        targetStates_.insert_or_assign(view, std::move(*state));
    else
        targetStates_.erase(view);
}

// The pointer survives insertions of other views, because unordered_map does not move its
// elements, but it dangles once setState removes this view's state.
HeroTargetState* HeroContext::state(const ViewPtr& view) {
    auto found = targetStates_.find(view);
    return found == targetStates_.end() ? nullptr : &found->second;
}

void HeroContext::hide(const ViewPtr& view) {
    // A second hide must not read the alpha again: it would record 0 and the view would stay
    // invisible after unhide.
    if (viewAlphas_.contains(view)) return;
    if (isVisualEffectView(*view)) {
        view->setHidden(true);
        viewAlphas_[view] = 1;
    } else {
        viewAlphas_[view] = view->alpha();
        view->setAlpha(0);
    }
}

void HeroContext::unhide(const ViewPtr& view) {
    auto found = viewAlphas_.find(view);
    if (found == viewAlphas_.end()) return;
    if (isVisualEffectView(*view))
        view->setHidden(false);
    else
        view->setAlpha(found->second);
    viewAlphas_.erase(found);
}

void HeroContext::unhideAllViews() {
    for (const auto& [view, alpha] : viewAlphas_) {
        if (isVisualEffectView(*view))
            view->setHidden(false);
        else
            view->setAlpha(alpha);
    }
    // Cleared only after the loop; calling unhide inside it would erase the element being visited.
    viewAlphas_.clear();
}

void HeroContext::unhideSubtree(const ViewPtr& view) {
    unhide(view);
    for (const auto& subview : view->subviews()) unhideSubtree(subview);
}

void HeroContext::saveHiddenAlphas(const ViewPtr& view) {
    auto found = viewAlphas_.find(view);
    // A view that is not hidden gets none, which also wipes an alpha stored earlier.
    hero(*view).setStoredAlpha(found == viewAlphas_.end() ? std::nullopt : std::optional(found->second));
    for (const auto& subview : view->subviews()) saveHiddenAlphas(subview);
}

// Needs no context state: the alphas travel on the views, written there by saveHiddenAlphas. Each
// is cleared once used, so a second call changes nothing.
void HeroContext::restoreSavedAlphas(const ViewPtr& view) {
    if (auto alpha = hero(*view).storedAlpha()) {
        view->setAlpha(*alpha);
        hero(*view).setStoredAlpha(std::nullopt);
    }
    for (const auto& subview : view->subviews()) restoreSavedAlphas(subview);
}

void HeroContext::clean() {
    for (const auto& [superview, moved] : superviewToNoSnapshotSubviews_) {
        // Newest first, because each index was taken after the earlier views had left. From A, B,
        // C, A leaves at 0 and then B also at 0; putting back B and then A restores A, B, C, while
        // the other order would give B, A, C.
        for (auto it = moved.rbegin(); it != moved.rend(); ++it) {
            // A superview that lost subviews meanwhile takes the view at its end.
            const std::size_t index = std::min(it->first, superview->subviews().size());
            superview->insertSubview(it->second, index);
        }
    }
}

void HeroContext::removeSnapshotOf(const ViewPtr& view, const ViewPtr& snapshot) {
    // A view animated without a snapshot is its own entry, so it must stay in the tree; clean is
    // what moves it home.
    if (snapshot == view)
        removeTransitionAnimations(*view->layer());
    else
        snapshot->removeFromSuperview();
}

void HeroContext::removeAllSnapshotViews() {
    for (const auto& [view, snapshot] : snapshotViews_) removeSnapshotOf(view, snapshot);
}

void HeroContext::removeSnapshotViews(const ViewPtr& view) {
    if (auto found = snapshotViews_.find(view); found != snapshotViews_.end())
        removeSnapshotOf(view, found->second);
    for (const auto& subview : view->subviews()) removeSnapshotViews(subview);
}

}  // namespace zova
