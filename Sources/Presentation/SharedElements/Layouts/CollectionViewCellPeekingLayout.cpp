/*
 * Computes item frames for a peeking row or column by arithmetic alone, from three numbers the
 * data source supplies and the collection view's bounds. The item length follows from those, and
 * the content length, frames, starting offsets and the index at an offset are all derived from it.
 * Since they share one pitch, item length plus spacing, a change to the formula in one of them
 * must be carried through to the others.
 */
#include "Presentation/SharedElements/Layouts/CollectionViewCellPeekingLayout.hpp"

#include <algorithm>
#include <cmath>

#include "ui/UICollectionView.hpp"

namespace zova {

CollectionViewCellPeekingLayout::CollectionViewCellPeekingLayout(ScrollDirection direction,
                                                                 BoundsForRow forRow)
    : boundsForRow(std::move(forRow)), scrollDirection(direction) {}

// Without a data source the defaults apply: no peek, no spacing and one item to show, so an item
// fills the visible length.
CollectionViewCellPeekingLayout::Geometry CollectionViewCellPeekingLayout::geometry() const {
    auto source = dataSource.lock();
    if (!source) return {};
    return {source->cellPeekingLayoutPeekingLength(*this), source->cellPeekingLayoutSpacingLength(*this),
            source->cellPeekingLayoutNumberOfItemsToShow(*this)};
}

std::ptrdiff_t CollectionViewCellPeekingLayout::itemCount() const {
    auto view = collectionView();
    // The section count is checked first because a collection view may have no section 0 to ask
    // about.
    return view && view->numberOfSections() > 0 ? view->numberOfItemsInSection(0) : 0;
}

ui::CGFloat CollectionViewCellPeekingLayout::bounds(Axis axis) const {
    auto view = collectionView();
    if (!view) return 1;
    bool horizontal = scrollDirection == ScrollDirection::horizontal;
    // Width is the main extent when scrolling horizontally and the cross extent when scrolling
    // vertically; the other two cases use the height.
    bool width = (axis == Axis::main) == horizontal;
    return width ? view->bounds().width() : view->bounds().height();
}

ui::CGFloat CollectionViewCellPeekingLayout::itemLength(Axis axis) const {
    if (axis == Axis::cross) return bounds(Axis::cross);
    auto [peek, spacing, shown] = geometry();
    // No items to show would divide by zero; one fills the length instead.
    auto n = ui::CGFloat(std::max<std::ptrdiff_t>(shown, 1));
    // n visible items have n + 1 gaps around them and a peek margin at both ends. With a length of
    // 375, peek 20, spacing 10 and one item, that leaves 375 - 20 - 40 = 315. Large margins can
    // make the result negative.
    return (bounds(Axis::main) - spacing * (n + 1) - 2 * peek) / n;
}

ui::CGFloat CollectionViewCellPeekingLayout::contentLength(Axis axis, bool allowNegativeValues) const {
    if (axis == Axis::cross) return itemLength(Axis::cross);
    auto [peek, spacing, shown] = geometry();
    auto count = ui::CGFloat(itemCount());
    // Continuing with three items of 315: 20 + 40 + 945 + 30 = 1035.
    auto length = 2 * spacing + 2 * peek + count * itemLength(Axis::main) + count * spacing;
    return allowNegativeValues ? length : std::max<ui::CGFloat>(length, 0);
}

ui::CGRect CollectionViewCellPeekingLayout::frameForItem(std::ptrdiff_t index) const {
    auto [peek, spacing, shown] = geometry();
    auto main = itemLength(Axis::main), cross = itemLength(Axis::cross);
    // With those numbers the items start at 30, 355 and 680, a pitch of 325.
    auto p = peek + spacing + ui::CGFloat(index) * (main + spacing);
    if (scrollDirection == ScrollDirection::horizontal) return {{p, 0}, {main, cross}};
    return {{0, p}, {cross, main}};
}

ui::CGPoint CollectionViewCellPeekingLayout::startingPointForItem(std::ptrdiff_t index) const {
    auto [peek, spacing, shown] = geometry();
    auto frame = frameForItem(std::clamp<std::ptrdiff_t>(index, 0, itemCount()));
    if (scrollDirection == ScrollDirection::horizontal) return {frame.minX() - spacing - peek, 0};
    // Taking off the leading spacing and peek puts the previous item's edge inside the margin;
    // item 1 at 355 gives offset 325.
    return {0, frame.minY() - spacing - peek};
}

std::ptrdiff_t CollectionViewCellPeekingLayout::indexForItemAtPoint(ui::CGPoint point) const {
    if (!collectionView()) return 0;
    auto offset = scrollDirection == ScrollDirection::horizontal ? point.x : point.y;
    // Rounding the quotient picks the nearest item: at a pitch of 325, offset 500 gives 1.54 and
    // so item 2. A pitch of zero gives infinity or NaN, caught by the next check.
    auto quotient = offset / (itemLength(Axis::main) + geometry().spacing);
    if (!std::isfinite(quotient)) return 0;
    auto count = itemCount();
    // Clamped before the conversion so a huge quotient cannot overflow the integer.
    return std::ptrdiff_t(std::clamp<ui::CGFloat>(std::round(quotient), 0, ui::CGFloat(count)));
}

std::vector<foundation::IndexPath> CollectionViewCellPeekingLayout::getIndexPaths(
    const ui::CGRect& rect) const {
    std::vector<foundation::IndexPath> paths;
    // Tests the items one by one in index order against their slots, not against the size they are
    // drawn with.
    for (std::ptrdiff_t index = 0, count = itemCount(); index < count; ++index)
        if (frameForItem(index).intersects(rect)) paths.push_back(foundation::IndexPath(index, 0));
    return paths;
}

std::shared_ptr<ui::UICollectionViewLayoutAttributes>
CollectionViewCellPeekingLayout::getCollectionViewLayoutAttributes(std::ptrdiff_t index) const {
    auto attributes = ui::UICollectionViewLayoutAttributes::forCell(foundation::IndexPath(index, 0));
    attributes->setFrame(frameForItem(index));
    // Must follow the frame: setting the frame fixes the centre, and the bounds then change the
    // size around it. The other way round, the frame would overwrite the drawn size.
    if (boundsForRow) attributes->setBounds({{0, 0}, boundsForRow(index)});
    return attributes;
}

ui::CGSize CollectionViewCellPeekingLayout::collectionViewContentSize() const {
    auto main = contentLength(Axis::main, false), cross = itemLength(Axis::cross);
    return scrollDirection == ScrollDirection::horizontal ? ui::CGSize{main, cross} : ui::CGSize{cross, main};
}

std::vector<std::shared_ptr<ui::UICollectionViewLayoutAttributes>>
CollectionViewCellPeekingLayout::layoutAttributesForElementsInRect(const ui::CGRect& rect) const {
    std::vector<std::shared_ptr<ui::UICollectionViewLayoutAttributes>> all;
    for (const auto& path : getIndexPaths(rect)) all.push_back(getCollectionViewLayoutAttributes(path.item));
    return all;
}

std::shared_ptr<ui::UICollectionViewLayoutAttributes>
CollectionViewCellPeekingLayout::layoutAttributesForItem(const foundation::IndexPath& indexPath) const {
    // Only the item number counts; the section is ignored, as the layout has just one.
    return getCollectionViewLayoutAttributes(indexPath.item);
}

}  // namespace zova
