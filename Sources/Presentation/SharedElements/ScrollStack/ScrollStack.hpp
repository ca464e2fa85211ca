#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <typeinfo>
#include <vector>

#include "Presentation/SharedElements/ScrollStack/ScrollStackRow.hpp"
#include "Presentation/SharedElements/ScrollStack/ScrollStackTypes.hpp"
#include "ui/UIScrollView.hpp"
#include "ui/UIScrollViewDelegate.hpp"
#include "ui/UIStackView.hpp"

namespace zova {

// A scroll view showing an ordered list of rows one under the other (or side by side), with
// no table and no cell reuse. Each row hosts a view or a child controller with a separator;
// rows are added, replaced, moved, hidden and removed one by one, with or without animation.
// The rows are the stack view's arranged views: there is no other model, so a row that is
// hidden (or still fading out) counts for every index. Main thread only.
class ScrollStack : public ui::UIScrollView, public ui::UIScrollViewDelegate {
public:
    using InsertLocation = ScrollStackInsertLocation;
    using ControllerSize = ScrollStackControllerSize;
    using RowVisibility = ScrollStackRowVisibility;
    using ScrollPosition = ScrollStackScrollPosition;
    using Completion = std::function<void()>;
    // A row found by its content: its index in `rows()` and the row.
    struct FoundRow {
        std::size_t index;
        std::shared_ptr<ScrollStackRow> cell;
    };

    static constexpr double animationDuration = 0.3;

    static std::shared_ptr<ScrollStack> make();
    ScrollStack();

    static const ui::UIColor& defaultRowColor();
    static const ui::UIColor& defaultRowHighlightColor();
    static const ui::UIColor& defaultSeparatorColor();
    static ui::UIEdgeInsets defaultSeparatorInset();

    // Look and insets pushed to every row (the row colours only to rows set up later).
    ui::UIEdgeInsets rowInsets() const { return rowInsets_; }
    void setRowInsets(ui::UIEdgeInsets insets);
    ui::UIEdgeInsets rowPadding() const { return rowPadding_; }
    void setRowPadding(ui::UIEdgeInsets padding);
    const ui::UIColor& separatorColor() const { return separatorColor_; }
    void setSeparatorColor(ui::UIColor color);
    ui::CGFloat separatorThickness() const { return separatorThickness_; }
    void setSeparatorThickness(ui::CGFloat thickness);
    const std::optional<ui::UIImage>& separatorImage() const { return separatorImage_; }
    void setSeparatorImage(std::optional<ui::UIImage> image);
    ui::UIEdgeInsets separatorInsets() const { return separatorInsets_; }
    void setSeparatorInsets(ui::UIEdgeInsets insets);
    bool isSeparatorHidden() const { return isSeparatorHidden_; }
    void setSeparatorHidden(bool hidden);
    bool autoHideLastRowSeparator() const { return autoHideLastRowSeparator_; }
    void setAutoHideLastRowSeparator(bool hide);
    bool hideSeparators() const { return hideSeparators_; }
    void setHideSeparators(bool hide);
    ui::UIColor rowBackgroundColor = defaultRowColor();
    ui::UIColor rowHighlightColor = defaultRowHighlightColor();

    std::shared_ptr<ScrollStackControllerDelegate> stackDelegate() const { return stackDelegate_.lock(); }
    // Attaching a delegate makes the stack its own scroll-view delegate; none detaches it.
    void setStackDelegate(const std::shared_ptr<ScrollStackControllerDelegate>& delegate);
    // Told (row, false) just before a row enters the stack and (row, true) when one leaves.
    std::function<void(ScrollStackRow&, bool)> onChangeRow;

    const std::shared_ptr<ui::UIStackView>& stackView() const { return stackView_; }
    ui::NSLayoutConstraintAxis axis() const { return stackView_->axis(); }
    void setAxis(ui::NSLayoutConstraintAxis axis);
    void setPreservesSuperviewLayoutMargins(bool preserves);

    std::vector<std::shared_ptr<ScrollStackRow>> rows() const;
    std::vector<std::shared_ptr<ScrollStackRow>> visibleRows() const;
    std::vector<std::shared_ptr<ScrollStackRow>> enterlyVisibleRows() const;
    bool isEmpty() const { return rows().empty(); }
    std::shared_ptr<ScrollStackRow> firstRow() const;
    std::shared_ptr<ScrollStackRow> lastRow() const;

    // Building the list.
    std::vector<std::shared_ptr<ScrollStackRow>> setRows(
        const std::vector<std::shared_ptr<ui::UIViewController>>& controllers);
    std::vector<std::shared_ptr<ScrollStackRow>> setRows(
        const std::vector<std::shared_ptr<ui::UIView>>& views);
    std::shared_ptr<ScrollStackRow> addRow(const std::shared_ptr<ui::UIView>& view,
                                           const InsertLocation& at = InsertLocation::bottom(),
                                           bool animated = false, Completion completion = nullptr);
    std::shared_ptr<ScrollStackRow> addRow(const std::shared_ptr<ui::UIViewController>& controller,
                                           const InsertLocation& at = InsertLocation::bottom(),
                                           bool animated = false, Completion completion = nullptr);
    std::vector<std::shared_ptr<ScrollStackRow>> addRows(
        const std::vector<std::shared_ptr<ui::UIView>>& views,
        const InsertLocation& at = InsertLocation::bottom(), bool animated = false);
    std::vector<std::shared_ptr<ScrollStackRow>> addRows(
        const std::vector<std::shared_ptr<ui::UIViewController>>& controllers,
        const InsertLocation& at = InsertLocation::bottom(), bool animated = false);

    // Re-measuring rows whose controllers choose their size.
    void reloadRow(std::size_t index, bool animated = false, Completion completion = nullptr);
    void reloadRows(const std::vector<std::size_t>& indexes, bool animated = false,
                    Completion completion = nullptr);
    void reloadAllRows(bool animated = false, Completion completion = nullptr);

    // Removing rows; each returns the controllers of the rows it took.
    void removeAllRows(bool animated = false);
    std::shared_ptr<ui::UIViewController> removeRow(std::size_t index, bool animated = false);
    std::vector<std::shared_ptr<ui::UIViewController>> removeRows(const std::vector<std::size_t>& indexes,
                                                                  bool animated = false);
    void replaceRow(std::size_t index, const std::shared_ptr<ui::UIView>& view, bool animated = false,
                    Completion completion = nullptr);
    void replaceRow(std::size_t index, const std::shared_ptr<ui::UIViewController>& controller,
                    bool animated = false, Completion completion = nullptr);
    void moveRow(std::size_t index, std::size_t to, bool animated = false, Completion completion = nullptr);

    // Hiding and showing rows, plainly or choreographed with the hosted controller.
    void setRowHidden(std::size_t index, bool isHidden, bool animated, bool animateStack = false,
                      bool waitStackAnimation = false, Completion fractionalCompletion = nullptr,
                      std::function<void(bool)> completion = nullptr);
    void setRowsHidden(const std::vector<std::size_t>& indexes, bool isHidden, bool animated,
                       std::function<void(bool)> completion = nullptr);

    // Finding rows.
    template <class Controller>
    std::shared_ptr<ScrollStackRow> firstRowForControllerOfType() const {
        for (const auto& row : rows())
            if (std::dynamic_pointer_cast<Controller>(row->controller())) return row;
        return nullptr;
    }
    std::optional<FoundRow> rowForView(const ui::UIView& view) const;
    std::optional<FoundRow> rowForController(const ui::UIViewController& controller) const;
    bool containsRowForController(const ui::UIViewController& controller) const {
        return rowForController(controller).has_value();
    }
    std::optional<std::size_t> indexOfRow(const ScrollStackRow& row) const;

    void setRowInsets(std::size_t index, ui::UIEdgeInsets insets);
    void setRowsInsets(const std::vector<std::size_t>& indexes, ui::UIEdgeInsets insets);
    void setRowPadding(std::size_t index, ui::UIEdgeInsets padding);
    void setRowPadding(const std::vector<std::size_t>& indexes, ui::UIEdgeInsets padding);

    // Visibility and scrolling.
    RowVisibility isRowVisible(std::size_t index) const;
    bool isRowHidden(std::size_t index) const;
    void scrollToRow(std::size_t index, ScrollPosition position = ScrollPosition::automatic,
                     bool animated = true);
    void scrollToTop(bool animated = true);
    void toggleAxis(bool animated = false, Completion completion = nullptr);
    // The content offset that puts a row with `frame` at `position` (along the stack's axis).
    ui::CGPoint adjustedOffsetForFrame(const ui::CGRect& frame, ScrollPosition position) const;
    const std::map<const ScrollStackRow*, RowVisibility>& prevVisibilityState() const {
        return prevVisibilityState_;
    }
    ui::CGSize cachedContentSize() const { return cachedContentSize_; }

    // The separator of the last arranged row follows `hideSeparators` and
    // `autoHideLastRowSeparator`; other rows are left alone.
    void updateRowSeparatorVisibility(const std::shared_ptr<ScrollStackRow>& row);

    void layoutSubviews() override;
    void scrollViewDidScroll(ui::UIScrollView& scrollView) override;

private:
    ui::UIEdgeInsets rowInsets_;
    ui::UIEdgeInsets rowPadding_;
    ui::UIColor separatorColor_ = defaultSeparatorColor();
    ui::CGFloat separatorThickness_ = 1;
    std::optional<ui::UIImage> separatorImage_;
    ui::UIEdgeInsets separatorInsets_{0, 12, 0, 12};
    bool isSeparatorHidden_ = false;
    bool autoHideLastRowSeparator_ = false;
    bool hideSeparators_ = false;
    std::weak_ptr<ScrollStackControllerDelegate> stackDelegate_;
    std::map<const ScrollStackRow*, RowVisibility> prevVisibilityState_;
    ui::CGSize cachedContentSize_;
    std::shared_ptr<ui::UIStackView> stackView_ = ui::UIStackView::make();
    std::shared_ptr<ui::NSLayoutConstraint> axisConstraint_;

    void setupUI();
    void didUpdateStackViewAxisTo(ui::NSLayoutConstraintAxis axis);
    std::optional<std::size_t> indexForLocation(const InsertLocation& location) const;
    std::shared_ptr<ScrollStackRow> makeRow(const std::shared_ptr<ui::UIView>& view,
                                            const std::shared_ptr<ui::UIViewController>& controller);
    std::optional<FoundRow> olderRowHosting(const std::shared_ptr<ui::UIView>& view,
                                            const std::shared_ptr<ui::UIViewController>& controller) const;
    std::shared_ptr<ScrollStackRow> addRowHosting(const std::shared_ptr<ui::UIView>& view,
                                                  const std::shared_ptr<ui::UIViewController>& controller,
                                                  const InsertLocation& at, bool animated,
                                                  Completion completion);
    template <class Item>
    std::vector<std::shared_ptr<ScrollStackRow>> addRowsOf(const std::vector<Item>& items,
                                                           const InsertLocation& at, bool animated);
    void replaceRowHosting(std::size_t index, const std::shared_ptr<ui::UIView>& view,
                           const std::shared_ptr<ui::UIViewController>& controller, bool animated,
                           Completion completion);
    std::shared_ptr<ScrollStackRow> insertReplacement(
        std::size_t index, const std::shared_ptr<ui::UIView>& view,
        const std::shared_ptr<ui::UIViewController>& controller);
    void insertIntoStackView(const std::shared_ptr<ScrollStackRow>& row, std::size_t index);
    void postInsertRow(const std::shared_ptr<ScrollStackRow>& row, bool animated, Completion completion);
    void reloadRowsNow(const std::vector<std::shared_ptr<ScrollStackRow>>& rows, bool animated,
                       Completion completion);
    std::vector<std::shared_ptr<ScrollStackRow>> safeRowsAtIndexes(
        const std::vector<std::size_t>& indexes) const;
    std::shared_ptr<ui::UIViewController> removeRowFromStackView(const std::shared_ptr<ScrollStackRow>& row,
                                                                 bool animated);
    // The removal steps of a row, given the row before it when the removal started.
    void runRemovalSteps(const std::shared_ptr<ScrollStackRow>& row,
                         const std::shared_ptr<ScrollStackRow>& before);
    std::shared_ptr<ScrollStackRow> rowBeforeRow(const ScrollStackRow& row) const;
    std::shared_ptr<ScrollStackRow> rowAt(std::size_t index) const;
    void dispatchRowsVisibilityChangesTo(ScrollStackControllerDelegate& delegate);
    void dispatchVisibilityIfDelegated();
    void forEachRow(const std::function<void(ScrollStackRow&)>& apply);
};

}  // namespace zova
