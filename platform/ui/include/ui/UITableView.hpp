#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/IndexPath.hpp"
#include "ui/UIColor.hpp"
#include "ui/UIEdgeInsets.hpp"
#include "ui/UIScrollView.hpp"
#include "ui/UITableViewCell.hpp"
#include "ui/UITableViewCellSeparatorStyle.hpp"
#include "ui/UITableViewDataSource.hpp"
#include "ui/UITableViewDelegate.hpp"
#include "ui/UITableViewHeaderFooterView.hpp"
#include "ui/UITableViewRowAnimation.hpp"
#include "ui/UITableViewScrollPosition.hpp"
#include "ui/UITableViewStyle.hpp"

namespace ui {

namespace table {
class TableGeometry;
struct TableUpdateBatch;
struct TableUpdatePlan;
}  // namespace table

// A vertical list of rows in sections, on a scroll view. The (weakly held) data source says
// how many sections and rows there are and gives each row's cell; the delegate (the scroll
// view's `delegate`, when it is a `UITableViewDelegate`) gives heights, header and footer
// views and hears about display and selection. Only the rows in view (and a little beyond)
// have cells; a cell scrolled away goes back to its reuse identifier's pool and comes out of
// `dequeueReusableCell` again after `prepareForReuse`.
//
// Heights are fixed (`rowHeight` or the delegate's), or `automaticDimension`: the cell is
// fitted to the table's width (Auto Layout on its content view, else its built-in layout)
// just before it shows, starting from an estimate (none: all rows are measured at once).
//
// Changes come as batch updates: deletes and reloads name rows and sections before the
// update, inserts after it, moves one of each. The counts the data source gives afterwards
// must match them; a mismatch is a programming error. Rows animate to their places on the
// shared clock (in a window, while layer actions are enabled).
//
// A touch that rests on a row highlights it after the scroll view's delay, lifting selects
// it, scrolling cancels it. Always held by `std::shared_ptr`; main thread only.
class UITableView : public UIScrollView {
public:
    using Style = UITableViewStyle;
    using RowAnimation = UITableViewRowAnimation;
    using ScrollPosition = UITableViewScrollPosition;
    using CellFactory = std::function<std::shared_ptr<UITableViewCell>(const std::string& reuseIdentifier)>;
    using HeaderFooterFactory =
        std::function<std::shared_ptr<UITableViewHeaderFooterView>(const std::string& reuseIdentifier)>;
    using Completion = std::function<void(bool finished)>;

    // A height (or estimate) that sizes the row, header or footer to fit.
    static constexpr CGFloat automaticDimension = -1;
    static constexpr CGFloat defaultRowHeight = 44;
    static constexpr UIEdgeInsets defaultSeparatorInset{0, 15, 0, 0};
    // Header heights when the table makes them: for a title, and the gap a grouped table
    // leaves between sections without one.
    static constexpr CGFloat plainTitleHeaderHeight = 28;
    static constexpr CGFloat groupedTitleHeaderHeight = 38;
    static constexpr CGFloat groupedSectionSpacing = 18;
    // Added above every section header of a plain table unless set otherwise.
    static constexpr CGFloat plainSectionHeaderTopPadding = 22;
    // Inset-grouped sections are cards this far from the sides, with these corners.
    static constexpr CGFloat insetGroupedMargin = 20;
    static constexpr CGFloat insetGroupedCornerRadius = 10;
    // How far beyond the visible area rows already have cells.
    static constexpr CGFloat overscanDistance = 88;
    // How long rows take to reach their places in an animated update.
    static constexpr double rowAnimationDuration = 0.3;

    explicit UITableView(const CGRect& frame = {}, Style style = Style::plain);
    ~UITableView() override;
    static std::shared_ptr<UITableView> make(const CGRect& frame = {}, Style style = Style::plain) {
        return std::make_shared<UITableView>(frame, style);
    }

    Style style() const { return style_; }

    // The data source (held weakly). Setting it reloads at the next layout.
    std::shared_ptr<UITableViewDataSource> dataSource() const { return dataSource_.lock(); }
    void setDataSource(const std::weak_ptr<UITableViewDataSource>& dataSource);
    // The scroll view's delegate when it is a table delegate.
    std::shared_ptr<UITableViewDelegate> tableDelegate() const;
    void setDelegate(const std::weak_ptr<UITableViewDelegate>& delegate);

    // Heights.
    CGFloat rowHeight() const { return rowHeight_; }
    void setRowHeight(CGFloat height);
    // 0: no estimates, every row is measured when the data loads.
    CGFloat estimatedRowHeight() const { return estimatedRowHeight_; }
    void setEstimatedRowHeight(CGFloat height);
    CGFloat sectionHeaderHeight() const { return sectionHeaderHeight_; }
    void setSectionHeaderHeight(CGFloat height);
    CGFloat sectionFooterHeight() const { return sectionFooterHeight_; }
    void setSectionFooterHeight(CGFloat height);
    CGFloat estimatedSectionHeaderHeight() const { return estimatedSectionHeaderHeight_; }
    void setEstimatedSectionHeaderHeight(CGFloat height) { estimatedSectionHeaderHeight_ = height; }
    CGFloat estimatedSectionFooterHeight() const { return estimatedSectionFooterHeight_; }
    void setEstimatedSectionFooterHeight(CGFloat height) { estimatedSectionFooterHeight_ = height; }
    // Space above each section header; `automaticDimension` is the style's own.
    CGFloat sectionHeaderTopPadding() const { return sectionHeaderTopPadding_; }
    void setSectionHeaderTopPadding(CGFloat padding);

    // Separators.
    UITableViewCellSeparatorStyle separatorStyle() const { return separatorStyle_; }
    void setSeparatorStyle(UITableViewCellSeparatorStyle style);
    UIEdgeInsets separatorInset() const { return separatorInset_; }
    void setSeparatorInset(UIEdgeInsets inset);
    const std::optional<UIColor>& separatorColor() const { return separatorColor_; }
    void setSeparatorColor(std::optional<UIColor> color);

    // Views above the first section and below the last, as tall as their frames.
    const std::shared_ptr<UIView>& tableHeaderView() const { return tableHeaderView_; }
    void setTableHeaderView(std::shared_ptr<UIView> view);
    const std::shared_ptr<UIView>& tableFooterView() const { return tableFooterView_; }
    void setTableFooterView(std::shared_ptr<UIView> view);

    // Cells and header-footer views by reuse identifier.
    void registerCell(const std::string& reuseIdentifier, CellFactory factory);
    template <class Cell>
    void registerCellClass(const std::string& reuseIdentifier) {
        registerCell(reuseIdentifier, [](const std::string& identifier) -> std::shared_ptr<UITableViewCell> {
            return std::make_shared<Cell>(UITableViewCellStyle::defaultStyle, identifier);
        });
    }
    void registerHeaderFooter(const std::string& reuseIdentifier, HeaderFooterFactory factory);
    template <class View>
    void registerHeaderFooterClass(const std::string& reuseIdentifier) {
        registerHeaderFooter(
            reuseIdentifier,
            [](const std::string& identifier) -> std::shared_ptr<UITableViewHeaderFooterView> {
                return std::make_shared<View>(identifier);
            });
    }
    // A cell from the pool (after `prepareForReuse`), else a new one from the registration,
    // else none.
    std::shared_ptr<UITableViewCell> dequeueReusableCell(const std::string& reuseIdentifier);
    // The same, for the row about to show: an identifier nothing was registered for is a
    // programming error.
    std::shared_ptr<UITableViewCell> dequeueReusableCell(const std::string& reuseIdentifier,
                                                         const foundation::IndexPath& indexPath);
    std::shared_ptr<UITableViewHeaderFooterView> dequeueReusableHeaderFooterView(
        const std::string& reuseIdentifier);

    // Data. The changing members are virtual so a subclass can watch what it is told.
    virtual void reloadData();
    std::ptrdiff_t numberOfSections();
    std::ptrdiff_t numberOfRows(std::ptrdiff_t section);

    // Geometry, in the table's content coordinates.
    CGRect rectForSection(std::ptrdiff_t section);
    CGRect rectForRow(const foundation::IndexPath& indexPath);
    CGRect rectForHeaderInSection(std::ptrdiff_t section);
    CGRect rectForFooterInSection(std::ptrdiff_t section);
    std::optional<foundation::IndexPath> indexPathForRow(CGPoint point);
    std::optional<foundation::IndexPath> indexPathForCell(const UITableViewCell& cell) const;
    std::vector<foundation::IndexPath> indexPathsForRows(const CGRect& rect);

    // The cells on screen.
    std::shared_ptr<UITableViewCell> cellForRow(const foundation::IndexPath& indexPath);
    std::vector<std::shared_ptr<UITableViewCell>> visibleCells();
    std::vector<foundation::IndexPath> indexPathsForVisibleRows();
    std::shared_ptr<UIView> headerView(std::ptrdiff_t section);
    std::shared_ptr<UIView> footerView(std::ptrdiff_t section);

    // Scrolling.
    void scrollToRow(const foundation::IndexPath& indexPath, ScrollPosition position, bool animated);

    // Selection.
    bool allowsSelection() const { return allowsSelection_; }
    void setAllowsSelection(bool allows);
    bool allowsMultipleSelection() const { return allowsMultipleSelection_; }
    void setAllowsMultipleSelection(bool allows);
    std::optional<foundation::IndexPath> indexPathForSelectedRow() const;
    // In order.
    std::vector<foundation::IndexPath> indexPathsForSelectedRows() const;
    // From code: the delegate hears nothing. None deselects everything.
    void selectRow(const std::optional<foundation::IndexPath>& indexPath, bool animated,
                   ScrollPosition position);
    void deselectRow(const foundation::IndexPath& indexPath, bool animated);

    // Batch updates. The operations issued inside `updates` (and between `beginUpdates` and
    // `endUpdates`, which nest) are checked and animated together; `completion` hears when
    // the animations are over. An operation outside any batch is a batch of its own.
    virtual void performBatchUpdates(const std::function<void()>& updates, Completion completion = nullptr);
    void beginUpdates();
    void endUpdates();
    virtual void insertSections(const std::vector<std::ptrdiff_t>& sections, RowAnimation animation);
    virtual void deleteSections(const std::vector<std::ptrdiff_t>& sections, RowAnimation animation);
    virtual void reloadSections(const std::vector<std::ptrdiff_t>& sections, RowAnimation animation);
    virtual void moveSection(std::ptrdiff_t section, std::ptrdiff_t newSection);
    virtual void insertRows(const std::vector<foundation::IndexPath>& indexPaths, RowAnimation animation);
    virtual void deleteRows(const std::vector<foundation::IndexPath>& indexPaths, RowAnimation animation);
    virtual void reloadRows(const std::vector<foundation::IndexPath>& indexPaths, RowAnimation animation);
    virtual void moveRow(const foundation::IndexPath& indexPath, const foundation::IndexPath& newIndexPath);
    bool hasUncommittedUpdates() const { return updateDepth_ > 0; }

    // UIView
    void layoutSubviews() override;

    // UIResponder
    void touchesBegan(const UITouchSet& touches, const UIEvent& event) override;
    void touchesMoved(const UITouchSet& touches, const UIEvent& event) override;
    void touchesEnded(const UITouchSet& touches, const UIEvent& event) override;
    void touchesCancelled(const UITouchSet& touches, const UIEvent& event) override;

private:
    struct SectionViews {
        std::shared_ptr<UIView> header;
        std::shared_ptr<UIView> footer;
        bool headerShown = false;
        bool footerShown = false;
        // Heights that follow the table's width.
        bool headerFitted = false;
        bool footerFitted = false;
        bool headerIsTitle = false;
        bool footerIsTitle = false;
    };
    struct Disappearing;

    Style style_;
    std::weak_ptr<UITableViewDataSource> dataSource_;
    CGFloat rowHeight_ = defaultRowHeight;
    CGFloat estimatedRowHeight_ = automaticDimension;
    CGFloat sectionHeaderHeight_ = automaticDimension;
    CGFloat sectionFooterHeight_ = automaticDimension;
    CGFloat estimatedSectionHeaderHeight_ = automaticDimension;
    CGFloat estimatedSectionFooterHeight_ = automaticDimension;
    CGFloat sectionHeaderTopPadding_ = automaticDimension;
    UITableViewCellSeparatorStyle separatorStyle_ = UITableViewCellSeparatorStyle::singleLine;
    UIEdgeInsets separatorInset_ = defaultSeparatorInset;
    std::optional<UIColor> separatorColor_;
    std::shared_ptr<UIView> tableHeaderView_;
    std::shared_ptr<UIView> tableFooterView_;
    bool allowsSelection_ = true;
    bool allowsMultipleSelection_ = false;

    std::unique_ptr<table::TableGeometry> geometry_;
    bool needsReload_ = true;
    CGFloat loadedWidth_ = -1;
    std::vector<SectionViews> sectionViews_;
    std::map<foundation::IndexPath, std::shared_ptr<UITableViewCell>> visible_;
    std::unordered_map<std::string, CellFactory> cellFactories_;
    std::unordered_map<std::string, std::vector<std::shared_ptr<UITableViewCell>>> reusableCells_;
    std::unordered_map<std::string, HeaderFooterFactory> headerFooterFactories_;
    std::unordered_map<std::string, std::vector<std::shared_ptr<UITableViewHeaderFooterView>>>
        reusableHeaderFooters_;
    std::set<foundation::IndexPath> selected_;
    // The row under the finger, and whether it shows highlighted.
    std::optional<foundation::IndexPath> touchedRow_;
    bool touchHighlighted_ = false;

    int updateDepth_ = 0;
    std::unique_ptr<table::TableUpdateBatch> batch_;
    std::vector<Completion> batchCompletions_;
    bool tiling_ = false;

    // Loading.
    void loadIfNeeded();
    void loadAll();
    // Heights of a section's rows; `carried` holds measured heights that stay valid.
    void resolveRowHeights(std::ptrdiff_t section, const std::vector<std::optional<CGFloat>>& carried);
    CGFloat measureRow(const foundation::IndexPath& indexPath);
    void resolveSectionViews(std::ptrdiff_t section);
    void resolveSectionHeights(std::ptrdiff_t section);
    CGFloat headerTopPadding(CGFloat headerHeight) const;
    CGFloat fittedHeight(UIView& view, CGFloat width) const;
    std::shared_ptr<UIView> makeTitleView(const std::string& title, bool header) const;
    void updateTableHeaderFooterHeights();
    void markMeasuredRowsStale();

    // Tiling.
    void tile();
    // Measures the estimated rows in [minY, maxY); true when a height changed. With
    // `keepContentStill`, rows growing above the visible top shift the offset with them.
    bool measureRowsIn(CGFloat minY, CGFloat maxY, bool keepContentStill);
    std::shared_ptr<UITableViewCell> makeCell(const foundation::IndexPath& indexPath);
    void configureCell(UITableViewCell& cell, const foundation::IndexPath& indexPath);
    void recycle(const std::shared_ptr<UITableViewCell>& cell, const foundation::IndexPath& indexPath,
                 bool tellDelegate);
    void layoutSectionViews(CGFloat minY, CGFloat maxY);
    void placeTableHeaderFooter();
    CGRect rowFrame(const foundation::IndexPath& indexPath) const;
    CGRect headerFrame(std::ptrdiff_t section) const;
    CGRect footerFrame(std::ptrdiff_t section) const;
    CGFloat contentX() const;
    CGFloat contentWidth() const;
    void visibleRange(CGFloat& minY, CGFloat& maxY, CGFloat overscan) const;
    CGFloat separatorHeight() const;
    UIColor effectiveSeparatorColor() const;
    void ensureTiled();

    // Updates.
    table::TableUpdateBatch& openBatch();
    void commitBatch();
    void applyUpdate(const table::TableUpdateBatch& batch, const table::TableUpdatePlan& plan,
                     Completion completion);
    // The heights and section views after the update; where each surviving row went.
    std::map<foundation::IndexPath, foundation::IndexPath> rebuildAfterUpdate(
        const table::TableUpdatePlan& plan, const table::TableGeometry& old,
        std::vector<SectionViews>& oldViews);
    // Takes headers and footers of sections that went off the table.
    void dropSectionViews(std::vector<SectionViews>& views);
    // Selection and the touched row follow their rows.
    void followRows(const std::map<foundation::IndexPath, foundation::IndexPath>& moved);
    bool updatesAnimate() const;

    // Selection.
    void selectFromTouch(const foundation::IndexPath& indexPath);
    void setRowHighlighted(const foundation::IndexPath& indexPath, bool highlighted);
    void deselectAll(bool animated, bool tellDelegate);
    void deselectWithDelegate(const foundation::IndexPath& indexPath);
};

}  // namespace ui
