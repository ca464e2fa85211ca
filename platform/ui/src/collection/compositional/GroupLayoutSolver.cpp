/*
 * Turns a tree of groups into frames for a section's items. `place` resolves the group's size,
 * `placeSized` walks the subitems along the main axis, and `placeChild` either recurses into a
 * nested group or gives the next item to a leaf. `next_` is shared by the whole recursion and by
 * successive `place` calls, so items are dealt out in index order and a piece can be described by
 * a range of them. Pieces are placed first and shifted afterwards, once the leftover room is
 * known.
 */
#include "GroupLayoutSolver.hpp"

#include <algorithm>
#include <cmath>

namespace ui::compositional {

namespace {

// A subitem fits when it overshoots the group by less than this (fractions of a point that
// fractional widths leave, such as three thirds).
constexpr CGFloat fitTolerance = 0.01;

CGFloat finiteOrZero(CGFloat value) { return std::isfinite(value) ? value : 0; }

CGFloat& mainOf(CGSize& size, bool horizontal) { return horizontal ? size.width : size.height; }
CGFloat mainOf(const CGSize& size, bool horizontal) { return horizontal ? size.width : size.height; }
CGFloat crossOf(const CGSize& size, bool horizontal) { return horizontal ? size.height : size.width; }

}  // namespace

// Both sides get the whole container because a dimension may be a fraction of the other axis, such
// as a height of half the width.
CGSize resolvedSize(const NSCollectionLayoutSize& size, CGSize container) {
    return {size.widthDimension.resolved(container), size.heightDimension.resolved(container)};
}

UIEdgeInsets leftToRight(const NSDirectionalEdgeInsets& insets) {
    return {finiteOrZero(insets.top), finiteOrZero(insets.leading), finiteOrZero(insets.bottom),
            finiteOrZero(insets.trailing)};
}

UIEdgeInsets itemInsets(const NSCollectionLayoutItem& item) {
    UIEdgeInsets insets = leftToRight(item.contentInsets);
    if (item.layoutSize().widthDimension.isEstimated()) insets.left = insets.right = 0;
    if (item.layoutSize().heightDimension.isEstimated()) insets.top = insets.bottom = 0;
    return insets;
}

// Items start with null frames, and those not reached keep them; a negative count gives an empty
// list.
GroupLayoutSolver::GroupLayoutSolver(std::ptrdiff_t section, std::ptrdiff_t itemCount,
                                     const SelfSizingCache* fitted)
    : section_(section),
      fitted_(fitted),
      items_(static_cast<std::size_t>(std::max<std::ptrdiff_t>(itemCount, 0))) {}

CGSize GroupLayoutSolver::place(const NSCollectionLayoutGroup& group, CGPoint origin, CGSize container) {
    return placeSized(group, origin, resolvedSize(group.layoutSize(), container));
}

GroupLayoutSolver::Edges GroupLayoutSolver::edgesOf(const NSCollectionLayoutItem& item, bool mainIsHorizontal,
                                                    bool mainAxis) {
    Edges edges;
    if (!item.edgeSpacing) return edges;
    // True for leading and trailing: the main axis of a horizontal group or the cross axis of a
    // vertical one.
    const bool horizontalEdges = mainIsHorizontal == mainAxis;
    const auto& before = horizontalEdges ? item.edgeSpacing->leading : item.edgeSpacing->top;
    const auto& after = horizontalEdges ? item.edgeSpacing->trailing : item.edgeSpacing->bottom;
    if (before)
        edges.before = std::max<CGFloat>(0, finiteOrZero(before->spacing())),
        edges.beforeFlexible = before->isFlexibleSpacing();
    if (after)
        edges.after = std::max<CGFloat>(0, finiteOrZero(after->spacing())),
        edges.afterFlexible = after->isFlexibleSpacing();
    return edges;
}

CGSize GroupLayoutSolver::placeSized(const NSCollectionLayoutGroup& group, CGPoint origin, CGSize size) {
    const bool horizontal = group.axis() == NSCollectionLayoutGroup::Axis::horizontal;
    const UIEdgeInsets insets = leftToRight(group.contentInsets);
    const CGPoint inner{origin.x + insets.left, origin.y + insets.top};
    const CGSize innerSize{std::max<CGFloat>(0, size.width - insets.horizontal()),
                           std::max<CGFloat>(0, size.height - insets.vertical())};
    const auto& mainDimension =
        horizontal ? group.layoutSize().widthDimension : group.layoutSize().heightDimension;
    const auto& crossDimension =
        horizontal ? group.layoutSize().heightDimension : group.layoutSize().widthDimension;
    const bool mainFollowsContent = mainDimension.isEstimated();
    const bool crossFollowsContent = crossDimension.isEstimated();
    const CGFloat mainLength = mainOf(innerSize, horizontal);
    const NSCollectionLayoutSpacing spacing =
        group.interItemSpacing.value_or(NSCollectionLayoutSpacing::fixed(0));
    const CGFloat gap = finiteOrZero(spacing.spacing());
    const auto& subitems = group.subitems();

    // A counted group shares its length evenly between its repetitions.
    std::optional<CGFloat> countedLength;
    if (const auto count = group.count()) {
        const Edges edges = edgesOf(*subitems.front(), horizontal, true);
        const auto n = static_cast<CGFloat>(*count);
        // With 320 points, a gap of 10 and 3 repetitions, each gets (320 - 20) / 3 = 100, and
        // edges of 5 on both sides leave 90 for the subitem.
        countedLength = std::max<CGFloat>(0, (mainLength - gap * (n - 1)) / n - edges.before - edges.after);
    }

    std::vector<Piece> pieces;
    CGFloat cursor = 0;
    for (std::size_t k = 0; hasItemsLeft(); ++k) {
        if (group.count() && static_cast<std::ptrdiff_t>(pieces.size()) == *group.count()) break;
        // An estimated length gives no limit to fill, so the subitems are laid once instead of
        // being cycled.
        if (!group.count() && mainFollowsContent && k == subitems.size()) break;
        const NSCollectionLayoutItem& child =
            group.count() ? *subitems.front() : *subitems[k % subitems.size()];
        Piece piece;
        piece.main = edgesOf(child, horizontal, true);
        piece.cross = edgesOf(child, horizontal, false);
        CGSize slot = resolvedSize(child.layoutSize(), innerSize);
        if (countedLength) mainOf(slot, horizontal) = *countedLength;
        const CGFloat leadingGap = pieces.empty() ? 0 : gap;
        const CGFloat needed = leadingGap + piece.main.before + mainOf(slot, horizontal) + piece.main.after;
        // The first piece is placed even when it is too long, so a group with items left makes
        // progress. Counted groups skip the test because their lengths were already shared out.
        if (!pieces.empty() && !mainFollowsContent && !countedLength &&
            cursor + needed > mainLength + fitTolerance)
            break;

        piece.mainStart = cursor + leadingGap + piece.main.before;
        const CGPoint at = horizontal ? CGPoint{inner.x + piece.mainStart, inner.y + piece.cross.before}
                                      : CGPoint{inner.x + piece.cross.before, inner.y + piece.mainStart};
        // Placing a child advances `next_`, so reading it before and after gives the piece's
        // half-open item range.
        piece.firstItem = next_;
        const CGSize taken = placeChild(child, at, slot);
        piece.endItem = next_;
        if (piece.endItem == piece.firstItem) break;  // a nested group that could hold nothing
        piece.mainLength = mainOf(taken, horizontal);
        piece.crossLength = crossOf(taken, horizontal);
        // Advances by the room really taken, which a fitted size may have changed from the slot.
        cursor = piece.mainStart + piece.mainLength + piece.main.after;
        pieces.push_back(piece);
    }

    // Flexible spacing shares what is left along the axis; flexible edges also centre or push
    // an item across it.
    if (!mainFollowsContent && !pieces.empty()) {
        // Three 80-point pieces with a flexible gap of 10 in 300 points end at 260; the 40 left
        // give 20 to each of the 2 gaps, so the starts 0, 90, 180 become 0, 110, 220. Each
        // flexible edge counts as one more slot.
        std::size_t slots = spacing.isFlexibleSpacing() ? pieces.size() - 1 : 0;
        for (const Piece& piece : pieces) slots += piece.main.beforeFlexible + piece.main.afterFlexible;
        const CGFloat leftover = mainLength - cursor;
        if (slots > 0 && leftover > 0) {
            const CGFloat share = leftover / static_cast<CGFloat>(slots);
            CGFloat moved = 0;
            for (std::size_t i = 0; i < pieces.size(); ++i) {
                if (i > 0 && spacing.isFlexibleSpacing()) moved += share;
                // A flexible edge before the piece moves it and those that follow; one after it
                // moves just those that follow.
                if (pieces[i].main.beforeFlexible) moved += share;
                pieces[i].mainStart += moved;
                shift(pieces[i], horizontal ? moved : 0, horizontal ? 0 : moved);
                if (pieces[i].main.afterFlexible) moved += share;
            }
            cursor += moved;
        }
    }
    CGFloat crossExtent = 0;
    for (const Piece& piece : pieces)
        crossExtent = std::max(crossExtent, piece.cross.before + piece.crossLength + piece.cross.after);
    const CGFloat crossLength = crossFollowsContent ? crossExtent : crossOf(innerSize, horizontal);
    for (const Piece& piece : pieces) {
        const int flexibleEdges = piece.cross.beforeFlexible + piece.cross.afterFlexible;
        const CGFloat leftover = crossLength - (piece.cross.before + piece.crossLength + piece.cross.after);
        // With 30 points left, flexible edges on both sides move the piece by 15 and centre it,
        // while a flexible edge before it alone moves it by 30. A flexible edge after it alone
        // needs no move, as pieces start at the near side.
        if (piece.cross.beforeFlexible && leftover > 0) {
            const CGFloat moved = leftover / flexibleEdges;
            shift(piece, horizontal ? 0 : moved, horizontal ? moved : 0);
        }
    }

    // Fixed sides report the group's own size whatever the content takes; estimated sides report
    // content plus insets, and a parent group advances by that.
    CGSize taken = size;
    if (mainFollowsContent)
        mainOf(taken, horizontal) = cursor + (horizontal ? insets.horizontal() : insets.vertical());
    if (crossFollowsContent) {
        const CGFloat cross = crossExtent + (horizontal ? insets.vertical() : insets.horizontal());
        if (horizontal)
            taken.height = cross;
        else
            taken.width = cross;
    }
    return taken;
}

CGSize GroupLayoutSolver::placeChild(const NSCollectionLayoutItem& child, CGPoint origin, CGSize slot) {
    // A nested group takes the slot as its size instead of resolving its own again, so a counted
    // length set by the parent holds.
    if (const auto* group = dynamic_cast<const NSCollectionLayoutGroup*>(&child))
        return placeSized(*group, origin, slot);
    return placeItem(child, origin, slot);
}

// Needs an item left: `next_` indexes the list unchecked, and the loop condition in `placeSized`
// is what guarantees it.
CGSize GroupLayoutSolver::placeItem(const NSCollectionLayoutItem& item, CGPoint origin, CGSize slot) {
    const UIEdgeInsets insets = itemInsets(item);
    CGSize size{std::max<CGFloat>(0, slot.width - insets.horizontal()),
                std::max<CGFloat>(0, slot.height - insets.vertical())};
    const SelfSizingAxes axes{item.layoutSize().widthDimension.isEstimated(),
                              item.layoutSize().heightDimension.isEstimated()};
    const foundation::IndexPath path(next_, section_);
    if (fitted_) {
        if (auto fit = fitted_->fitted(LayoutElementKey::cell(path), size, axes)) {
            size = *fit;
            // A 100 x 50 slot with estimated height and insets of 5 offers 90 x 50; a fit of 90 x
            // 72 makes the slot 100 x 72, since estimated sides carry no insets.
            slot = {size.width + insets.horizontal(), size.height + insets.vertical()};
        }
    }
    items_[static_cast<std::size_t>(next_)] = {CGRect{{origin.x + insets.left, origin.y + insets.top}, size},
                                               axes};
    ++next_;
    return slot;
}

// For a nested group the range takes in all its leaves, so the whole subtree moves together.
void GroupLayoutSolver::shift(const Piece& piece, CGFloat dx, CGFloat dy) {
    for (std::ptrdiff_t i = piece.firstItem; i < piece.endItem; ++i) {
        CGRect& frame = items_[static_cast<std::size_t>(i)].frame;
        frame = frame.offsetBy(dx, dy);
    }
}

}  // namespace ui::compositional
