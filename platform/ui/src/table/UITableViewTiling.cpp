// The table's layout pass: which rows, headers and footers are on screen (and a little
// beyond), measuring self-sizing rows as they come into view, handing out and taking back
// cells, and floating plain headers.

#include <algorithm>
#include <set>

#include "TableGeometry.hpp"
#include "foundation/FatalError.hpp"
#include "ui/UITableView.hpp"

namespace ui {

namespace {

// Marks a pass in progress for as long as it lives, so work it causes does not start another.
class Reentry {
public:
    // Remembers the earlier value instead of assuming false, so a nested guard doesn't end the
    // outer pass when it is destroyed.
    explicit Reentry(bool& flag) : flag_(flag), previous_(flag) { flag_ = true; }
    ~Reentry() { flag_ = previous_; }
    Reentry(const Reentry&) = delete;
    Reentry& operator=(const Reentry&) = delete;

private:
    bool& flag_;
    bool previous_;
};

}  // namespace

void UITableView::layoutSubviews() {
    UIScrollView::layoutSubviews();
    tile();
}

// Brings the cells up to date before a query. During a pass it does nothing, so a delegate or data
// source asking from a callback gets the state reached so far.
void UITableView::ensureTiled() {
    if (tiling_) return;
    if (needsReload_ || needsLayout()) layoutIfNeeded();
}

void UITableView::visibleRange(CGFloat& minY, CGFloat& maxY, CGFloat overscan) const {
    const CGRect b = bounds();
    minY = b.minY() - overscan;
    maxY = b.maxY() + overscan;
}

// One full pass, whose order matters: load, settle row heights, recycle cells that left, fill rows
// that came in, place section views and publish the content size. Measuring comes first because a
// changed height alters which rows are in range.
void UITableView::tile() {
    if (tiling_) return;
    Reentry guard(tiling_);
    loadIfNeeded();
    // Wrapped text has a different height at another width, so heights measured at the old one no
    // longer hold.
    if (bounds().width() != loadedWidth_) markMeasuredRowsStale();
    placeTableHeaderFooter();

    CGFloat minY = 0, maxY = 0;
    visibleRange(minY, maxY, overscanDistance);
    // While the table scrolls by itself, the offset isn't shifted to make up for changed heights,
    // as the running movement sets it too.
    const bool moving = isDecelerating() || isAnimatingScroll();
    // Rows that turn out shorter than estimated let more rows into range, and those need measuring
    // as well. With rows estimated at 100 but really 50, twice as many fit, and the next round
    // measures the rest. The limit of 8 ends the loop even if heights keep changing.
    for (int pass = 0; pass < 8 && measureRowsIn(minY, maxY, !moving); ++pass)
        visibleRange(minY, maxY, overscanDistance);

    const auto rows = geometry_->rowsIntersecting(minY, maxY);
    const std::set<foundation::IndexPath> wanted(rows.begin(), rows.end());
    // Recycling comes before new cells are requested, so cells that just left are already in the
    // reuse queue when the data source looks for one.
    for (auto it = visible_.begin(); it != visible_.end();) {
        if (wanted.contains(it->first)) {
            ++it;
            continue;
        }
        // Cell and index path are copied first, since erasing the entry destroys them and the cell
        // may have no other owner.
        const auto cell = it->second;
        const auto indexPath = it->first;
        it = visible_.erase(it);
        recycle(cell, indexPath, true);
    }
    for (const auto& indexPath : rows) {
        auto found = visible_.find(indexPath);
        // measureRowsIn may already have stored a cell for this row; using it avoids asking the
        // data source twice.
        if (found == visible_.end()) found = visible_.emplace(indexPath, makeCell(indexPath)).first;
        const auto shown = found->second;
        // A cell that isn't yet a child of the table is new to the screen. It is configured before
        // the delegate sees it, so changes made in willDisplayCell come last.
        if (shown->superview().get() != this) {
            UIView::performWithoutAnimation([&] { configureCell(*shown, indexPath); });
            if (const auto d = tableDelegate()) d->willDisplayCell(*this, *shown, indexPath);
            // The delegate may have reloaded or scrolled the table; the cell shows only if it
            // still belongs to this row.
            const auto still = visible_.find(indexPath);
            if (still == visible_.end() || still->second != shown) continue;
            // Inserted at the very back, so new rows slide in beneath headers and footers.
            UIView::performWithoutAnimation([&] { insertSubview(shown, 0); });
        } else {
            configureCell(*shown, indexPath);
        }
    }
    layoutSectionViews(minY, maxY);
    setContentSize({bounds().width(), geometry_->contentHeight()});
}

// Replaces estimates with real heights for rows in the range. The result says whether a height
// changed, not whether something was measured, so a range of correct estimates ends the caller's
// loop.
bool UITableView::measureRowsIn(CGFloat minY, CGFloat maxY, bool keepContentStill) {
    bool changed = false;
    for (const auto& indexPath : geometry_->rowsIntersecting(minY, maxY)) {
        auto& metrics = geometry_->sections[std::size_t(indexPath.section)];
        if (!metrics.estimated[std::size_t(indexPath.item)]) continue;
        auto found = visible_.find(indexPath);
        // The cell made for measuring stays in visible_ without a superview; tile later shows or
        // recycles it.
        if (found == visible_.end()) found = visible_.emplace(indexPath, makeCell(indexPath)).first;
        const auto measured = found->second;
        // Configuring comes before measuring, because the separator and accessory settings are
        // part of the fitted height.
        UIView::performWithoutAnimation([&] { configureCell(*measured, indexPath); });
        const CGFloat height = measured->fittingHeight(contentWidth());
        // Cleared even if the estimate was right, so the row isn't measured again until something
        // marks it stale.
        metrics.estimated[std::size_t(indexPath.item)] = 0;
        const table::Span before = geometry_->row(indexPath);
        if (height == before.height) continue;
        geometry_->setRowHeight(indexPath, height);
        changed = true;
        // A row above the visible top that grows or shrinks would push what is on screen;
        // the offset follows it so the visible rows stay where they are.
        if (keepContentStill && before.y < contentOffset().y) {
            setContentSize({bounds().width(), geometry_->contentHeight()});
            CGRect b = bounds();
            // A scroll view's bounds origin is its offset. If a row at y 100 grows from 44 to 60
            // while the offset is 500, the offset becomes 516 and the rows on screen don't appear
            // to move.
            b.origin.y += height - before.height;
            setBounds(b);
        }
    }
    return changed;
}

std::shared_ptr<UITableViewCell> UITableView::makeCell(const foundation::IndexPath& indexPath) {
    const auto source = dataSource();
    // A missing data source or a null cell stops the program here, so the callers can use the
    // result unchecked.
    foundation::precondition(source != nullptr, "UITableView: rows without a data source");
    auto cell = source->cellForRowAt(*this, indexPath);
    if (!cell) foundation::fatalError("UITableView: the data source returned no cell for a row");
    // A cell still attached elsewhere is detached. One already in this table is left alone, and
    // tile then treats it as shown.
    if (cell->superview() && cell->superview().get() != this) cell->removeFromSuperview();
    return cell;
}

// Runs for every row in range on every pass, so properties are compared before they are set. A
// reused cell may carry traces of its earlier row, which is why each setting is also undone here
// when it doesn't apply.
void UITableView::configureCell(UITableViewCell& cell, const foundation::IndexPath& indexPath) {
    const auto& metrics = geometry_->sections[std::size_t(indexPath.section)];
    const bool last = std::size_t(indexPath.item) + 1 == metrics.rows.size();
    // Grouped styles draw no line under a section's last row, whereas the plain style keeps it.
    const bool showsSeparator =
        separatorStyle_ != UITableViewCellSeparatorStyle::none && !(style_ != Style::plain && last);
    cell.applyTableAppearance(style_, showsSeparator, separatorInset_, effectiveSeparatorColor(),
                              separatorHeight());
    if (cell.alpha() != 1) cell.setAlpha(1);
    if (cell.isHidden()) cell.setHidden(false);
    cell.setFrame(rowFrame(indexPath));
    const bool selected = selected_.contains(indexPath);
    if (cell.isSelected() != selected) cell.setSelected(selected, false);
    if (style_ == Style::insetGrouped) {
        // Only the outer corners of a section are rounded: the top two on the first row, the
        // bottom two on the last, all four if the section has a single row. A middle row gets none
        // and its radius returns to 0.
        CACornerMask corners = CACornerMask::none;
        if (indexPath.item == 0)
            corners = corners | CACornerMask::layerMinXMinYCorner | CACornerMask::layerMaxXMinYCorner;
        if (last) corners = corners | CACornerMask::layerMinXMaxYCorner | CACornerMask::layerMaxXMaxYCorner;
        cell.layer()->setMaskedCorners(corners);
        cell.layer()->setCornerRadius(corners == CACornerMask::none ? 0 : insetGroupedCornerRadius);
        cell.setClipsToBounds(true);
    }
}

void UITableView::recycle(const std::shared_ptr<UITableViewCell>& cell,
                          const foundation::IndexPath& indexPath, bool tellDelegate) {
    // A cell that was only measured never had willDisplayCell, so it gets no didEndDisplayingCell
    // either.
    const bool shown = cell->superview().get() == this;
    if (shown && tellDelegate) {
        if (const auto d = tableDelegate()) d->didEndDisplayingCell(*this, *cell, indexPath);
    }
    // If the finger's row loses its cell, the touch loses its highlight, and touchesEnded then
    // selects nothing.
    if (touchedRow_ == indexPath) touchHighlighted_ = false;
    cell->removeFromSuperview();
    if (cell->isHighlighted()) cell->setHighlighted(false, false);
    // A cell without an identifier isn't queued; the table lets go of it.
    if (const auto& identifier = cell->reuseIdentifier()) reusableCells_[*identifier].push_back(cell);
}

void UITableView::layoutSectionViews(CGFloat minY, CGFloat maxY) {
    const auto inRange = geometry_->sectionsIntersecting(minY, maxY);
    const std::set<std::ptrdiff_t> wanted(inRange.begin(), inRange.end());
    const auto d = tableDelegate();
    for (std::size_t index = 0; index < sectionViews_.size(); ++index) {
        const auto section = std::ptrdiff_t(index);
        auto& views = sectionViews_[index];
        // Compares what should show with what does. Entering and leaving tell the delegate and
        // change the hierarchy; staying only updates the frame, which moves on each pass for a
        // floating header. A view of height 0 counts as not shown.
        const auto place = [&](const std::shared_ptr<UIView>& view, bool& shown, bool header) {
            if (!view) return;
            const CGRect frame = header ? headerFrame(section) : footerFrame(section);
            const bool show = wanted.contains(section) && frame.height() > 0;
            if (show && !shown) {
                shown = true;
                // The frame is set without animation before the view is added, so it doesn't slide
                // in from an old place.
                UIView::performWithoutAnimation([&] { view->setFrame(frame); });
                if (d) {
                    if (header)
                        d->willDisplayHeaderView(*this, *view, section);
                    else
                        d->willDisplayFooterView(*this, *view, section);
                }
                UIView::performWithoutAnimation([&] { addSubview(view); });
            } else if (!show && shown) {
                shown = false;
                if (d) {
                    if (header)
                        d->didEndDisplayingHeaderView(*this, *view, section);
                    else
                        d->didEndDisplayingFooterView(*this, *view, section);
                }
                view->removeFromSuperview();
            } else if (show) {
                view->setFrame(frame);
            }
        };
        place(views.footer, views.footerShown, false);
        place(views.header, views.headerShown, true);
    }
    // Headers and footers stay above the rows, floating headers above everything.
    for (const auto& views : sectionViews_)
        if (views.footer && views.footerShown) bringSubviewToFront(views.footer);
    for (const auto& views : sectionViews_)
        if (views.header && views.headerShown) bringSubviewToFront(views.header);
}

// Height comes from the view's own frame and width from the table. A changed height is passed on
// first, because the rows' positions and tableFooterTop depend on it.
void UITableView::placeTableHeaderFooter() {
    const CGFloat width = bounds().width();
    if (tableHeaderView_) {
        const CGFloat height = tableHeaderView_->frame().height();
        if (height != geometry_->tableHeaderHeight) updateTableHeaderFooterHeights();
        tableHeaderView_->setFrame({0, 0, width, height});
    }
    if (tableFooterView_) {
        const CGFloat height = tableFooterView_->frame().height();
        if (height != geometry_->tableFooterHeight) updateTableHeaderFooterHeights();
        tableFooterView_->setFrame({0, geometry_->tableFooterTop(), width, height});
    }
}

// MARK: The cells on screen

std::shared_ptr<UITableViewCell> UITableView::cellForRow(const foundation::IndexPath& indexPath) {
    ensureTiled();
    const auto found = visible_.find(indexPath);
    // A cell that exists only for measuring isn't on screen, so it is reported as missing.
    if (found == visible_.end() || found->second->superview().get() != this) return nullptr;
    return found->second;
}

std::vector<std::shared_ptr<UITableViewCell>> UITableView::visibleCells() {
    ensureTiled();
    std::vector<std::shared_ptr<UITableViewCell>> cells;
    const CGRect b = bounds();
    for (const auto& [indexPath, cell] : visible_) {
        if (cell->superview().get() != this) continue;
        const CGRect frame = cell->frame();
        // visible_ also holds rows in the overscan area, so they are filtered against the real
        // bounds. Touching an edge isn't enough: with bounds from 100 to 500, a row starting at
        // 500 is left out.
        if (frame.maxY() > b.minY() && frame.minY() < b.maxY()) cells.push_back(cell);
    }
    return cells;
}

std::vector<foundation::IndexPath> UITableView::indexPathsForVisibleRows() {
    ensureTiled();
    std::vector<foundation::IndexPath> paths;
    const CGRect b = bounds();
    for (const auto& [indexPath, cell] : visible_) {
        if (cell->superview().get() != this) continue;
        const CGRect frame = cell->frame();
        if (frame.maxY() > b.minY() && frame.minY() < b.maxY()) paths.push_back(indexPath);
    }
    return paths;
}

std::shared_ptr<UIView> UITableView::headerView(std::ptrdiff_t section) {
    ensureTiled();
    if (section < 0 || std::size_t(section) >= sectionViews_.size()) return nullptr;
    // The view is returned even if it is scrolled out of sight, and null if the section has none.
    return sectionViews_[std::size_t(section)].header;
}

std::shared_ptr<UIView> UITableView::footerView(std::ptrdiff_t section) {
    ensureTiled();
    if (section < 0 || std::size_t(section) >= sectionViews_.size()) return nullptr;
    return sectionViews_[std::size_t(section)].footer;
}

// MARK: Scrolling

void UITableView::scrollToRow(const foundation::IndexPath& indexPath, ScrollPosition position,
                              bool animated) {
    loadIfNeeded();
    if (!geometry_->contains(indexPath)) {
        foundation::fatalError("UITableView: attempt to scroll to a row that does not exist (section " +
                               std::to_string(indexPath.section) + ", row " + std::to_string(indexPath.item) +
                               ")");
    }
    const UIEdgeInsets inset = adjustedContentInset();
    const CGFloat visible = std::max<CGFloat>(0, bounds().height() - inset.top - inset.bottom);
    // A closure, because the answer must be worked out again whenever measuring moves rows. With
    // no insets, a visible height of 400 and a row at y 1000 that is 50 high, middle gives 825 and
    // bottom 650. Under a plain header of 30, top gives 970.
    const auto target = [&] {
        const table::Span row = geometry_->row(indexPath);
        // Plain headers float over the rows, so a row aligned to the top must stop below its
        // header.
        const CGFloat floating = style_ == Style::plain ? geometry_->header(indexPath.section).height : 0;
        const CGFloat current = contentOffset().y;
        switch (position) {
            case ScrollPosition::top:
                return row.y - floating - inset.top;
            case ScrollPosition::middle:
                return row.y + row.height / 2 - visible / 2 - inset.top;
            case ScrollPosition::bottom:
                return row.maxY() - visible - inset.top;
            case ScrollPosition::none:
                break;
        }
        // For position none the table scrolls just far enough: down to a row hidden above, up to
        // one hidden below, and not at all if the row is fully visible.
        if (row.y - floating < current + inset.top) return row.y - floating - inset.top;
        if (row.maxY() > current + inset.top + visible) return row.maxY() - visible - inset.top;
        return current;
    };
    // Self-sizing rows around the target are measured first, so it lands where they end up.
    CGFloat y = target();
    for (int pass = 0; pass < 4; ++pass) {
        // Passing false leaves the current offset alone, since the new one is being computed here.
        if (!measureRowsIn(y - overscanDistance, y + bounds().height() + overscanDistance, false)) break;
        y = target();
    }
    // The highest offset depends on the content size, so the measured heights have to be published
    // before clamping.
    setContentSize({bounds().width(), geometry_->contentHeight()});
    const CGPoint lowest = minimumContentOffset();
    const CGPoint highest = maximumContentOffset();
    // Content shorter than the screen can put the highest offset below the lowest, and std::clamp
    // needs its bounds in order, hence the inner max.
    y = std::clamp(y, lowest.y, std::max(lowest.y, highest.y));
    setContentOffset({contentOffset().x, y}, animated);
    // Even if the offset stays the same, cells made while measuring wait in visible_ for a pass to
    // show or recycle them.
    setNeedsLayout();
}

}  // namespace ui
