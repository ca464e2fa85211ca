/*
 * Keeps the stack's appearance settings, its axis and the lookups over its rows. The arranged
 * subviews of stackView_ are the sole list: rows() filters them into a fresh vector on each call,
 * and row indexes count positions in that vector. Stack-wide insets, padding and separator looks
 * are stored and pushed to the existing rows, whereas the overloads taking an index change single
 * rows and leave the stored value alone. Instances should come from make(), since the constructor
 * alone neither attaches the stack view nor constrains it.
 */
#include "Presentation/SharedElements/ScrollStack/ScrollStack.hpp"

#include <algorithm>

#include "Core/Theme/Palette.hpp"
#include "ui/UITableView.hpp"

namespace zova {

using ui::NSLayoutConstraintAxis;

const ui::UIColor& ScrollStack::defaultRowColor() {
    static const ui::UIColor color = ui::UIColor::clear();
    return color;
}

const ui::UIColor& ScrollStack::defaultRowHighlightColor() {
    static const ui::UIColor color = Palette::fixed(Palette::rowHighlight());
    return color;
}

// The colour is read from a throwaway table view once, on the first call; clear stands in when the
// table reports none.
const ui::UIColor& ScrollStack::defaultSeparatorColor() {
    static const ui::UIColor color = ui::UITableView::make()->separatorColor().value_or(ui::UIColor::clear());
    return color;
}

ui::UIEdgeInsets ScrollStack::defaultSeparatorInset() { return ui::UITableView::defaultSeparatorInset; }

ScrollStack::ScrollStack() {
    const ui::CGFloat side = ui::UITableView::defaultSeparatorInset.left;
    rowInsets_ = {12, side, 12, side};
}

std::shared_ptr<ScrollStack> ScrollStack::make() {
    auto stack = std::make_shared<ScrollStack>();
    stack->setupUI();
    return stack;
}

void ScrollStack::setupUI() {
    setBackgroundColor(ui::UIColor::white());
    stackView_->setTranslatesAutoresizingMaskIntoConstraints(false);
    stackView_->setAxis(NSLayoutConstraintAxis::vertical);
    addSubview(stackView_);
    // The content's far edges follow the stack view's own size (its rows'), which becomes
    // the content size in `layoutSubviews`.
    ui::NSLayoutConstraint::activate({stackView_->topAnchor().constraintEqualTo(topAnchor()),
                                      stackView_->leadingAnchor().constraintEqualTo(leadingAnchor())});
    didUpdateStackViewAxisTo(axis());
}

void ScrollStack::setAxis(NSLayoutConstraintAxis axis) {
    // The stack view changes first so that axis() already gives the new value while the rows
    // rebuild.
    stackView_->setAxis(axis);
    didUpdateStackViewAxisTo(axis);
}

// Ties the stack view's cross-axis size to the scroll view's, so content grows only along the
// axis: a vertical stack gets the scroll view's width and a free height. The old constraint is
// dropped first, since keeping both would fix width and height together. On the first call, from
// setupUI, there is none yet.
void ScrollStack::didUpdateStackViewAxisTo(NSLayoutConstraintAxis axis) {
    if (axisConstraint_) axisConstraint_->setActive(false);
    axisConstraint_ = axis == NSLayoutConstraintAxis::vertical
                          ? stackView_->widthAnchor().constraintEqualTo(widthAnchor())
                          : stackView_->heightAnchor().constraintEqualTo(heightAnchor());
    for (const auto& row : rows()) row->rebuildForStackAxis();
    axisConstraint_->setActive(true);
}

void ScrollStack::setPreservesSuperviewLayoutMargins(bool preserves) {
    stackView_->preservesSuperviewLayoutMargins = preserves;
    // Inherited margins move the rows only when the arrangement is relative to the layout margins,
    // so both flags change together.
    stackView_->setLayoutMarginsRelativeArrangement(preserves);
}

void ScrollStack::forEachRow(const std::function<void(ScrollStackRow&)>& apply) {
    // rows() returns a copy that shares ownership, so the loop stays valid even if apply changes
    // the stack.
    for (const auto& row : rows()) apply(*row);
}

// Overwrites insets given earlier to single rows through the index overload.
void ScrollStack::setRowInsets(ui::UIEdgeInsets insets) {
    rowInsets_ = insets;
    forEachRow([&](ScrollStackRow& row) { row.setRowInsets(insets); });
}

void ScrollStack::setRowPadding(ui::UIEdgeInsets padding) {
    rowPadding_ = padding;
    forEachRow([&](ScrollStackRow& row) { row.setRowPadding(padding); });
}

void ScrollStack::setSeparatorColor(ui::UIColor color) {
    separatorColor_ = std::move(color);
    forEachRow([&](ScrollStackRow& row) { row.separatorView()->setBackgroundColor(separatorColor_); });
}

void ScrollStack::setSeparatorThickness(ui::CGFloat thickness) {
    separatorThickness_ = thickness;
    forEachRow([&](ScrollStackRow& row) { row.separatorView()->setThickness(thickness); });
}

void ScrollStack::setSeparatorImage(std::optional<ui::UIImage> image) {
    separatorImage_ = std::move(image);
    forEachRow([&](ScrollStackRow& row) { row.separatorView()->setImage(separatorImage_); });
}

void ScrollStack::setSeparatorInsets(ui::UIEdgeInsets insets) {
    separatorInsets_ = insets;
    forEachRow([&](ScrollStackRow& row) { row.setSeparatorInsets(insets); });
}

void ScrollStack::setSeparatorHidden(bool hidden) {
    isSeparatorHidden_ = hidden;
    forEachRow([&](ScrollStackRow& row) { row.setSeparatorHidden(hidden); });
}

void ScrollStack::setHideSeparators(bool hide) {
    hideSeparators_ = hide;
    // Existing rows follow whichever of this and setSeparatorHidden ran last, but
    // updateRowSeparatorVisibility reads only hideSeparators_.
    forEachRow([&](ScrollStackRow& row) { row.setSeparatorHidden(hide); });
}

void ScrollStack::setAutoHideLastRowSeparator(bool hide) {
    autoHideLastRowSeparator_ = hide;
    updateRowSeparatorVisibility(lastRow());
}

void ScrollStack::updateRowSeparatorVisibility(const std::shared_ptr<ScrollStackRow>& row) {
    const auto& arranged = stackView_->arrangedSubviews();
    // Only the last arranged view is handled; a null row, as lastRow() gives for an empty stack,
    // also ends here.
    if (!row || arranged.empty() || arranged.back() != row) return;
    row->setSeparatorHidden(hideSeparators_);
    if (row == lastRow() && autoHideLastRowSeparator_) {
        // This shows the separators of all rows, the last included, and clears the stored flag, so
        // the last one has to be hidden afterwards: of rows 0, 1 and 2, only row 2 ends up without
        // a separator.
        setHideSeparators(false);
        row->setSeparatorHidden(true);
    }
}

std::vector<std::shared_ptr<ScrollStackRow>> ScrollStack::rows() const {
    std::vector<std::shared_ptr<ScrollStackRow>> found;
    for (const auto& view : stackView_->arrangedSubviews())
        if (auto row = std::dynamic_pointer_cast<ScrollStackRow>(view)) found.push_back(std::move(row));
    return found;
}

std::shared_ptr<ScrollStackRow> ScrollStack::rowAt(std::size_t index) const {
    auto all = rows();
    // Past the end gives null, which makes the index-based setters do nothing and isRowHidden
    // answer false.
    return index < all.size() ? all[index] : nullptr;
}

std::shared_ptr<ScrollStackRow> ScrollStack::firstRow() const {
    auto all = rows();
    return all.empty() ? nullptr : all.front();
}

std::shared_ptr<ScrollStackRow> ScrollStack::lastRow() const {
    auto all = rows();
    return all.empty() ? nullptr : all.back();
}

std::optional<ScrollStack::FoundRow> ScrollStack::rowForView(const ui::UIView& view) const {
    auto all = rows();
    // The match is on the address of the row's own content view, so a view nested deeper inside it
    // is not found.
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i]->contentView().get() == &view) return FoundRow{i, all[i]};
    return std::nullopt;
}

std::optional<ScrollStack::FoundRow> ScrollStack::rowForController(
    const ui::UIViewController& controller) const {
    auto all = rows();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i]->controller().get() == &controller) return FoundRow{i, all[i]};
    return std::nullopt;
}

std::optional<std::size_t> ScrollStack::indexOfRow(const ScrollStackRow& row) const {
    auto all = rows();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].get() == &row) return i;
    return std::nullopt;
}

std::shared_ptr<ScrollStackRow> ScrollStack::rowBeforeRow(const ScrollStackRow& row) const {
    const auto& arranged = stackView_->arrangedSubviews();
    // Starts at 1 because the first view has nothing before it. The neighbour is taken from the
    // arranged views, not from rows(), so one that is not a ScrollStackRow gives null.
    for (std::size_t i = 1; i < arranged.size(); ++i)
        if (arranged[i].get() == &row) return std::dynamic_pointer_cast<ScrollStackRow>(arranged[i - 1]);
    return nullptr;
}

std::vector<std::shared_ptr<ScrollStackRow>> ScrollStack::safeRowsAtIndexes(
    const std::vector<std::size_t>& indexes) const {
    auto all = rows();
    std::vector<std::shared_ptr<ScrollStackRow>> found;
    // Keeps the requested order and repeats, dropping only indexes past the end: with three rows,
    // {2, 7, 0, 2} gives rows 2, 0 and 2.
    for (auto index : indexes)
        if (index < all.size()) found.push_back(all[index]);
    return found;
}

void ScrollStack::setRowInsets(std::size_t index, ui::UIEdgeInsets insets) {
    if (auto row = rowAt(index)) row->setRowInsets(insets);
}

void ScrollStack::setRowsInsets(const std::vector<std::size_t>& indexes, ui::UIEdgeInsets insets) {
    for (auto index : indexes) setRowInsets(index, insets);
}

void ScrollStack::setRowPadding(std::size_t index, ui::UIEdgeInsets padding) {
    if (auto row = rowAt(index)) row->setRowPadding(padding);
}

void ScrollStack::setRowPadding(const std::vector<std::size_t>& indexes, ui::UIEdgeInsets padding) {
    for (auto index : indexes) setRowPadding(index, padding);
}

bool ScrollStack::isRowHidden(std::size_t index) const {
    auto row = rowAt(index);
    return row && row->isHidden();
}

void ScrollStack::toggleAxis(bool animated, Completion completion) {
    const auto other = axis() == NSLayoutConstraintAxis::horizontal ? NSLayoutConstraintAxis::vertical
                                                                    : NSLayoutConstraintAxis::horizontal;
    if (!animated) {
        setAxis(other);
        if (completion) completion();
        return;
    }
    // The animation closure holds the stack weakly, so it does not keep it alive; the completion
    // is captured separately and does not depend on the stack still existing.
    auto weak = std::weak_ptr<ScrollStack>(std::static_pointer_cast<ScrollStack>(shared_from_this()));
    ui::UIView::animate(
        animationDuration,
        [weak, other] {
            if (auto self = weak.lock()) self->setAxis(other);
        },
        [completion = std::move(completion)](bool) {
            if (completion) completion();
        });
}

}  // namespace zova
