#pragma once

#include <cstddef>
#include <vector>

#include "CompositionalLayoutGeometry.hpp"
#include "SelfSizingCache.hpp"
#include "ui/CGPoint.hpp"
#include "ui/CGSize.hpp"
#include "ui/NSCollectionLayoutGroup.hpp"
#include "ui/UIEdgeInsets.hpp"

namespace ui::compositional {

// Sizes resolved against a container; leading is left (the solve runs left to right and the
// layout mirrors the result for right-to-left content).
CGSize resolvedSize(const NSCollectionLayoutSize& size, CGSize container);
UIEdgeInsets leftToRight(const NSDirectionalEdgeInsets& insets);
// An item's content insets, except along sides sized from an estimate: a self-sized element
// fills the room it says it needs.
UIEdgeInsets itemInsets(const NSCollectionLayoutItem& item);

// Lays the repetitions of a section's group, one at a time, handing out the section's items in
// order to the leaves of the group until they run out. Fitted sizes of self-sizing items
// replace their estimates.
class GroupLayoutSolver {
public:
    GroupLayoutSolver(std::ptrdiff_t section, std::ptrdiff_t itemCount, const SelfSizingCache* fitted);

    // Places one repetition of `group` with its top-left corner at `origin`; fractional
    // dimensions refer to `container`. Returns the room it takes: its own size, or along an
    // estimated side the extent of its content.
    CGSize place(const NSCollectionLayoutGroup& group, CGPoint origin, CGSize container);

    bool hasItemsLeft() const { return next_ < static_cast<std::ptrdiff_t>(items_.size()); }
    std::ptrdiff_t placedCount() const { return next_; }
    std::vector<LaidOutItem> takeItems() { return std::move(items_); }

private:
    struct Edges {
        CGFloat before = 0, after = 0;
        bool beforeFlexible = false, afterFlexible = false;
    };
    struct Piece {
        CGFloat mainStart = 0, mainLength = 0, crossLength = 0;
        Edges main, cross;
        std::ptrdiff_t firstItem = 0, endItem = 0;
    };

    CGSize placeSized(const NSCollectionLayoutGroup& group, CGPoint origin, CGSize size);
    CGSize placeItem(const NSCollectionLayoutItem& item, CGPoint origin, CGSize slot);
    CGSize placeChild(const NSCollectionLayoutItem& child, CGPoint origin, CGSize slot);
    void shift(const Piece& piece, CGFloat dx, CGFloat dy);
    static Edges edgesOf(const NSCollectionLayoutItem& item, bool mainIsHorizontal, bool mainAxis);

    std::ptrdiff_t section_;
    const SelfSizingCache* fitted_;
    std::vector<LaidOutItem> items_;
    std::ptrdiff_t next_ = 0;
};

}  // namespace ui::compositional
