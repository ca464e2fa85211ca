/*
 * Holds a table view's settings, reuse pools, loading, height calculation and geometry queries.
 * Changes that affect content only set needsReload_, and the queries run the pending load through
 * loadIfNeeded. loadAll gives up the old views, asks the data source and delegate for counts,
 * views and heights section by section, and ends in geometry_->recompute(), so the positions the
 * queries read match the new heights. geometry_->sections and sectionViews_ are parallel arrays
 * with one entry per section and must be resized together. A negative height setting stands for
 * automatic.
 */
#include "ui/UITableView.hpp"

#include <algorithm>
#include <cmath>

#include "TableGeometry.hpp"
#include "TableUpdatePlan.hpp"
#include "foundation/FatalError.hpp"
#include "ui/UILabel.hpp"

namespace ui {

namespace {

UIColor groupedBackgroundColor() { return UIColor::dynamic(UIColor::rgb(0xF2F2F7), UIColor::black()); }
constexpr CGFloat plainHeaderFontSize = 15;
constexpr CGFloat groupedTitleFontSize = 13;

}  // namespace

// The geometry is created in the initializer list because the other methods use geometry_ without
// a null check.
UITableView::UITableView(const CGRect& frame, Style style)
    : UIScrollView(frame), style_(style), geometry_(std::make_unique<table::TableGeometry>()) {
    UIScrollView::setBackgroundColor(style == Style::plain ? UIColor::systemBackground()
                                                           : groupedBackgroundColor());
    alwaysBounceVertical = true;
    showsHorizontalScrollIndicator = false;
}

// Defined here, where TableGeometry.hpp makes the type complete, which unique_ptr needs in order
// to delete it.
UITableView::~UITableView() = default;

// MARK: Data source and delegate

void UITableView::setDataSource(const std::weak_ptr<UITableViewDataSource>& dataSource) {
    // Held weakly, so the table does not keep its data source alive. Without one, loadAll builds a
    // table of zero sections.
    dataSource_ = dataSource;
    reloadData();
}

// The table shares the scroll view's `delegate` slot and casts it back on each call. A delegate
// that is gone or is no UITableViewDelegate gives nullptr, and the table's own settings then
// apply.
std::shared_ptr<UITableViewDelegate> UITableView::tableDelegate() const {
    return std::dynamic_pointer_cast<UITableViewDelegate>(delegate.lock());
}

void UITableView::setDelegate(const std::weak_ptr<UITableViewDelegate>& newDelegate) {
    // An expired pointer locks to null and so clears the delegate.
    delegate = newDelegate.lock();
    reloadData();
}

// MARK: Settings

void UITableView::setRowHeight(CGFloat height) {
    // Zero or more is the height itself; a negative value makes rows size themselves.
    // resolveRowHeights reads this setting only when there is no table delegate.
    if (height == rowHeight_) return;
    rowHeight_ = height;
    reloadData();
}

void UITableView::setEstimatedRowHeight(CGFloat height) {
    // Used for automatic rows: a positive value is the estimate, a negative one selects
    // defaultRowHeight, and 0 turns estimates off, so that loading measures each such row.
    if (height == estimatedRowHeight_) return;
    estimatedRowHeight_ = height;
    reloadData();
}

void UITableView::setSectionHeaderHeight(CGFloat height) {
    if (height == sectionHeaderHeight_) return;
    sectionHeaderHeight_ = height;
    reloadData();
}

void UITableView::setSectionFooterHeight(CGFloat height) {
    if (height == sectionFooterHeight_) return;
    sectionFooterHeight_ = height;
    reloadData();
}

void UITableView::setSectionHeaderTopPadding(CGFloat padding) {
    if (padding == sectionHeaderTopPadding_) return;
    sectionHeaderTopPadding_ = padding;
    reloadData();
}

void UITableView::setSeparatorStyle(UITableViewCellSeparatorStyle style) {
    if (style == separatorStyle_) return;
    separatorStyle_ = style;
    reloadData();
}

void UITableView::setSeparatorInset(UIEdgeInsets inset) {
    // The inset and the color have no part in the heights, so a new layout is enough and the
    // loaded rows are kept.
    if (inset == separatorInset_) return;
    separatorInset_ = inset;
    setNeedsLayout();
}

void UITableView::setSeparatorColor(std::optional<UIColor> color) {
    if (color == separatorColor_) return;
    separatorColor_ = std::move(color);
    setNeedsLayout();
}

UIColor UITableView::effectiveSeparatorColor() const {
    return separatorColor_.value_or(UIColor::separator());
}

// One device pixel in points: a display scale of 3 gives a third of a point. A scale that is not
// positive falls back to 1 and avoids dividing by zero.
CGFloat UITableView::separatorHeight() const {
    if (separatorStyle_ == UITableViewCellSeparatorStyle::none) return 0;
    const CGFloat scale = traitCollection().displayScale;
    return scale > 0 ? 1 / scale : 1;
}

void UITableView::setTableHeaderView(std::shared_ptr<UIView> view) {
    // Setting the same view again returns early, so it does not pick up a changed frame height.
    if (view == tableHeaderView_) return;
    if (tableHeaderView_) tableHeaderView_->removeFromSuperview();
    tableHeaderView_ = std::move(view);
    if (tableHeaderView_) addSubview(tableHeaderView_);
    // The height is taken from the view's frame as it stands now, so size the view before setting
    // it.
    updateTableHeaderFooterHeights();
    setNeedsLayout();
}

void UITableView::setTableFooterView(std::shared_ptr<UIView> view) {
    if (view == tableFooterView_) return;
    if (tableFooterView_) tableFooterView_->removeFromSuperview();
    tableFooterView_ = std::move(view);
    if (tableFooterView_) addSubview(tableFooterView_);
    updateTableHeaderFooterHeights();
    setNeedsLayout();
}

// Also the last step of loadAll, whose section and row changes rely on the recompute here. A
// missing view or a negative height counts as 0.
void UITableView::updateTableHeaderFooterHeights() {
    geometry_->tableHeaderHeight =
        tableHeaderView_ ? std::max<CGFloat>(0, tableHeaderView_->frame().height()) : 0;
    geometry_->tableFooterHeight =
        tableFooterView_ ? std::max<CGFloat>(0, tableFooterView_->frame().height()) : 0;
    geometry_->recompute();
}

void UITableView::setAllowsSelection(bool allows) {
    if (allows == allowsSelection_) return;
    allowsSelection_ = allows;
    // Turning selection off also drops the rows already selected.
    if (!allows) deselectAll(false, false);
}

void UITableView::setAllowsMultipleSelection(bool allows) {
    if (allows == allowsMultipleSelection_) return;
    allowsMultipleSelection_ = allows;
    // Clears the whole selection, even when just one row is selected. Turning the setting on
    // leaves the selection alone.
    if (!allows) deselectAll(false, false);
}

// MARK: Registration and reuse

void UITableView::registerCell(const std::string& reuseIdentifier, CellFactory factory) {
    // Registering an identifier again replaces the factory, but cells already pooled under it are
    // still handed out first.
    cellFactories_[reuseIdentifier] = std::move(factory);
}

void UITableView::registerHeaderFooter(const std::string& reuseIdentifier, HeaderFooterFactory factory) {
    headerFooterFactories_[reuseIdentifier] = std::move(factory);
}

// Takes the most recently pooled cell, or has the factory make one. prepareForReuse runs just for
// pooled cells. An identifier without a usable factory gives nullptr, which callers must check.
std::shared_ptr<UITableViewCell> UITableView::dequeueReusableCell(const std::string& reuseIdentifier) {
    auto& pool = reusableCells_[reuseIdentifier];
    if (!pool.empty()) {
        auto cell = std::move(pool.back());
        pool.pop_back();
        cell->prepareForReuse();
        return cell;
    }
    const auto factory = cellFactories_.find(reuseIdentifier);
    if (factory == cellFactories_.end() || !factory->second) return nullptr;
    return factory->second(reuseIdentifier);
}

// The index path is not used; this overload differs in treating a missing cell as a fatal error
// instead of returning nullptr.
std::shared_ptr<UITableViewCell> UITableView::dequeueReusableCell(const std::string& reuseIdentifier,
                                                                  const foundation::IndexPath&) {
    auto cell = dequeueReusableCell(reuseIdentifier);
    if (!cell) {
        foundation::fatalError("unable to dequeue a cell with identifier " + reuseIdentifier +
                               " - must register a nib or a class for the identifier");
    }
    return cell;
}

std::shared_ptr<UITableViewHeaderFooterView> UITableView::dequeueReusableHeaderFooterView(
    const std::string& reuseIdentifier) {
    auto& pool = reusableHeaderFooters_[reuseIdentifier];
    if (!pool.empty()) {
        auto view = std::move(pool.back());
        pool.pop_back();
        view->prepareForReuse();
        return view;
    }
    const auto factory = headerFooterFactories_.find(reuseIdentifier);
    if (factory == headerFooterFactories_.end() || !factory->second) return nullptr;
    return factory->second(reuseIdentifier);
}

// MARK: Loading

void UITableView::reloadData() {
    // Loads nothing yet, so several settings changed in a row cost a single load. Until then the
    // old geometry stays in place, which is why the queries call loadIfNeeded first.
    needsReload_ = true;
    setNeedsLayout();
}

void UITableView::loadIfNeeded() {
    if (needsReload_) loadAll();
}

void UITableView::loadAll() {
    // Cleared before anything else, because the data source and delegate are called during the
    // load. If one of them queries the table, loadIfNeeded must not start a second load inside
    // this one.
    needsReload_ = false;
    for (const auto& [indexPath, cell] : visible_) recycle(cell, indexPath, true);
    visible_.clear();
    for (std::size_t section = 0; section < sectionViews_.size(); ++section) {
        auto& views = sectionViews_[section];
        // Takes a header or footer out of the table. The delegate hears about it only if the view
        // was shown, and gets the old section number. Views with a reuse identifier go to the
        // pool; others are just released.
        const auto drop = [&](std::shared_ptr<UIView>& view, bool shown, bool header) {
            if (!view) return;
            if (shown) {
                if (const auto d = tableDelegate()) {
                    if (header)
                        d->didEndDisplayingHeaderView(*this, *view, std::ptrdiff_t(section));
                    else
                        d->didEndDisplayingFooterView(*this, *view, std::ptrdiff_t(section));
                }
            }
            view->removeFromSuperview();
            if (const auto reusable = std::dynamic_pointer_cast<UITableViewHeaderFooterView>(view);
                reusable && reusable->reuseIdentifier())
                reusableHeaderFooters_[*reusable->reuseIdentifier()].push_back(reusable);
            view.reset();
        };
        drop(views.header, views.headerShown, true);
        drop(views.footer, views.footerShown, false);
    }
    // Selection and touch state refer to old index paths, which may mean other rows after the
    // load.
    selected_.clear();
    touchedRow_.reset();
    touchHighlighted_ = false;
    // Records the width that the heights below are worked out for; markMeasuredRowsStale updates
    // it as well.
    loadedWidth_ = bounds().width();

    const auto source = dataSource();
    // Negative counts from the data source are treated as 0, since they would become huge sizes
    // when cast to size_t.
    const std::ptrdiff_t sections = source ? std::max<std::ptrdiff_t>(0, source->numberOfSections(*this)) : 0;
    geometry_->sections.assign(std::size_t(sections), {});
    sectionViews_.assign(std::size_t(sections), {});
    for (std::ptrdiff_t section = 0; section < sections; ++section) {
        const std::ptrdiff_t rows =
            std::max<std::ptrdiff_t>(0, source->numberOfRowsInSection(*this, section));
        // The rows must exist before resolveRowHeights, which takes their number from this vector.
        geometry_->sections[std::size_t(section)].rows.assign(std::size_t(rows), 0);
        resolveSectionViews(section);
        // All entries are empty, so a full load carries no earlier heights over.
        resolveRowHeights(section, std::vector<std::optional<CGFloat>>(std::size_t(rows)));
    }
    updateTableHeaderFooterHeights();
}

// Sets the height of each row in a section, in this order: a fixed height, a carried one, an
// estimate, a measurement. `carried` may hold heights already known, by row; it may be shorter
// than the section. Positions are not updated here, so a recompute must follow.
void UITableView::resolveRowHeights(std::ptrdiff_t section,
                                    const std::vector<std::optional<CGFloat>>& carried) {
    auto& metrics = geometry_->sections[std::size_t(section)];
    const auto d = tableDelegate();
    const std::size_t rows = metrics.rows.size();
    metrics.estimated.assign(rows, 0);
    metrics.automatic.assign(rows, 0);
    for (std::size_t row = 0; row < rows; ++row) {
        const foundation::IndexPath indexPath(std::ptrdiff_t(row), section);
        const CGFloat height = d ? d->heightForRowAt(*this, indexPath) : rowHeight_;
        if (height >= 0) {
            metrics.rows[row] = height;
            continue;
        }
        // Remembers that the height comes from the cell's content, so that markMeasuredRowsStale
        // can tell it from a fixed one.
        metrics.automatic[row] = 1;
        if (row < carried.size() && carried[row]) {
            // A carried height counts as final: `estimated` stays 0.
            metrics.rows[row] = *carried[row];
            continue;
        }
        const CGFloat estimate = d ? d->estimatedHeightForRowAt(*this, indexPath) : estimatedRowHeight_;
        if (estimate == 0) {
            // No estimates: the row is measured now.
            metrics.rows[row] = measureRow(indexPath);
        } else {
            metrics.rows[row] = estimate > 0 ? estimate : defaultRowHeight;
            metrics.estimated[row] = 1;
        }
    }
}

// Builds and configures a real cell just to read its height, which makes loading without estimates
// costly for long tables. The cell is not entered in visible_ and goes straight to recycle.
CGFloat UITableView::measureRow(const foundation::IndexPath& indexPath) {
    const auto cell = makeCell(indexPath);
    configureCell(*cell, indexPath);
    const CGFloat height = cell->fittingHeight(contentWidth());
    recycle(cell, indexPath, false);
    return height;
}

void UITableView::resolveSectionViews(std::ptrdiff_t section) {
    const auto d = tableDelegate();
    const auto source = dataSource();
    auto& views = sectionViews_[std::size_t(section)];
    // A view from the delegate wins; the data source's title is asked for only when there is none.
    views.header = d ? d->viewForHeaderInSection(*this, section) : nullptr;
    if (!views.header && source) {
        if (const auto title = source->titleForHeaderInSection(*this, section)) {
            views.header = makeTitleView(*title, true);
            // The title flags are only ever set to true here, so the entry must be fresh, as it is
            // after loadAll's assign.
            views.headerIsTitle = true;
        }
    }
    views.footer = d ? d->viewForFooterInSection(*this, section) : nullptr;
    if (!views.footer && source) {
        if (const auto title = source->titleForFooterInSection(*this, section)) {
            views.footer = makeTitleView(*title, false);
            views.footerIsTitle = true;
        }
    }
    resolveSectionHeights(section);
}

// A height of zero or more is used as it is; a negative one means automatic. An automatic title
// header gets a fixed height for its style, while a title footer is fitted like any other view.
// Without a view, plain tables leave no space and grouped ones leave groupedSectionSpacing.
void UITableView::resolveSectionHeights(std::ptrdiff_t section) {
    const auto d = tableDelegate();
    auto& views = sectionViews_[std::size_t(section)];
    auto& metrics = geometry_->sections[std::size_t(section)];
    const CGFloat width = contentWidth();

    const CGFloat header = d ? d->heightForHeaderInSection(*this, section) : sectionHeaderHeight_;
    // Kept for markMeasuredRowsStale, which fits just these views again.
    views.headerFitted = header < 0 && views.header && !views.headerIsTitle;
    if (header >= 0)
        metrics.header = header;
    else if (views.headerFitted)
        metrics.header = fittedHeight(*views.header, width);
    else if (views.headerIsTitle)
        metrics.header = style_ == Style::plain ? plainTitleHeaderHeight : groupedTitleHeaderHeight;
    else
        metrics.header = style_ == Style::plain ? 0 : groupedSectionSpacing;

    const CGFloat footer = d ? d->heightForFooterInSection(*this, section) : sectionFooterHeight_;
    views.footerFitted = footer < 0 && views.footer;
    if (footer >= 0)
        metrics.footer = footer;
    else if (views.footerFitted)
        metrics.footer = fittedHeight(*views.footer, width);
    else
        metrics.footer = style_ == Style::plain ? 0 : groupedSectionSpacing;

    // Must follow the header height, because a header of height 0 gets no padding.
    metrics.topPadding = headerTopPadding(metrics.header);
}

CGFloat UITableView::headerTopPadding(CGFloat headerHeight) const {
    if (headerHeight <= 0) return 0;
    // Zero is a valid setting and removes the padding; a negative one selects the style's default.
    if (sectionHeaderTopPadding_ >= 0) return sectionHeaderTopPadding_;
    return style_ == Style::plain ? plainSectionHeaderTopPadding : 0;
}

// May change the view's frame: a view with constraints is set to the given width and laid out
// first, so that its height suits that width. The result is rounded up, so 43.2 becomes 44. A view
// without constraints keeps its own frame height.
CGFloat UITableView::fittedHeight(UIView& view, CGFloat width) const {
    if (auto* headerFooter = dynamic_cast<UITableViewHeaderFooterView*>(&view))
        return headerFooter->fittingHeight(width);
    if (!view.constraints().empty()) {
        const CGRect frame = view.frame();
        if (frame.width() != width) view.setFrame({frame.minX(), frame.minY(), width, frame.height()});
        view.layoutIfNeeded();
        return std::ceil(view.systemLayoutSizeFitting({width, 0}, layoutPriority::required,
                                                      layoutPriority::fittingSizeLevel)
                             .height);
    }
    return std::max<CGFloat>(0, view.frame().height());
}

std::shared_ptr<UIView> UITableView::makeTitleView(const std::string& title, bool header) const {
    auto view = UITableViewHeaderFooterView::make();
    const auto& label = view->textLabel();
    label->setText(title);
    // A plain header floats over its rows, as headerFrame shows, so it gets a background of its
    // own. Plain footers share the grouped look.
    if (header && style_ == Style::plain) {
        label->setFont(UIFont::systemFont(plainHeaderFontSize, UIFontWeight::semibold));
        view->setBackgroundColor(UIColor::secondarySystemBackground());
    } else {
        label->setFont(UIFont::systemFont(groupedTitleFontSize));
        label->setTextColor(UIColor::secondaryLabel());
    }
    return view;
}

// Turns the heights of automatic rows back into estimates without measuring them. Their last
// values stay in use until then, and rows with fixed heights are left alone. Fitted headers and
// footers are measured again at once.
void UITableView::markMeasuredRowsStale() {
    loadedWidth_ = bounds().width();
    for (std::size_t section = 0; section < geometry_->sections.size(); ++section) {
        auto& metrics = geometry_->sections[section];
        for (std::size_t row = 0; row < metrics.rows.size(); ++row)
            if (metrics.automatic[row]) metrics.estimated[row] = 1;
        auto& views = sectionViews_[section];
        if (views.headerFitted) metrics.header = fittedHeight(*views.header, contentWidth());
        if (views.footerFitted) metrics.footer = fittedHeight(*views.footer, contentWidth());
        metrics.topPadding = headerTopPadding(metrics.header);
    }
    geometry_->recompute();
}

// MARK: Queries

std::ptrdiff_t UITableView::numberOfSections() {
    loadIfNeeded();
    return geometry_->numberOfSections();
}

std::ptrdiff_t UITableView::numberOfRows(std::ptrdiff_t section) {
    loadIfNeeded();
    return geometry_->numberOfRows(section);
}

CGFloat UITableView::contentX() const { return style_ == Style::insetGrouped ? insetGroupedMargin : 0; }

// The margin comes off both sides; a table narrower than two margins gets width 0, not a negative
// one.
CGFloat UITableView::contentWidth() const { return std::max<CGFloat>(0, bounds().width() - 2 * contentX()); }

// Neither loads nor checks the index path; rectForRow does both before calling it.
CGRect UITableView::rowFrame(const foundation::IndexPath& indexPath) const {
    const table::Span span = geometry_->row(indexPath);
    return {contentX(), span.y, contentWidth(), span.height};
}

CGRect UITableView::headerFrame(std::ptrdiff_t section) const {
    const table::Span span = geometry_->header(section);
    CGFloat y = span.y;
    if (style_ == Style::plain && span.height > 0) {
        // Plain headers float at the top while their section scrolls under them, until the
        // section's end pushes them away.
        const CGFloat top = contentOffset().y + adjustedContentInset().top;
        const table::Span whole = geometry_->section(section);
        // Take a header 30 high resting at 100 in a section that ends at 500. With the visible top
        // at 50 it stays at 100, at 200 it floats at 200, and at 480 the section's end holds it at
        // 470.
        y = std::min(std::max(y, top), whole.maxY() - span.height);
        // Keeps the header from rising above its resting place.
        y = std::max(y, span.y);
    }
    return {contentX(), y, contentWidth(), span.height};
}

CGRect UITableView::footerFrame(std::ptrdiff_t section) const {
    const table::Span span = geometry_->footer(section);
    return {contentX(), span.y, contentWidth(), span.height};
}

CGRect UITableView::rectForSection(std::ptrdiff_t section) {
    loadIfNeeded();
    const table::Span span = geometry_->section(section);
    return {contentX(), span.y, contentWidth(), span.height};
}

CGRect UITableView::rectForRow(const foundation::IndexPath& indexPath) {
    loadIfNeeded();
    // A row that does not exist gives an empty rectangle.
    if (!geometry_->contains(indexPath)) return {};
    return rowFrame(indexPath);
}

CGRect UITableView::rectForHeaderInSection(std::ptrdiff_t section) {
    loadIfNeeded();
    // Reports the header's resting place, whatever the scroll position, whereas headerFrame gives
    // the floating one.
    const table::Span span = geometry_->header(section);
    return {contentX(), span.y, contentWidth(), span.height};
}

CGRect UITableView::rectForFooterInSection(std::ptrdiff_t section) {
    loadIfNeeded();
    return footerFrame(section);
}

std::optional<foundation::IndexPath> UITableView::indexPathForRow(CGPoint point) {
    loadIfNeeded();
    // Points in the side margins of an inset grouped table hit no row. The left edge belongs to
    // the row, the right edge does not.
    if (point.x < contentX() || point.x >= contentX() + contentWidth()) return std::nullopt;
    return geometry_->rowAt(point.y);
}

std::optional<foundation::IndexPath> UITableView::indexPathForCell(const UITableViewCell& cell) const {
    // Compares by identity and searches only the cells in visible_, so a pooled cell gives
    // nullopt.
    for (const auto& [indexPath, shown] : visible_)
        if (shown.get() == &cell) return indexPath;
    return std::nullopt;
}

std::vector<foundation::IndexPath> UITableView::indexPathsForRows(const CGRect& rect) {
    loadIfNeeded();
    // Only the vertical extent counts; a rectangle beside the rows still finds them.
    return geometry_->rowsIntersecting(rect.minY(), rect.maxY());
}

}  // namespace ui
