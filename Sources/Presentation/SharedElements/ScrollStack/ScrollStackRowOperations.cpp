// Building, re-measuring, replacing, moving and removing the scroll stack's rows.
#include <algorithm>

#include "Presentation/SharedElements/ScrollStack/ScrollStack.hpp"

namespace zova {

namespace {

// The weak handle that animation blocks capture, so that a pending animation does not keep the
// stack alive. The stack has to be owned by a shared_ptr already, since shared_from_this throws
// otherwise.
std::weak_ptr<ScrollStack> weakStack(ScrollStack& stack) {
    return std::static_pointer_cast<ScrollStack>(stack.shared_from_this());
}

// Completions are optional, and calling an empty std::function throws, hence this check.
void call(const ScrollStack::Completion& completion) {
    if (completion) completion();
}

}  // namespace

// Gives the index a new row is inserted at, counted in the rows as they are now. With three rows,
// "after" the row at 2 gives min(2 + 1, 3) = 3, and "before" it gives 2. An empty result means
// that the named view or controller is null or has no row; addRowHosting then adds nothing.
std::optional<std::size_t> ScrollStack::indexForLocation(const InsertLocation& location) const {
    using Kind = InsertLocation::Kind;
    const std::size_t count = rows().size();
    auto found = [&](const std::optional<FoundRow>& row, std::size_t plus) -> std::optional<std::size_t> {
        if (!row) return std::nullopt;
        return std::min(row->index + plus, count);
    };
    switch (location.kind) {
        case Kind::atIndex:
            // Passed on without a range check: insertIntoStackView limits it, so an index of 9 in
            // a stack of three rows appends.
            return location.index;
        case Kind::afterView:
            return location.view ? found(rowForView(*location.view), 1) : std::nullopt;
        case Kind::beforeView:
            return location.view ? found(rowForView(*location.view), 0) : std::nullopt;
        case Kind::after:
            return location.controller ? found(rowForController(*location.controller), 1) : std::nullopt;
        case Kind::before:
            return location.controller ? found(rowForController(*location.controller), 0) : std::nullopt;
        case Kind::top:
            return 0;
        case Kind::bottom:
            return count;
    }
    return std::nullopt;
}

// A controller takes precedence over a view. Callers check beforehand that at least one of the two
// is set.
std::shared_ptr<ScrollStackRow> ScrollStack::makeRow(
    const std::shared_ptr<ui::UIView>& view, const std::shared_ptr<ui::UIViewController>& controller) {
    auto self = std::static_pointer_cast<ScrollStack>(shared_from_this());
    return controller ? ScrollStackRow::make(controller, self) : ScrollStackRow::make(view, self);
}

// Callers ask this before makeRow, so the result cannot be the row about to be made. After an
// insertion they use just the cell of the result, because its index may have shifted.
std::optional<ScrollStack::FoundRow> ScrollStack::olderRowHosting(
    const std::shared_ptr<ui::UIView>& view, const std::shared_ptr<ui::UIViewController>& controller) const {
    if (controller) return rowForController(*controller);
    if (view) return rowForView(*view);
    return std::nullopt;
}

void ScrollStack::insertIntoStackView(const std::shared_ptr<ScrollStackRow>& row, std::size_t index) {
    // The limit is taken from the stack view at the moment of insertion, since moveRow and the
    // replacement path have taken a row out by then.
    stackView_->insertArrangedSubview(row, std::min(index, stackView_->arrangedSubviews().size()));
    // The stack view places its rows by frame; the row's own content follows that frame.
    row->setTranslatesAutoresizingMaskIntoConstraints(true);
}

std::shared_ptr<ScrollStackRow> ScrollStack::addRow(const std::shared_ptr<ui::UIView>& view,
                                                    const InsertLocation& at, bool animated,
                                                    Completion completion) {
    return addRowHosting(view, nullptr, at, animated, std::move(completion));
}

std::shared_ptr<ScrollStackRow> ScrollStack::addRow(const std::shared_ptr<ui::UIViewController>& controller,
                                                    const InsertLocation& at, bool animated,
                                                    Completion completion) {
    return addRowHosting(nullptr, controller, at, animated, std::move(completion));
}

// Adding content that already has a row amounts to a move: the new row goes in first and the older
// one leaves afterwards, so the index still counts the older row. In [A, B, C], adding A again at
// index 2 gives [A, B, A, C] and then [B, A, C]. With no content or an unresolved location the
// result is null, but the completion still runs.
std::shared_ptr<ScrollStackRow> ScrollStack::addRowHosting(
    const std::shared_ptr<ui::UIView>& view, const std::shared_ptr<ui::UIViewController>& controller,
    const InsertLocation& at, bool animated, Completion completion) {
    const auto index = indexForLocation(at);
    if (!index || (!view && !controller)) {
        call(completion);
        return nullptr;
    }
    const auto older = olderRowHosting(view, controller);
    auto row = makeRow(view, controller);
    // Announced before the row enters the stack view, so a listener can adopt the controller ahead
    // of the insertion.
    if (onChangeRow) onChangeRow(*row, false);
    insertIntoStackView(row, *index);
    if (older) {
        // The content now lives in the new row: the older row leaves without it.
        auto before = rowBeforeRow(*older->cell);
        older->cell->setHidden(true);
        runRemovalSteps(older->cell, before);
    }
    postInsertRow(row, animated, std::move(completion));
    if (animated) {
        auto weak = weakStack(*this);
        ui::UIView::animate(animationDuration, [weak] {
            if (auto self = weak.lock()) self->layoutIfNeeded();
        });
    }
    dispatchVisibilityIfDelegated();
    return row;
}

// Both the new row and the one before it have new neighbours, so both separators are refreshed.
// Without animation the completion runs synchronously, which is before addRow has returned the row
// to its caller.
void ScrollStack::postInsertRow(const std::shared_ptr<ScrollStackRow>& row, bool animated,
                                Completion completion) {
    updateRowSeparatorVisibility(row);
    updateRowSeparatorVisibility(rowBeforeRow(*row));
    if (!animated) {
        row->setAlpha(1);
        row->setHidden(false);
        call(completion);
        return;
    }
    row->setAlpha(0);
    // Settles the layout while the row is still transparent, so the fade that follows starts with
    // the row in place.
    layoutIfNeeded();
    ui::UIView::animate(
        animationDuration, [row] { row->setAlpha(1); },
        [completion = std::move(completion)](bool) { call(completion); });
}

// An item that gets no row, such as a null one, is left out, so the result can be shorter than the
// list of items.
template <class Item>
std::vector<std::shared_ptr<ScrollStackRow>> ScrollStack::addRowsOf(const std::vector<Item>& items,
                                                                    const InsertLocation& at, bool animated) {
    std::vector<std::shared_ptr<ScrollStackRow>> added;
    auto add = [&](const Item& item) {
        if (auto row = addRow(item, at, animated)) added.push_back(std::move(row));
    };
    // Each insertion at the top pushes the earlier ones down, so the items go in back to front:
    // [A, B, C] is added as C, B, A and ends up as A, B, C. The collected rows are then reversed
    // to match the order of the items.
    if (at.kind == InsertLocation::Kind::top) {
        std::for_each(items.rbegin(), items.rend(), add);
        std::reverse(added.begin(), added.end());
    } else {
        std::for_each(items.begin(), items.end(), add);
    }
    return added;
}

std::vector<std::shared_ptr<ScrollStackRow>> ScrollStack::addRows(
    const std::vector<std::shared_ptr<ui::UIView>>& views, const InsertLocation& at, bool animated) {
    return addRowsOf(views, at, animated);
}

std::vector<std::shared_ptr<ScrollStackRow>> ScrollStack::addRows(
    const std::vector<std::shared_ptr<ui::UIViewController>>& controllers, const InsertLocation& at,
    bool animated) {
    return addRowsOf(controllers, at, animated);
}

// The old rows leave without animation, so their removal steps are done before the first new row
// is added. Content found in both the old and the new list gets a new row instead of keeping its
// own.
std::vector<std::shared_ptr<ScrollStackRow>> ScrollStack::setRows(
    const std::vector<std::shared_ptr<ui::UIViewController>>& controllers) {
    removeAllRows(false);
    return addRows(controllers, InsertLocation::bottom(), false);
}

std::vector<std::shared_ptr<ScrollStackRow>> ScrollStack::setRows(
    const std::vector<std::shared_ptr<ui::UIView>>& views) {
    removeAllRows(false);
    return addRows(views, InsertLocation::bottom(), false);
}

// The order matters. The row first forgets content that another row has taken over, so the
// listener is not asked to detach a controller that is still in use, and the listener is told
// before the row leaves the stack view. Callers look up `before` in advance, because a row that
// has left has no neighbours to find.
void ScrollStack::runRemovalSteps(const std::shared_ptr<ScrollStackRow>& row,
                                  const std::shared_ptr<ScrollStackRow>& before) {
    row->forgetContentMovedElsewhere();
    if (onChangeRow) onChangeRow(*row, true);
    row->removeFromStackView();
    updateRowSeparatorVisibility(before);
    // The states are keyed by the row's address. An entry left behind could be taken for the state
    // of a later row allocated at the same address.
    prevVisibilityState_.erase(row.get());
}

// The controller is returned at once, even when animated. In that case the row stays in the stack
// view until the animation ends, and onChangeRow reports its leaving only then.
std::shared_ptr<ui::UIViewController> ScrollStack::removeRowFromStackView(
    const std::shared_ptr<ScrollStackRow>& row, bool animated) {
    auto controller = row->controller();
    auto before = rowBeforeRow(*row);
    if (!animated) {
        row->setHidden(true);
        runRemovalSteps(row, before);
        return controller;
    }
    auto weak = weakStack(*this);
    ui::UIView::animate(
        animationDuration, [row] { row->setHidden(true); },
        [weak, row, before](bool) {
            if (auto self = weak.lock()) self->runRemovalSteps(row, before);
        });
    return controller;
}

void ScrollStack::removeAllRows(bool animated) {
    for (const auto& row : rows()) removeRowFromStackView(row, animated);
}

// Null does not prove that nothing was removed: a row that hosts a plain view has no controller to
// return either.
std::shared_ptr<ui::UIViewController> ScrollStack::removeRow(std::size_t index, bool animated) {
    auto row = rowAt(index);
    return row ? removeRowFromStackView(row, animated) : nullptr;
}

std::vector<std::shared_ptr<ui::UIViewController>> ScrollStack::removeRows(
    const std::vector<std::size_t>& indexes, bool animated) {
    // Every index counts in the list as it was when the call began, animated or not.
    std::vector<std::shared_ptr<ui::UIViewController>> controllers;
    std::vector<const ScrollStackRow*> taken;
    // The rows are looked up once, before the first removal: indexes {0, 1} in [A, B, C] remove A
    // and B, although B has moved to 0 by the time its turn comes.
    for (const auto& row : safeRowsAtIndexes(indexes)) {
        // A second pass over the same row would announce its leaving twice and could list its
        // controller twice.
        if (std::find(taken.begin(), taken.end(), row.get()) != taken.end()) continue;  // named twice
        taken.push_back(row.get());
        if (auto controller = removeRowFromStackView(row, animated))
            controllers.push_back(std::move(controller));
    }
    return controllers;
}

void ScrollStack::replaceRow(std::size_t index, const std::shared_ptr<ui::UIView>& view, bool animated,
                             Completion completion) {
    replaceRowHosting(index, view, nullptr, animated, std::move(completion));
}

void ScrollStack::replaceRow(std::size_t index, const std::shared_ptr<ui::UIViewController>& controller,
                             bool animated, Completion completion) {
    replaceRowHosting(index, nullptr, controller, animated, std::move(completion));
}

// Expects the replaced row to be gone already, so that the index names the gap it left: replacing
// B in [A, B, C] inserts at 1 in [A, C]. If the content had a row of its own elsewhere, that row
// leaves too. The new row ends up fully shown.
std::shared_ptr<ScrollStackRow> ScrollStack::insertReplacement(
    std::size_t index, const std::shared_ptr<ui::UIView>& view,
    const std::shared_ptr<ui::UIViewController>& controller) {
    const auto older = olderRowHosting(view, controller);
    auto row = makeRow(view, controller);
    if (onChangeRow) onChangeRow(*row, false);
    insertIntoStackView(row, index);
    if (older) {
        auto before = rowBeforeRow(*older->cell);
        older->cell->setHidden(true);
        runRemovalSteps(older->cell, before);
    }
    updateRowSeparatorVisibility(row);
    updateRowSeparatorVisibility(rowBeforeRow(*row));
    row->setAlpha(1);
    row->setHidden(false);
    dispatchVisibilityIfDelegated();
    return row;
}

// The animated form chains two animations: the current row collapses, the rows are exchanged, then
// the replacement expands. The completion follows the second one, so after about twice
// animationDuration. If the index has no row or there is no new content, the stack is left as it
// is and the completion runs at once.
void ScrollStack::replaceRowHosting(std::size_t index, const std::shared_ptr<ui::UIView>& view,
                                    const std::shared_ptr<ui::UIViewController>& controller, bool animated,
                                    Completion completion) {
    auto current = rowAt(index);
    if (!current || (!view && !controller)) {
        call(completion);
        return;
    }
    if (!animated) {
        removeRowFromStackView(current, false);
        insertReplacement(index, view, controller);
        call(completion);
        return;
    }
    auto before = rowBeforeRow(*current);
    stackView_->setNeedsLayout();
    auto weak = weakStack(*this);
    ui::UIView::animate(
        animationDuration, [current] { current->setHidden(true); },
        [weak, current, before, index, view, controller, completion = std::move(completion)](bool) {
            auto self = weak.lock();
            // The stack may have been destroyed during the collapse; the caller still gets its
            // completion.
            if (!self) return call(completion);
            self->runRemovalSteps(current, before);
            auto row = self->insertReplacement(index, view, controller);
            // insertReplacement leaves the row shown, so it is hidden again to give the next
            // animation a collapsed state to expand from.
            row->setHidden(true);
            ui::UIView::animate(
                animationDuration, [row] { row->setHidden(false); },
                [completion](bool) { call(completion); });
        });
}

// The target index counts in the list without the moved row, so it has to be below the current
// count. Moving 0 to 2 in [A, B, C] leaves [B, C] and then gives [B, C, A]. A target of 3 would
// move nothing and just run the completion.
void ScrollStack::moveRow(std::size_t index, std::size_t to, bool animated, Completion completion) {
    auto row = rowAt(index);
    const std::size_t count = rows().size();
    if (!row || to >= count) {
        call(completion);
        return;
    }
    auto weak = weakStack(*this);
    auto move = [weak, row, to] {
        auto self = weak.lock();
        if (!self) return;
        // The same row object goes out and back in without runRemovalSteps, so onChangeRow is not
        // called and the recorded visibility is kept.
        self->stackView_->removeArrangedSubview(row);
        self->insertIntoStackView(row, to);
        self->updateRowSeparatorVisibility(row);
        self->updateRowSeparatorVisibility(self->rowBeforeRow(*row));
        row->setAlpha(1);
        row->setHidden(false);
        self->stackView_->setNeedsLayout();
    };
    if (!animated) {
        move();
        call(completion);
        return;
    }
    ui::UIView::animate(animationDuration, move,
                        [completion = std::move(completion)](bool) { call(completion); });
}

void ScrollStack::reloadRow(std::size_t index, bool animated, Completion completion) {
    reloadRowsNow(safeRowsAtIndexes({index}), animated, std::move(completion));
}

void ScrollStack::reloadRows(const std::vector<std::size_t>& indexes, bool animated, Completion completion) {
    reloadRowsNow(safeRowsAtIndexes(indexes), animated, std::move(completion));
}

void ScrollStack::reloadAllRows(bool animated, Completion completion) {
    reloadRowsNow(rows(), animated, std::move(completion));
}

// Rows without a ScrollStackContainableController are skipped. The content is refreshed before
// applyControllerSize, so that the size is worked out from the new content. One layout pass after
// the loop then covers all the rows, either at once or inside the animation.
void ScrollStack::reloadRowsNow(const std::vector<std::shared_ptr<ScrollStackRow>>& list, bool animated,
                                Completion completion) {
    for (const auto& row : list) {
        auto* containable = dynamic_cast<ScrollStackContainableController*>(row->controller().get());
        if (!containable) continue;
        containable->reloadContent(*this, *row, animated);
        row->applyControllerSize();
    }
    if (!animated) {
        layoutIfNeeded();
        call(completion);
        return;
    }
    auto weak = weakStack(*this);
    ui::UIView::animate(
        animationDuration,
        [weak] {
            if (auto self = weak.lock()) self->layoutIfNeeded();
        },
        [completion = std::move(completion)](bool) { call(completion); });
}

}  // namespace zova
