// Selection from code and from touches: a resting finger highlights its row (once the scroll
// view lets the touch through), lifting selects it, a scroll that takes the touch over
// cancels the highlight.

#include <algorithm>

#include "TableGeometry.hpp"
#include "ui/UITableView.hpp"
#include "ui/UITouch.hpp"

namespace ui {

using foundation::IndexPath;

// With several rows selected this is the first in selected_'s order, not the one selected last.
std::optional<IndexPath> UITableView::indexPathForSelectedRow() const {
    if (selected_.empty()) return std::nullopt;
    return *selected_.begin();
}

std::vector<IndexPath> UITableView::indexPathsForSelectedRows() const {
    return {selected_.begin(), selected_.end()};
}

// Selection from code sends no selection callbacks to the delegate. No index path means clear the
// selection.
void UITableView::selectRow(const std::optional<IndexPath>& indexPath, bool animated,
                            ScrollPosition position) {
    loadIfNeeded();
    if (!indexPath) {
        deselectAll(animated, false);
        return;
    }
    // A row that doesn't exist is quietly ignored here, which also keeps scrollToRow below from
    // stopping the program over it.
    if (!allowsSelection_ || !geometry_->contains(*indexPath)) return;
    if (!allowsMultipleSelection_) {
        // Iterates over a copy, because deselectRow erases from selected_ during the loop.
        const auto others = selected_;
        for (const auto& other : others)
            if (other != *indexPath) deselectRow(other, animated);
    }
    // selected_ holds the truth and cells only mirror it. A row without a cell needs nothing more,
    // as configureCell applies the state when it gets one.
    selected_.insert(*indexPath);
    if (const auto found = visible_.find(*indexPath); found != visible_.end())
        found->second->setSelected(true, animated);
    if (position != ScrollPosition::none) scrollToRow(*indexPath, position, animated);
}

void UITableView::deselectRow(const IndexPath& indexPath, bool animated) {
    if (selected_.erase(indexPath) == 0) return;
    if (const auto found = visible_.find(indexPath); found != visible_.end())
        found->second->setSelected(false, animated);
}

// With tellDelegate the delegate may keep rows selected, and the change isn't animated whatever
// was asked for.
void UITableView::deselectAll(bool animated, bool tellDelegate) {
    const auto selected = selected_;
    for (const auto& indexPath : selected) {
        if (tellDelegate)
            deselectWithDelegate(indexPath);
        else
            deselectRow(indexPath, animated);
    }
}

void UITableView::deselectWithDelegate(const IndexPath& indexPath) {
    const auto d = tableDelegate();
    // The delegate may refuse by returning nothing or name another row instead. The answer is
    // checked again, since that row may not be selected.
    const auto target = d ? d->willDeselectRowAt(*this, indexPath) : std::optional(indexPath);
    if (!target || !selected_.contains(*target)) return;
    deselectRow(*target, false);
    if (d) d->didDeselectRowAt(*this, *target);
}

void UITableView::selectFromTouch(const IndexPath& indexPath) {
    if (!allowsSelection_) return;
    const auto d = tableDelegate();
    // With multiple selection a tap toggles, so tapping a selected row ends here. With single
    // selection it goes on, and the delegate hears of the selection again.
    if (allowsMultipleSelection_ && selected_.contains(indexPath)) {
        deselectWithDelegate(indexPath);
        return;
    }
    const auto target = d ? d->willSelectRowAt(*this, indexPath) : std::optional(indexPath);
    // The delegate can redirect the tap to another row, so its answer has to be checked against
    // the current rows.
    if (!target || !geometry_->contains(*target)) return;
    if (!allowsMultipleSelection_) {
        const auto others = selected_;
        for (const auto& other : others)
            if (other != *target) deselectWithDelegate(other);
    }
    selected_.insert(*target);
    if (const auto found = visible_.find(*target); found != visible_.end())
        found->second->setSelected(true, false);
    if (d) d->didSelectRowAt(*this, *target);
}

void UITableView::setRowHighlighted(const IndexPath& indexPath, bool highlighted) {
    // Recorded even if the row has no cell, because touchesEnded uses it to decide whether the tap
    // counts.
    touchHighlighted_ = highlighted;
    if (const auto found = visible_.find(indexPath); found != visible_.end())
        found->second->setHighlighted(highlighted, false);
    if (const auto d = tableDelegate()) {
        if (highlighted)
            d->didHighlightRowAt(*this, indexPath);
        else
            d->didUnhighlightRowAt(*this, indexPath);
    }
}

// MARK: Touches

void UITableView::touchesBegan(const UITouchSet& touches, const UIEvent&) {
    // One touch is followed at a time; further fingers are ignored until touchedRow_ is cleared.
    if (touches.empty() || touchedRow_) return;
    touchHighlighted_ = false;
    if (!allowsSelection_) return;
    const auto row = indexPathForRow(touches.front()->location(this));
    if (!row) return;
    // Remembered even when the delegate declines the highlight, so the touch stays tied to this
    // row until it ends.
    touchedRow_ = row;
    const auto d = tableDelegate();
    if (!d || d->shouldHighlightRowAt(*this, *row)) setRowHighlighted(*row, true);
}

void UITableView::touchesMoved(const UITouchSet&, const UIEvent&) {}

void UITableView::touchesEnded(const UITouchSet& touches, const UIEvent&) {
    if (!touchedRow_) return;
    const IndexPath row = *touchedRow_;
    const bool wasHighlighted = touchHighlighted_;
    // Cleared before the callbacks, so a delegate that changes the table from one of them no
    // longer finds a touch in progress.
    touchedRow_.reset();
    // A row the delegate would not highlight is not selected by touch either.
    if (!wasHighlighted) return;
    // The highlight ends before selection starts, so the delegate hears didUnhighlight ahead of
    // willSelect and didSelect.
    setRowHighlighted(row, false);
    // Only a finger that lifts over the row it touched selects it.
    if (!touches.empty() && indexPathForRow(touches.front()->location(this)) != row) return;
    selectFromTouch(row);
}

void UITableView::touchesCancelled(const UITouchSet&, const UIEvent&) {
    if (!touchedRow_) return;
    const IndexPath row = *touchedRow_;
    const bool wasHighlighted = touchHighlighted_;
    // Cancelling removes the highlight and leaves the selection as it was.
    touchedRow_.reset();
    if (wasHighlighted) setRowHighlighted(row, false);
}

}  // namespace ui
