/*
 * Lets the flow layout place the items, then shifts copies of its attributes within their line. A
 * query for a rectangle takes the flow's elements and runs the cells through the single-item
 * query, which aligns first along the line and then across it. Line membership and the vertical
 * axis are worked out from untouched flow frames, while a horizontal position builds on the
 * neighbour's aligned frame, starting from the line's edge. The two kinds of frame must stay
 * apart, which is why some calls name the base class.
 */
#include "Presentation/SharedElements/Layouts/AlignedCollectionViewFlowLayout.hpp"

#include <algorithm>

#include "ui/UIApplication.hpp"
#include "ui/UICollectionView.hpp"

namespace zova {

using Attributes = ui::UICollectionViewLayoutAttributes;

// Without an application object, leading counts as left and trailing as right.
HorizontalAlignment AlignedCollectionViewFlowLayout::effectiveHorizontalAlignment() const {
    auto app = ui::UIApplication::shared();
    const bool rightToLeft =
        app && app->userInterfaceLayoutDirection() == ui::UIUserInterfaceLayoutDirection::rightToLeft;
    switch (horizontalAlignment) {
        case HorizontalAlignment::leading:
            return rightToLeft ? HorizontalAlignment::right : HorizontalAlignment::left;
        case HorizontalAlignment::trailing:
            return rightToLeft ? HorizontalAlignment::left : HorizontalAlignment::right;
        default:
            return horizontalAlignment;
    }
}

// Gives null for a negative item, so a caller may ask for the neighbour before item 0. The copy
// lets callers move the frame without touching the flow layout's own object.
std::shared_ptr<Attributes> AlignedCollectionViewFlowLayout::flowAttributes(
    const foundation::IndexPath& indexPath) const {
    if (indexPath.item < 0) return nullptr;
    // The base class is named because a plain call would reach this class's override, which calls
    // this method again, without end.
    auto found = ui::UICollectionViewFlowLayout::layoutAttributesForItem(indexPath);
    return found ? found->copy() : nullptr;
}

// Spans the width between the section insets at the item's own height: a width of 320 with insets
// of 10 gives x from 10 to 310.
ui::CGRect AlignedCollectionViewFlowLayout::lineFrame(const ui::CGRect& item) const {
    const ui::CGFloat width = collectionView() ? collectionView()->frame().width() : 0;
    return {sectionInset().left, item.minY(), width - sectionInset().left - sectionInset().right,
            item.height()};
}

bool AlignedCollectionViewFlowLayout::isFrameInSameLine(const foundation::IndexPath& first,
                                                        const foundation::IndexPath& second) const {
    if (!collectionView()) return false;
    auto a = flowAttributes(first), b = flowAttributes(second);
    return a && b && lineFrame(a->frame()).intersects(b->frame());
}

std::vector<std::shared_ptr<Attributes>> AlignedCollectionViewFlowLayout::layoutAttributesForItemsInLine(
    const Attributes& item) const {
    if (!collectionView()) return {item.copy()};
    // Here too the override would not do: it aligns the cells it finds, which asks for their line
    // again and never ends.
    return ui::UICollectionViewFlowLayout::layoutAttributesForElementsInRect(lineFrame(item.frame()));
}

// Recursive: an item asks for its neighbour's aligned frame, and so on until the item at the
// line's edge, which needs only the inset. Packed left with inset 10, spacing 8 and widths 50 and
// 30, x becomes 10 and then 10 + 50 + 8 = 68.
void AlignedCollectionViewFlowLayout::alignHorizontally(Attributes& attributes) const {
    const auto path = attributes.indexPath;
    ui::CGRect frame = attributes.frame();
    switch (effectiveHorizontalAlignment()) {
        case HorizontalAlignment::left: {
            const foundation::IndexPath previous(path.item - 1, path.section);
            const bool first =
                path.item == 0 || !flowAttributes(previous) || !isFrameInSameLine(path, previous);
            if (first) {
                frame.origin.x = sectionInset().left;
            } else if (auto before = layoutAttributesForItem(previous)) {
                frame.origin.x = before->frame().maxX() + minimumInteritemSpacing();
            }
            break;
        }
        case HorizontalAlignment::right: {
            auto collection = collectionView();
            if (!collection) return;
            const foundation::IndexPath next(path.item + 1, path.section);
            // The count is compared first, so the flow layout is not asked for an item past the
            // section's end.
            const bool last = path.item >= collection->numberOfItemsInSection(path.section) - 1 ||
                              !flowAttributes(next) || !isFrameInSameLine(path, next);
            if (last) {
                frame.origin.x = collection->frame().width() - sectionInset().right - frame.width();
            } else if (auto after = layoutAttributesForItem(next)) {
                frame.origin.x = after->frame().minX() - minimumInteritemSpacing() - frame.width();
            }
            break;
        }
        default:
            return;
    }
    attributes.setFrame(frame);
}

// The flow layout centres items in their row, so heights 40 and 20 sit at y 0 and 10. The top axis
// is then 0 and the bottom axis 40, which moves the smaller item to y 0 or y 20.
std::optional<ui::CGFloat> AlignedCollectionViewFlowLayout::verticalAlignmentAxisForLine(
    const Attributes& item) const {
    const auto line = layoutAttributesForItemsInLine(item);
    if (line.empty()) return std::nullopt;
    switch (verticalAlignment) {
        case VerticalAlignment::top: {
            ui::CGFloat top = line.front()->frame().minY();
            for (const auto& element : line) top = std::min(top, element->frame().minY());
            return top;
        }
        case VerticalAlignment::bottom: {
            ui::CGFloat bottom = 0;
            for (const auto& element : line) bottom = std::max(bottom, element->frame().maxY());
            return bottom;
        }
        case VerticalAlignment::center:
            return line.front()->frame().midY();
    }
    return std::nullopt;
}

void AlignedCollectionViewFlowLayout::alignVertically(Attributes& attributes) const {
    auto unaligned = flowAttributes(attributes.indexPath);
    const auto axis = verticalAlignmentAxisForLine(unaligned ? *unaligned : attributes);
    if (!axis) return;
    ui::CGRect frame = attributes.frame();
    if (verticalAlignment == VerticalAlignment::top) frame.origin.y = *axis;
    if (verticalAlignment == VerticalAlignment::bottom) frame.origin.y = *axis - frame.height();
    if (verticalAlignment == VerticalAlignment::center) frame.origin.y = *axis - frame.height() / 2;
    attributes.setFrame(frame);
}

std::shared_ptr<Attributes> AlignedCollectionViewFlowLayout::layoutAttributesForItem(
    const foundation::IndexPath& indexPath) const {
    auto attributes = flowAttributes(indexPath);
    if (!attributes) return nullptr;
    if (horizontalAlignment != HorizontalAlignment::justified) alignHorizontally(*attributes);
    // Centre needs no step of its own, because the flow layout already centres the items of a row.
    if (verticalAlignment != VerticalAlignment::center) alignVertically(*attributes);
    return attributes;
}

std::vector<std::shared_ptr<Attributes>> AlignedCollectionViewFlowLayout::layoutAttributesForElementsInRect(
    const ui::CGRect& rect) const {
    auto elements = ui::UICollectionViewFlowLayout::layoutAttributesForElementsInRect(rect);
    for (auto& element : elements) {
        element = element->copy();
        // Headers, footers and decorations keep their flow frames.
        if (element->representedElementCategory != ui::UICollectionElementCategory::cell) continue;
        if (auto aligned = layoutAttributesForItem(element->indexPath)) element->setFrame(aligned->frame());
    }
    return elements;
}

}  // namespace zova
