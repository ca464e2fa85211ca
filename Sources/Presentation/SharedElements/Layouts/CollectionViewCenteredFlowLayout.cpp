/*
 * Regroups the flow layout's cells into lines, centres each line, and remembers the resulting
 * attributes for use in update animations. A rectangle query fills the current map; the next
 * prepare copies it into the cached map, so during an update the cached map holds the frames from
 * before it. The update's index paths are collected at its start and cleared at its end, and the
 * appearing and disappearing queries in between use them to decide which items get the special
 * animation.
 */
#include "Presentation/SharedElements/Layouts/CollectionViewCenteredFlowLayout.hpp"

#include <algorithm>
#include <limits>

#include "ui/UICollectionView.hpp"
#include "ui/UICollectionViewDelegateFlowLayout.hpp"
#include "ui/UICollectionViewUpdateItem.hpp"

namespace zova {

namespace {

bool contains(const std::vector<foundation::IndexPath>& list, const foundation::IndexPath& path) {
    return std::find(list.begin(), list.end(), path) != list.end();
}

}  // namespace

void CollectionViewCenteredFlowLayout::prepare() {
    ui::UICollectionViewFlowLayout::prepare();
    // Copying the pointers is enough for a snapshot: later queries put new cell copies into the
    // current map rather than moving the old ones.
    cachedCellAttributes_ = currentCellAttributes_;
}

void CollectionViewCenteredFlowLayout::prepareForCollectionViewUpdates(
    const std::vector<ui::UICollectionViewUpdateItem>& items) {
    ui::UICollectionViewFlowLayout::prepareForCollectionViewUpdates(items);
    using Action = ui::UICollectionViewUpdateItem::Action;
    // Insertions and reloads are noted by their path after the update, deletions by their path
    // before it, since a deleted item has no later one. Items with other actions are not noted and
    // keep the flow layout's own animation.
    for (const auto& item : items) {
        if (item.updateAction == Action::insert && item.indexPathAfterUpdate)
            indexPathsToInsert_.push_back(*item.indexPathAfterUpdate);
        if (item.updateAction == Action::reload && item.indexPathAfterUpdate)
            indexPathsToReload_.push_back(*item.indexPathAfterUpdate);
        if (item.updateAction == Action::remove && item.indexPathBeforeUpdate)
            indexPathsToDelete_.push_back(*item.indexPathBeforeUpdate);
    }
}

void CollectionViewCenteredFlowLayout::finalizeCollectionViewUpdates() {
    ui::UICollectionViewFlowLayout::finalizeCollectionViewUpdates();
    indexPathsToInsert_.clear();
    indexPathsToReload_.clear();
    indexPathsToDelete_.clear();
}

void CollectionViewCenteredFlowLayout::centre(std::vector<std::shared_ptr<Attributes>>& line) const {
    auto collection = collectionView();
    // The empty check also protects the reads of the first cell and the unsigned size minus one
    // below, which would wrap around.
    if (line.empty() || !collection) return;
    const std::ptrdiff_t section = line.front()->indexPath.section;
    auto delegate =
        std::dynamic_pointer_cast<ui::UICollectionViewDelegateFlowLayout>(collection->collectionDelegate());
    // The delegate's answer for the section wins over the layout's own property, for the inset as
    // for the spacing. The cast is needed because the delegate takes a non-const layout and this
    // method is const.
    const auto inset =
        (delegate ? delegate->insetForSectionAt(*collection,
                                                const_cast<CollectionViewCenteredFlowLayout&>(*this), section)
                  : std::nullopt)
            .value_or(sectionInset());
    const ui::CGFloat spacing =
        (delegate ? delegate->minimumInteritemSpacingForSectionAt(
                        *collection, const_cast<CollectionViewCenteredFlowLayout&>(*this), section)
                  : std::nullopt)
            .value_or(minimumInteritemSpacing());
    const bool vertical = scrollDirection() == ui::UICollectionViewScrollDirection::vertical;
    ui::CGFloat total = spacing * static_cast<ui::CGFloat>(line.size() - 1);
    for (const auto& cell : line) total += vertical ? cell->frame().width() : cell->frame().height();
    // This is twice the midpoint of the area between the insets, not its length, so the left inset
    // is added. With width 320, left inset 20, right inset 0 and two cells of 100 spaced by 10,
    // room is 340, total 210 and start 65; the line's middle is 170, halfway between 20 and 320.
    const ui::CGFloat room = vertical ? inset.left + collection->bounds().width() - inset.right
                                      : inset.top + collection->bounds().height() - inset.bottom;
    ui::CGFloat start = (room - total) / 2;
    for (const auto& cell : line) {
        ui::CGRect frame = cell->frame();
        (vertical ? frame.origin.x : frame.origin.y) = start;
        cell->setFrame(frame);
        start += (vertical ? frame.width() : frame.height()) + spacing;
    }
}

std::vector<std::shared_ptr<ui::UICollectionViewLayoutAttributes>>
CollectionViewCenteredFlowLayout::layoutAttributesForElementsInRect(const ui::CGRect& rect) const {
    auto elements = ui::UICollectionViewFlowLayout::layoutAttributesForElementsInRect(rect);
    if (!collectionView()) return elements;
    const bool vertical = scrollDirection() == ui::UICollectionViewScrollDirection::vertical;
    // Starting at minus half the largest value and extending by the whole of it reaches equally
    // far both ways without overflowing.
    constexpr ui::CGFloat far = std::numeric_limits<ui::CGFloat>::max();
    std::vector<std::shared_ptr<Attributes>> others, result, line;
    for (const auto& element : elements) {
        // Only cells have an empty kind; other elements are set aside with their flow frames.
        if (!element->representedElementKind.empty()) {
            others.push_back(element);
            continue;
        }
        // Centring moves the frame, so it works on a copy and the flow layout's own object stays
        // as it was.
        auto cell = element->copy();
        if (!line.empty()) {
            const ui::CGRect previous = line.back()->frame();
            // The previous cell's row (or column), across the whole width (or height).
            const ui::CGRect band = vertical ? ui::CGRect{-far / 2, previous.minY(), far, previous.height()}
                                             : ui::CGRect{previous.minX(), -far / 2, previous.width(), far};
            // A cell is compared only with the one before it, so the grouping relies on the cells
            // of a line arriving one after another. The previous cell has not been centred yet, so
            // flow frames are compared.
            if (!cell->frame().intersects(band)) {
                centre(line);
                result.insert(result.end(), line.begin(), line.end());
                line.clear();
            }
        }
        line.push_back(cell);
    }
    // The last line has no following cell to close it. With no cells at all, the call returns at
    // once.
    centre(line);
    result.insert(result.end(), line.begin(), line.end());
    result.insert(result.end(), others.begin(), others.end());
    for (const auto& element : result) currentCellAttributes_[element->indexPath] = element;
    return result;
}

std::shared_ptr<ui::UICollectionViewLayoutAttributes>
CollectionViewCenteredFlowLayout::initialLayoutAttributesForAppearingItem(
    const foundation::IndexPath& indexPath) const {
    auto attributes = ui::UICollectionViewFlowLayout::initialLayoutAttributesForAppearingItem(indexPath);
    if (!attributes ||
        (!contains(indexPathsToInsert_, indexPath) && !contains(indexPathsToReload_, indexPath)))
        return attributes;
    auto copy = attributes->copy();
    auto cached = cachedCellAttributes_.find(indexPath);
    // An item with no remembered frame at this path keeps the flow layout's starting attributes.
    if (cached == cachedCellAttributes_.end()) return copy;
    // Full opacity from the start, so the item grows or moves into place without fading in.
    copy->alpha = 1;
    if (cached->second->frame().size == copy->frame().size) {
        auto current = currentCellAttributes_.find(indexPath);
        const ui::CGRect around =
            current != currentCellAttributes_.end() ? current->second->frame() : cached->second->frame();
        // With an unchanged size the item grows from a point: a frame at (100, 40) sized 60 by 20
        // starts as an empty one at (130, 50). With a different size it starts from the old frame
        // instead.
        copy->setFrame({around.midX(), around.midY(), 0, 0});
    } else {
        copy->setFrame(cached->second->frame());
    }
    return copy;
}

std::shared_ptr<ui::UICollectionViewLayoutAttributes>
CollectionViewCenteredFlowLayout::finalLayoutAttributesForDisappearingItem(
    const foundation::IndexPath& indexPath) const {
    auto attributes = ui::UICollectionViewFlowLayout::finalLayoutAttributesForDisappearingItem(indexPath);
    if (!attributes ||
        (!contains(indexPathsToDelete_, indexPath) && !contains(indexPathsToReload_, indexPath)))
        return attributes;
    auto copy = attributes->copy();
    if (cachedCellAttributes_.contains(indexPath)) {
        // Collapses the item to an empty frame at its centre, while the zero alpha fades it out.
        copy->setFrame({copy->center().x, copy->center().y, 0, 0});
        copy->alpha = 0;
    }
    return copy;
}

}  // namespace zova
