#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/IndexPath.hpp"
#include "ui/UICollectionReusableView.hpp"
#include "ui/UICollectionViewCell.hpp"
#include "ui/UICollectionViewDataSource.hpp"
#include "ui/UICollectionViewDelegate.hpp"
#include "ui/UICollectionViewLayout.hpp"
#include "ui/UICollectionViewLayoutAttributes.hpp"
#include "ui/UICollectionViewScrollPosition.hpp"
#include "ui/UICollectionViewUpdateItem.hpp"
#include "ui/UIScrollView.hpp"

namespace ui {

namespace collection {
struct UpdatePlan;
}  // namespace collection

// A scroll view that shows a data source's items in sections where its layout puts them. Only
// the elements in the visible rect (plus an overscan margin) have views; a view that leaves is
// handed back to its reuse queue and comes out of the next dequeue after `prepareForReuse`.
//
// The data source (`dataSource`) and the delegate (the scroll view's `delegate`, when it is a
// `UICollectionViewDelegate`) are held weakly. The layout is held strongly and points back.
//
// Batch updates follow the platform's index rules: deletes and reloads name indices before
// the update, inserts name indices after it, moves name one of each. After the updates the
// data source's counts must equal the old counts with the changes applied; a mismatch is a
// programming error (`foundation::fatalError`). Elements animate from the layout's initial
// attributes to their new place and to its final attributes on the way out, on the shared
// clock. A touch on an item highlights it and, lifted on it, selects it. Main thread only;
// always held by `std::shared_ptr` (use `make`).
class UICollectionView : public UIScrollView {
public:
    // How long batch updates and animated layout changes take.
    static constexpr double updateAnimationDuration = 0.3;
    // Margin beyond the visible rect, along the scrolling axes, whose elements get views too.
    static constexpr CGFloat defaultOverscan = 100;

    UICollectionView(const CGRect& frame, std::shared_ptr<UICollectionViewLayout> layout);
    ~UICollectionView() override;
    static std::shared_ptr<UICollectionView> make(const CGRect& frame,
                                                  std::shared_ptr<UICollectionViewLayout> layout);

    std::weak_ptr<UICollectionViewDataSource> dataSource;
    // The scroll view's delegate, when it is a collection view delegate.
    std::shared_ptr<UICollectionViewDelegate> collectionDelegate() const;
    CGFloat overscan = defaultOverscan;

    // The layout.
    const std::shared_ptr<UICollectionViewLayout>& collectionViewLayout() const;
    void setCollectionViewLayout(std::shared_ptr<UICollectionViewLayout> layout, bool animated,
                                 std::function<void(bool finished)> completion = nullptr);

    // Counts as the collection view knows them (asked of the data source once after each
    // reload and kept through batch updates).
    std::ptrdiff_t numberOfSections() const;
    std::ptrdiff_t numberOfItemsInSection(std::ptrdiff_t section) const;

    // Registration and dequeue. Dequeuing an identifier never registered is a programming error.
    using CellFactory = std::function<std::shared_ptr<UICollectionViewCell>()>;
    using SupplementaryFactory = std::function<std::shared_ptr<UICollectionReusableView>()>;
    void registerCell(CellFactory factory, const std::string& reuseIdentifier);
    template <typename Cell>
    void registerCell(const std::string& reuseIdentifier) {
        registerCell([] { return std::make_shared<Cell>(); }, reuseIdentifier);
    }
    void registerSupplementaryView(SupplementaryFactory factory, const std::string& kind,
                                   const std::string& reuseIdentifier);
    template <typename View>
    void registerSupplementaryView(const std::string& kind, const std::string& reuseIdentifier) {
        registerSupplementaryView([] { return std::make_shared<View>(); }, kind, reuseIdentifier);
    }
    virtual std::shared_ptr<UICollectionViewCell> dequeueReusableCell(const std::string& reuseIdentifier,
                                                                      const foundation::IndexPath& indexPath);
    template <typename Cell>
    std::shared_ptr<Cell> dequeueReusableCell(const std::string& reuseIdentifier,
                                              const foundation::IndexPath& indexPath) {
        return std::dynamic_pointer_cast<Cell>(dequeueReusableCell(reuseIdentifier, indexPath));
    }
    virtual std::shared_ptr<UICollectionReusableView> dequeueReusableSupplementaryView(
        const std::string& kind, const std::string& reuseIdentifier, const foundation::IndexPath& indexPath);

    // Elements on screen (positions in the collection view's own, that is content, coordinates).
    std::shared_ptr<UICollectionViewCell> cellForItem(const foundation::IndexPath& indexPath) const;
    std::optional<foundation::IndexPath> indexPathForItem(CGPoint point) const;
    std::optional<foundation::IndexPath> indexPathForCell(const UICollectionViewCell& cell) const;
    // In index order.
    std::vector<foundation::IndexPath> indexPathsForVisibleItems() const;
    std::vector<std::shared_ptr<UICollectionViewCell>> visibleCells() const;
    std::shared_ptr<UICollectionReusableView> supplementaryView(const std::string& kind,
                                                                const foundation::IndexPath& indexPath) const;
    std::vector<std::shared_ptr<UICollectionReusableView>> visibleSupplementaryViews(
        const std::string& kind) const;
    std::vector<foundation::IndexPath> indexPathsForVisibleSupplementaryElements(
        const std::string& kind) const;
    std::shared_ptr<UICollectionReusableView> decorationView(const std::string& kind,
                                                             const foundation::IndexPath& indexPath) const;
    std::shared_ptr<UICollectionViewLayoutAttributes> layoutAttributesForItem(
        const foundation::IndexPath& indexPath) const;
    std::shared_ptr<UICollectionViewLayoutAttributes> layoutAttributesForSupplementaryElement(
        const std::string& kind, const foundation::IndexPath& indexPath) const;

    // Selection. A tap selects (or, with multiple selection, toggles); the delegate hears it.
    // Selecting from code tells the delegate nothing.
    bool allowsSelection = true;
    bool allowsMultipleSelection = false;
    // In index order.
    std::vector<foundation::IndexPath> indexPathsForSelectedItems() const;
    // Absent path: clears the selection.
    void selectItem(std::optional<foundation::IndexPath> indexPath, bool animated,
                    UICollectionViewScrollPosition scrollPosition);
    void deselectItem(const foundation::IndexPath& indexPath, bool animated);

    void scrollToItem(const foundation::IndexPath& indexPath, UICollectionViewScrollPosition scrollPosition,
                      bool animated);

    // Data changes.
    void reloadData();
    using Completion = std::function<void(bool finished)>;
    // The item operations and batch updates may be overridden (a subclass may change how
    // reloads treat visible cells); overrides call these to perform them.
    virtual void performBatchUpdates(const std::function<void()>& updates, Completion completion = nullptr);
    void insertSections(const std::vector<std::ptrdiff_t>& sections);
    void deleteSections(const std::vector<std::ptrdiff_t>& sections);
    void reloadSections(const std::vector<std::ptrdiff_t>& sections);
    void moveSection(std::ptrdiff_t section, std::ptrdiff_t newSection);
    virtual void insertItems(const std::vector<foundation::IndexPath>& indexPaths);
    virtual void deleteItems(const std::vector<foundation::IndexPath>& indexPaths);
    virtual void reloadItems(const std::vector<foundation::IndexPath>& indexPaths);
    virtual void moveItem(const foundation::IndexPath& indexPath, const foundation::IndexPath& newIndexPath);
    // Asks the data source again for the cells of these items, keeping the cells themselves
    // (the data source's dequeue hands back the cell already showing the item).
    void reconfigureItems(const std::vector<foundation::IndexPath>& indexPaths);
    // Whether batch updates are running (from their `updates` to the end of their animation).
    bool hasUncommittedUpdates() const;

    // UIView / UIScrollView. The layout is invalidated when what it lays out in changes: the
    // adjusted content inset, the safe area, the layout margins or the traits.
    void layoutSubviews() override;
    void adjustedContentInsetDidChange() override;
    void safeAreaInsetsDidChange() override;
    void layoutMarginsDidChange() override;
    // A sideways wheel over a section that scrolls sideways scrolls that section's row.
    bool handleScrollEvent(const UIScrollEvent& event) override;

    // UIResponder
    void touchesBegan(const UITouchSet& touches, const UIEvent& event) override;
    void touchesMoved(const UITouchSet& touches, const UIEvent& event) override;
    void touchesEnded(const UITouchSet& touches, const UIEvent& event) override;
    void touchesCancelled(const UITouchSet& touches, const UIEvent& event) override;

protected:
    CGPoint targetContentOffsetForRelease(CGPoint proposed, CGPoint velocity) const override;
    void traitsDidChangeInternally() override;

private:
    friend class UICollectionViewLayout;

    struct ElementKey {
        UICollectionElementCategory category = UICollectionElementCategory::cell;
        std::string kind;
        foundation::IndexPath indexPath;
        friend auto operator<=>(const ElementKey&, const ElementKey&) = default;
        friend bool operator==(const ElementKey&, const ElementKey&) = default;
    };
    struct ShownElement {
        std::shared_ptr<UICollectionReusableView> view;
        std::shared_ptr<UICollectionViewLayoutAttributes> attributes;
    };
    struct Registration {
        CellFactory cell;
        SupplementaryFactory supplementary;
    };

    std::shared_ptr<UICollectionViewLayout> layout_;
    mutable std::vector<std::ptrdiff_t> itemCounts_;
    mutable bool needsReload_ = true;
    // The data source the counts came from: another one installed since means a reload.
    mutable const UICollectionViewDataSource* countedSource_ = nullptr;
    // The data source the shown views came from.
    const UICollectionViewDataSource* viewsSource_ = nullptr;
    std::map<ElementKey, ShownElement> shown_;
    // Views on their way out in an update animation, handed back to their queues at its end.
    std::vector<std::pair<ElementKey, ShownElement>> leaving_;
    // Registrations and reuse queues by kind and identifier (cells under an empty kind).
    std::unordered_map<std::string, Registration> registrations_;
    std::unordered_map<std::string, std::vector<std::shared_ptr<UICollectionReusableView>>> reuseQueues_;
    std::vector<foundation::IndexPath> selected_;
    std::optional<foundation::IndexPath> highlighted_;
    std::shared_ptr<UITouch> trackedTouch_;
    // Changes recorded inside `performBatchUpdates`; completions of nested calls.
    std::unique_ptr<collection::UpdatePlan> recording_;
    int batchDepth_ = 0;
    std::vector<Completion> pendingCompletions_;
    // Update animations in flight, and the completions waiting for them.
    int runningAnimations_ = 0;
    // The cell a reconfigure asks the data source for, handed back by its dequeue.
    std::optional<ElementKey> reconfiguring_;
    std::shared_ptr<UICollectionReusableView> reconfiguringView_;
    CGRect lastLayoutBounds_;
    bool hasLaidOut_ = false;
    bool inLayoutPass_ = false;

    void attachLayoutIfNeeded();
    void loadCountsIfNeeded() const;
    void reloadIfDataSourceChanged();
    // Whether the layout wants to be prepared again for the bounds the view now has.
    bool boundsChangeInvalidatesLayout();
    // Prepares the layout when it was invalidated (again while self-sizing asks for it).
    void prepareLayoutIfNeeded();
    CGRect preparedRect() const;
    // Brings the views in line with the layout for the prepared rect; false when self-sizing
    // invalidated the layout and another pass is due.
    bool updateVisibleElements();
    std::map<ElementKey, std::shared_ptr<UICollectionViewLayoutAttributes>> wantedElements() const;
    std::shared_ptr<UICollectionReusableView> showNewElement(
        const ElementKey& key, const std::shared_ptr<UICollectionViewLayoutAttributes>& attributes);
    void layoutPass();
    std::shared_ptr<UICollectionReusableView> makeView(const ElementKey& key,
                                                       const UICollectionViewLayoutAttributes& attributes);
    static void applyAttributes(UICollectionReusableView& view,
                                const UICollectionViewLayoutAttributes& attributes);
    bool askPreferredAttributes(UICollectionReusableView& view,
                                const std::shared_ptr<UICollectionViewLayoutAttributes>& attributes);
    void placeInZOrder(const std::shared_ptr<UICollectionReusableView>& view, long zIndex);
    void enqueue(const ElementKey& key, const ShownElement& element);
    void tellWillDisplay(const ElementKey& key, UICollectionReusableView& view);
    void tellDidEndDisplaying(const ElementKey& key, UICollectionReusableView& view);
    std::shared_ptr<UICollectionViewLayoutAttributes> attributesFor(const ElementKey& key) const;
    bool isValidItem(const foundation::IndexPath& indexPath) const;
    static std::string queueKey(UICollectionElementCategory category, const std::string& kind,
                                const std::string& identifier);
    std::shared_ptr<UICollectionReusableView> dequeue(const std::string& queue);
    void setCellSelected(const foundation::IndexPath& indexPath, bool selected);
    void setCellHighlighted(const foundation::IndexPath& indexPath, bool highlighted);
    CGPoint offsetShowing(const CGRect& frame, UICollectionViewScrollPosition position) const;
    void unhighlight();
    void selectFromTouch(const foundation::IndexPath& indexPath);

    // Batch updates and animated layout changes.
    collection::UpdatePlan& recording();
    void recordChange(const std::function<void(collection::UpdatePlan&)>& change);
    void commitUpdates(const collection::UpdatePlan& plan, bool layoutChange,
                       std::vector<Completion> completions);
    class UpdateCommit;
    void animationFinished();
};

}  // namespace ui
