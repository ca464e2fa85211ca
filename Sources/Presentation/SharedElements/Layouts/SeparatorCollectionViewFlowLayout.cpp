/*
 * Derives separator attributes from the frames of the items they precede. The rect query and the
 * single lookup measure an item's current attributes, the appearing and disappearing lookups its
 * initial and final ones, and the geometry is worked out in `separator`. From
 * `prepareForCollectionViewUpdates` to `finalizeCollectionViewUpdates`, two lists hold the changed
 * index paths that the collection view asks for to animate separators.
 */
#include "Presentation/SharedElements/Layouts/SeparatorCollectionViewFlowLayout.hpp"

#include "Presentation/SharedElements/Layouts/ActionSeparatorView.hpp"
#include "ui/UICollectionView.hpp"
#include "ui/UICollectionViewUpdateItem.hpp"

namespace zova {

using Attributes = ui::UICollectionViewLayoutAttributes;

// The kind registered here must be the one the attributes carry, since the collection view picks
// the view to create by it.
SeparatorCollectionViewFlowLayout::SeparatorCollectionViewFlowLayout() {
    registerDecorationView(separatorKind, [] { return std::make_shared<ActionSeparatorView>(); });
}

void SeparatorCollectionViewFlowLayout::prepareForCollectionViewUpdates(
    const std::vector<ui::UICollectionViewUpdateItem>& items) {
    ui::UICollectionViewFlowLayout::prepareForCollectionViewUpdates(items);
    using Action = ui::UICollectionViewUpdateItem::Action;
    for (const auto& item : items) {
        // An inserted item is recorded by its place after the update, a removed one by its place
        // before it. Other actions add nothing.
        if (item.updateAction == Action::insert && item.indexPathAfterUpdate)
            indexPathsToInsert_.push_back(*item.indexPathAfterUpdate);
        if (item.updateAction == Action::remove && item.indexPathBeforeUpdate)
            indexPathsToDelete_.push_back(*item.indexPathBeforeUpdate);
    }
}

void SeparatorCollectionViewFlowLayout::finalizeCollectionViewUpdates() {
    ui::UICollectionViewFlowLayout::finalizeCollectionViewUpdates();
    // Paths left here would be reported again with the next batch of updates.
    indexPathsToInsert_.clear();
    indexPathsToDelete_.clear();
}

// The kind is ignored, as one kind is registered. The list may hold a first item's path, for which
// `separator` returns null.
std::vector<foundation::IndexPath>
SeparatorCollectionViewFlowLayout::indexPathsToInsertForDecorationViewOfKind(const std::string&) const {
    return indexPathsToInsert_;
}

std::vector<foundation::IndexPath>
SeparatorCollectionViewFlowLayout::indexPathsToDeleteForDecorationViewOfKind(const std::string&) const {
    return indexPathsToDelete_;
}

std::shared_ptr<Attributes> SeparatorCollectionViewFlowLayout::separator(
    const foundation::IndexPath& indexPath, const ui::CGRect& item, State state) const {
    auto collection = collectionView();
    if (!collection || indexPath.item == 0) return nullptr;
    auto attributes = Attributes::forDecorationView(separatorKind, indexPath);
    const ui::CGRect bounds = collection->bounds();
    if (item.minX() < item.width()) {
        attributes->setFrame(
            {bounds.minX(), item.minY() - minimumLineSpacing(), bounds.width(), minimumLineSpacing()});
    } else {
        attributes->setFrame(
            {item.minX() - minimumInteritemSpacing(), item.minY(), minimumInteritemSpacing(), item.height()});
    }
    attributes->zIndex = separatorZIndex;
    // A changing separator has `changingAlpha` at the far end of its animation: where an appearing
    // one starts and a disappearing one stops.
    attributes->alpha = state == State::current ? 1 : changingAlpha;
    return attributes;
}

std::shared_ptr<Attributes> SeparatorCollectionViewFlowLayout::separatorFor(
    const foundation::IndexPath& indexPath, const std::shared_ptr<Attributes>& item, State state) const {
    // With no item attributes there is no frame to measure, so bare attributes are returned.
    if (!item) return Attributes::forDecorationView(separatorKind, indexPath);
    return separator(indexPath, item->frame(), state);
}

std::shared_ptr<Attributes> SeparatorCollectionViewFlowLayout::layoutAttributesForDecorationView(
    const std::string&, const foundation::IndexPath& indexPath) const {
    return separatorFor(indexPath, layoutAttributesForItem(indexPath), State::current);
}

std::shared_ptr<Attributes>
SeparatorCollectionViewFlowLayout::initialLayoutAttributesForAppearingDecorationElement(
    const std::string&, const foundation::IndexPath& indexPath) const {
    return separatorFor(indexPath, initialLayoutAttributesForAppearingItem(indexPath), State::appearing);
}

std::shared_ptr<Attributes>
SeparatorCollectionViewFlowLayout::finalLayoutAttributesForDisappearingDecorationElement(
    const std::string&, const foundation::IndexPath& indexPath) const {
    return separatorFor(indexPath, finalLayoutAttributesForDisappearingItem(indexPath), State::disappearing);
}

std::vector<std::shared_ptr<Attributes>> SeparatorCollectionViewFlowLayout::layoutAttributesForElementsInRect(
    const ui::CGRect& rect) const {
    auto elements = ui::UICollectionViewFlowLayout::layoutAttributesForElementsInRect(rect);
    std::vector<std::shared_ptr<Attributes>> separators;
    for (const auto& element : elements) {
        auto item = layoutAttributesForItem(element->indexPath);
        auto line = item ? separator(element->indexPath, item->frame(), State::current)
                         : Attributes::forDecorationView(separatorKind, element->indexPath);
        // An item can meet `rect` while the gap before it does not, and a first item yields null;
        // neither adds a separator.
        if (line && line->frame().intersects(rect)) separators.push_back(std::move(line));
    }
    elements.insert(elements.end(), separators.begin(), separators.end());
    return elements;
}

}  // namespace zova
