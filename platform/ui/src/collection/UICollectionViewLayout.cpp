/*
 * Gives layouts their neutral defaults: no elements, no special start or end attributes for
 * animations, and the proposed offset unchanged. Subclasses override what they need. Besides that
 * it keeps two pieces of state, the flag that asks for a new layout and the list of factories for
 * decoration views.
 */
#include "ui/UICollectionViewLayout.hpp"

#include <algorithm>

#include "ui/UICollectionView.hpp"

namespace ui {

using Attributes = std::shared_ptr<UICollectionViewLayoutAttributes>;

std::vector<Attributes> UICollectionViewLayout::layoutAttributesForElementsInRect(
    const CGRect& /*rect*/) const {
    return {};
}

Attributes UICollectionViewLayout::layoutAttributesForItem(const foundation::IndexPath& /*indexPath*/) const {
    return nullptr;
}

Attributes UICollectionViewLayout::layoutAttributesForSupplementaryView(
    const std::string& /*kind*/, const foundation::IndexPath& /*indexPath*/) const {
    return nullptr;
}

Attributes UICollectionViewLayout::layoutAttributesForDecorationView(
    const std::string& /*kind*/, const foundation::IndexPath& /*indexPath*/) const {
    return nullptr;
}

bool UICollectionViewLayout::shouldInvalidateLayoutForBoundsChange(const CGRect& newBounds) const {
    // Asked as the bounds change, while the collection view still has its old bounds.
    auto view = collectionView();
    // Scrolling moves the origin and keeps the size, so it causes no new layout; a resize does.
    // Without a collection view there is nothing to compare, and the answer is yes.
    return !view || view->bounds().size != newBounds.size;
}

void UICollectionViewLayout::invalidateLayout() {
    // The flag is set even without a collection view, so the request is not lost while the layout
    // is detached.
    invalidated_ = true;
    if (auto view = collectionView()) view->setNeedsLayout();
}

// The collection view fades elements without layout-given start or end attributes.
Attributes UICollectionViewLayout::initialLayoutAttributesForAppearingItem(
    const foundation::IndexPath& /*indexPath*/) const {
    // Null leaves the start to the collection view: a new item fades in at its end place, and any
    // other simply stands there.
    return nullptr;
}

Attributes UICollectionViewLayout::finalLayoutAttributesForDisappearingItem(
    const foundation::IndexPath& /*indexPath*/) const {
    // Null makes the item fade out from its current attributes.
    return nullptr;
}

Attributes UICollectionViewLayout::initialLayoutAttributesForAppearingSupplementaryElement(
    const std::string& /*kind*/, const foundation::IndexPath& /*indexPath*/) const {
    return nullptr;
}

Attributes UICollectionViewLayout::finalLayoutAttributesForDisappearingSupplementaryElement(
    const std::string& /*kind*/, const foundation::IndexPath& /*indexPath*/) const {
    return nullptr;
}

Attributes UICollectionViewLayout::initialLayoutAttributesForAppearingDecorationElement(
    const std::string& /*kind*/, const foundation::IndexPath& /*indexPath*/) const {
    return nullptr;
}

Attributes UICollectionViewLayout::finalLayoutAttributesForDisappearingDecorationElement(
    const std::string& /*kind*/, const foundation::IndexPath& /*indexPath*/) const {
    return nullptr;
}

std::vector<foundation::IndexPath> UICollectionViewLayout::indexPathsToInsertForDecorationViewOfKind(
    const std::string& /*kind*/) const {
    // Decoration views listed here count as new and may fade in; with an empty list they appear in
    // place.
    return {};
}

std::vector<foundation::IndexPath> UICollectionViewLayout::indexPathsToDeleteForDecorationViewOfKind(
    const std::string& /*kind*/) const {
    return {};
}

CGPoint UICollectionViewLayout::targetContentOffsetForProposedContentOffset(CGPoint proposed,
                                                                            CGPoint /*velocity*/) const {
    // The caller limits the result to the scrollable range, so an override need not do so.
    return proposed;
}

// Keeps at most one entry per kind.
void UICollectionViewLayout::registerDecorationView(const std::string& kind, DecorationFactory factory) {
    auto found = std::find_if(decorations_.begin(), decorations_.end(),
                              [&](const auto& entry) { return entry.first == kind; });
    if (found != decorations_.end()) {
        // A later registration for the kind replaces the earlier one; an empty factory removes it.
        if (factory)
            found->second = std::move(factory);
        else
            decorations_.erase(found);
        return;
    }
    // An empty factory for a kind that was not registered adds nothing, so lookups find no empty
    // factories.
    if (factory) decorations_.emplace_back(kind, std::move(factory));
}

// Returns null for an unregistered kind. The pointer leads into decorations_, so it must not be
// kept across a later registration.
const UICollectionViewLayout::DecorationFactory* UICollectionViewLayout::decorationFactory(
    const std::string& kind) const {
    auto found = std::find_if(decorations_.begin(), decorations_.end(),
                              [&](const auto& entry) { return entry.first == kind; });
    return found == decorations_.end() ? nullptr : &found->second;
}

}  // namespace ui
