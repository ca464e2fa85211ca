// Data changes of a collection view: reloads, batch updates with their animation, and
// animated layout changes (which animate like an update that changes nothing).
#include <algorithm>
#include <utility>

#include "UpdatePlan.hpp"
#include "foundation/FatalError.hpp"
#include "ui/UICollectionView.hpp"

namespace ui {

using foundation::IndexPath;
using Attributes = std::shared_ptr<UICollectionViewLayoutAttributes>;

namespace {

// Works on a copy because the attributes passed in may also be the recorded state of an element on
// screen. They must not be null.
Attributes faded(const Attributes& attributes) {
    auto copy = attributes->copy();
    copy->alpha = 0;
    return copy;
}

}  // namespace

void UICollectionView::reloadData() {
    // Inside batch updates the update itself brings the new data.
    if (batchDepth_ > 0) return;
    // Makes the next count request ask the data source again.
    needsReload_ = true;
    trackedTouch_.reset();
    highlighted_.reset();
    // The map is emptied before the loop, so delegate code called from it finds no shown elements
    // and can't disturb the iteration.
    for (auto& [key, element] : std::exchange(shown_, {})) {
        if (element.view) tellDidEndDisplaying(key, *element.view);
        enqueue(key, element);
    }
    for (auto& [key, element] : std::exchange(leaving_, {})) enqueue(key, element);
    for (const auto& path : std::exchange(selected_, {})) setCellSelected(path, false);
    attachLayoutIfNeeded();
    layout_->invalidateLayout();
    setNeedsLayout();
}

// Creates the plan on first use. Nested batches share it, so their changes end up in one commit.
collection::UpdatePlan& UICollectionView::recording() {
    if (!recording_) recording_ = std::make_unique<collection::UpdatePlan>();
    return *recording_;
}

bool UICollectionView::hasUncommittedUpdates() const { return batchDepth_ > 0; }

// Runs the closure with recording on and commits when the outermost batch ends. A batch nested
// inside another adds its changes and its completion to the outer one.
void UICollectionView::performBatchUpdates(const std::function<void()>& updates, Completion completion) {
    attachLayoutIfNeeded();
    if (batchDepth_ == 0) {
        // The counts and views before the update, from the data as it was.
        reloadIfDataSourceChanged();
        loadCountsIfNeeded();
        // The views on screen must match the old data before anything changes, because the commit
        // takes them as the starting point of its animation.
        if (needsLayout() || layout_->isInvalidated()) layoutPass();
    }
    ++batchDepth_;
    // Ensures that a plan exists even if the closure records nothing, since the code below
    // dereferences it.
    recording();
    if (updates) updates();
    --batchDepth_;
    // Completions of nested batches wait here and run together with the outermost one, when the
    // shared animation ends.
    if (completion) pendingCompletions_.push_back(std::move(completion));
    if (batchDepth_ > 0) return;
    // Plan and completions are detached before the commit, so changes made by callbacks during it
    // go into a new batch.
    auto plan = std::move(*std::exchange(recording_, nullptr));
    commitUpdates(plan, false, std::exchange(pendingCompletions_, {}));
}

// Outside batch updates each change is a batch update of its own.
void UICollectionView::recordChange(const std::function<void(collection::UpdatePlan&)>& change) {
    if (batchDepth_ > 0) {
        change(recording());
        return;
    }
    // The closure runs at batch depth 1, so recording() returns the plan of the batch just opened,
    // which is committed at once.
    performBatchUpdates([&] { change(recording()); });
}

namespace {
template <typename T>
void appendTo(std::vector<T>& list, const std::vector<T>& values) {
    list.insert(list.end(), values.begin(), values.end());
}
}  // namespace

// Inserted indexes count in the data after the update, deleted and reloaded ones in the data
// before it. A move takes one of each. The same holds for items.
void UICollectionView::insertSections(const std::vector<std::ptrdiff_t>& sections) {
    recordChange([&](collection::UpdatePlan& plan) { appendTo(plan.insertedSections, sections); });
}
void UICollectionView::deleteSections(const std::vector<std::ptrdiff_t>& sections) {
    recordChange([&](collection::UpdatePlan& plan) { appendTo(plan.deletedSections, sections); });
}
void UICollectionView::reloadSections(const std::vector<std::ptrdiff_t>& sections) {
    recordChange([&](collection::UpdatePlan& plan) { appendTo(plan.reloadedSections, sections); });
}
void UICollectionView::insertItems(const std::vector<IndexPath>& paths) {
    recordChange([&](collection::UpdatePlan& plan) { appendTo(plan.insertedItems, paths); });
}
void UICollectionView::deleteItems(const std::vector<IndexPath>& paths) {
    recordChange([&](collection::UpdatePlan& plan) { appendTo(plan.deletedItems, paths); });
}
void UICollectionView::reloadItems(const std::vector<IndexPath>& paths) {
    recordChange([&](collection::UpdatePlan& plan) { appendTo(plan.reloadedItems, paths); });
}
void UICollectionView::moveSection(std::ptrdiff_t section, std::ptrdiff_t newSection) {
    recordChange([&](collection::UpdatePlan& plan) { plan.movedSections.emplace_back(section, newSection); });
}
void UICollectionView::moveItem(const IndexPath& indexPath, const IndexPath& newIndexPath) {
    recordChange(
        [&](collection::UpdatePlan& plan) { plan.movedItems.emplace_back(indexPath, newIndexPath); });
}

// Asks the data source again for cells that are on screen and skips the other paths. Usually the
// same view comes back and nothing else has to change.
void UICollectionView::reconfigureItems(const std::vector<IndexPath>& indexPaths) {
    auto source = dataSource.lock();
    if (!source) return;
    for (const auto& path : indexPaths) {
        const ElementKey key{UICollectionElementCategory::cell, {}, path};
        auto found = shown_.find(key);
        if (found == shown_.end()) continue;
        auto old = found->second.view;
        // Key and view are set only for the duration of the data source call, which marks this
        // cell as the one being reconfigured.
        reconfiguring_ = key;
        reconfiguringView_ = old;
        auto cell = source->cellForItemAt(*this, path);
        reconfiguring_.reset();
        reconfiguringView_.reset();
        foundation::precondition(cell != nullptr, "The collection view's data source returned no cell");
        // The data source may have changed shown_ during the call, so the earlier iterator can't
        // be relied on and the key is looked up again.
        found = shown_.find(key);
        if (found == shown_.end() || cell == old) continue;
        // A cell of another kind: it takes the old one's place.
        auto attributes = found->second.attributes;
        tellDidEndDisplaying(key, *old);
        enqueue(key, found->second);
        // The attributes were taken out beforehand, because the new cell still needs them after
        // this entry is gone.
        shown_.erase(found);
        // Binary search needs selected_ to be sorted, an order that followSelection() restores
        // after updates.
        cell->setSelected(std::binary_search(selected_.begin(), selected_.end(), path));
        // Without this, a surrounding animation would make the new cell fly in from its initial
        // frame.
        UIView::performWithoutAnimation([&] { applyAttributes(*cell, *attributes); });
        placeInZOrder(cell, attributes->zIndex);
        shown_[key] = ShownElement{cell, attributes};
        tellWillDisplay(key, *cell);
    }
}

// One commit of batch updates (or of an animated layout change): where the elements on screen
// go, what follows them, and one animation to every element's end state.
class UICollectionView::UpdateCommit {
public:
    UpdateCommit(UICollectionView& view, bool layoutChange) : view_(view), layoutChange_(layoutChange) {}

    // The order matters. The mapping decides where elements go, the selection is applied to those
    // that stay, and the new layout must exist before elements are placed. placeWanted() takes the
    // visible ones out of staying_, so that sendAway() finds only the rest there.
    void run(const collection::UpdatePlan& plan, std::vector<Completion> completions) {
        resolve(plan);
        splitShown();
        followSelection();
        relayout();
        placeWanted();
        sendAway();
        animate(std::move(completions));
    }

private:
    // A view and the state it is to reach. The changes are collected first and applied together in
    // animate().
    struct Change {
        std::shared_ptr<UICollectionReusableView> view;
        Attributes end;
    };

    UICollectionView& view_;
    const bool layoutChange_;
    collection::UpdateMapping mapping_;
    // Keyed by the path after the update, whereas departing_ keeps the keys from before it.
    std::map<ElementKey, ShownElement> staying_;
    std::vector<std::pair<ElementKey, ShownElement>> departing_;
    std::vector<Change> changes_;

    void resolve(const collection::UpdatePlan& plan) {
        // A copy, because loading the new counts overwrites itemCounts_.
        const auto before = view_.itemCounts_;
        // A layout change leaves the data alone, so each element maps to itself and the counts are
        // not loaded again.
        if (layoutChange_) {
            mapping_ = collection::identityMapping(before);
            return;
        }
        // The data source already holds the new data at this point; the flag forces its counts to
        // be read.
        view_.needsReload_ = true;
        view_.loadCountsIfNeeded();
        mapping_ = collection::resolveUpdate(plan, before, view_.itemCounts_);
    }

    // Gives no value for a deleted section and for an index outside the old data.
    std::optional<std::ptrdiff_t> sectionAfter(std::ptrdiff_t section) const {
        if (section < 0 || static_cast<std::size_t>(section) >= mapping_.sectionAfter.size())
            return std::nullopt;
        return mapping_.sectionAfter[static_cast<std::size_t>(section)];
    }

    // Where the elements on screen go: under their new keys, or away.
    void splitShown() {
        // shown_ is emptied here and filled again by placeWanted() with the elements that belong
        // on screen.
        for (auto& [key, element] : std::exchange(view_.shown_, {})) {
            std::optional<ElementKey> moved;
            // Cells follow their item; other elements keep their item number and follow their
            // section. If a section is inserted at 0, the header of section 1 is kept under
            // section 2.
            if (key.category == UICollectionElementCategory::cell) {
                if (auto path = mapping_.after(key.indexPath)) moved = ElementKey{key.category, {}, *path};
            } else if (auto section = sectionAfter(key.indexPath.section)) {
                moved = ElementKey{key.category, key.kind, IndexPath::forItem(key.indexPath.item, *section)};
            }
            if (moved)
                staying_.emplace(std::move(*moved), std::move(element));
            else
                departing_.emplace_back(key, std::move(element));
        }
    }

    // Selection follows its items; a touch in progress ends.
    void followSelection() {
        std::vector<IndexPath> selected;
        // Deleted items drop out of the selection.
        for (const auto& path : view_.selected_)
            if (auto after = mapping_.after(path)) selected.push_back(*after);
        // Moves can change the order. With items 1 and 3 selected and item 3 moved to 0, the new
        // paths are 2 and 0, which must be sorted for the binary search below.
        std::sort(selected.begin(), selected.end());
        view_.selected_ = std::move(selected);
        if (view_.highlighted_) {
            // Cleared before the delegate is called, so the delegate sees no highlight left. The
            // path it gets is the one from before the update.
            const auto path = *std::exchange(view_.highlighted_, std::nullopt);
            if (auto d = view_.collectionDelegate()) d->didUnhighlightItemAt(view_, path);
        }
        view_.trackedTouch_.reset();
        for (auto& [key, element] : staying_)
            if (key.category == UICollectionElementCategory::cell) {
                auto& cell = static_cast<UICollectionViewCell&>(*element.view);
                cell.setHighlighted(false);
                cell.setSelected(
                    std::binary_search(view_.selected_.begin(), view_.selected_.end(), key.indexPath));
            }
    }

    // The layout for the new data, and the offset it proposes for it.
    void relayout() {
        auto& layout = *view_.layout_;
        // The flag is set directly so that the layout is prepared right here, without also
        // scheduling a layout pass as invalidateLayout() would.
        layout.invalidated_ = true;
        view_.prepareLayoutIfNeeded();
        // Must come after the preparation, as the flow layout compares its previous layout with
        // the new one. A pure layout change has no update items to report.
        if (!layoutChange_) layout.prepareForCollectionViewUpdates(mapping_.items);
        const CGPoint proposed = layout.targetContentOffsetForProposedContentOffset(view_.contentOffset());
        const CGPoint lowest = view_.minimumContentOffset();
        const CGPoint highest = view_.maximumContentOffset();
        // Content shorter than the view can put the highest offset under the lowest, and
        // std::clamp requires ordered limits. With a lowest of -20 and a highest of -150, the
        // upper limit becomes -20 and so does the target.
        const CGPoint target{std::clamp(proposed.x, lowest.x, std::max(lowest.x, highest.x)),
                             std::clamp(proposed.y, lowest.y, std::max(lowest.y, highest.y))};
        // While the user drags or the view still decelerates, the offset belongs to that movement
        // and is left alone.
        if (target != view_.contentOffset() && !view_.isDragging() && !view_.isDecelerating())
            view_.setContentOffset(target);
    }

    // Where an element coming on screen starts: the layout's initial attributes, else faded in
    // when it is new, else where it ends.
    Attributes appearing(const ElementKey& key, const Attributes& end) const {
        auto& layout = *view_.layout_;
        Attributes start;
        bool isNew = false;
        switch (key.category) {
            case UICollectionElementCategory::cell:
                start = layout.initialLayoutAttributesForAppearingItem(key.indexPath);
                isNew = mapping_.isNew(key.indexPath);
                break;
            case UICollectionElementCategory::supplementaryView: {
                start =
                    layout.initialLayoutAttributesForAppearingSupplementaryElement(key.kind, key.indexPath);
                // A negative section turns into a very large number here and fails the range test.
                const auto section = static_cast<std::size_t>(key.indexPath.section);
                isNew = section < mapping_.isNewSection.size() && mapping_.isNewSection[section];
                break;
            }
            case UICollectionElementCategory::decorationView: {
                start = layout.initialLayoutAttributesForAppearingDecorationElement(key.kind, key.indexPath);
                const auto inserted = layout.indexPathsToInsertForDecorationViewOfKind(key.kind);
                isNew = std::find(inserted.begin(), inserted.end(), key.indexPath) != inserted.end();
                break;
            }
        }
        // The layout's answer wins, even for an element that is not new.
        if (start) return start;
        // An element that existed but was off screen starts in its end state, and so does any
        // element in a layout change.
        return isNew && !layoutChange_ ? faded(end) : end;
    }

    // Where an element leaving ends: the layout's final attributes, else faded out in place.
    Attributes disappearing(const ElementKey& key, const Attributes& current) const {
        auto& layout = *view_.layout_;
        Attributes end;
        switch (key.category) {
            case UICollectionElementCategory::cell:
                end = layout.finalLayoutAttributesForDisappearingItem(key.indexPath);
                break;
            case UICollectionElementCategory::supplementaryView:
                end =
                    layout.finalLayoutAttributesForDisappearingSupplementaryElement(key.kind, key.indexPath);
                break;
            case UICollectionElementCategory::decorationView:
                end = layout.finalLayoutAttributesForDisappearingDecorationElement(key.kind, key.indexPath);
                break;
        }
        return end ? end : faded(current);
    }

    // Every element the layout wants on screen: those staying move, the others come on.
    void placeWanted() {
        for (auto& [key, attributes] : view_.wantedElements()) {
            if (auto found = staying_.find(key); found != staying_.end()) {
                auto element = std::move(found->second);
                // Taken out so that sendAway() does not send a visible element off the screen.
                staying_.erase(found);
                // The new attributes are recorded at once, while the view itself keeps its old
                // geometry until the animation block.
                element.attributes = attributes;
                view_.placeInZOrder(element.view, attributes->zIndex);
                changes_.push_back({element.view, attributes});
                view_.shown_.emplace(key, std::move(element));
                continue;
            }
            // The view is first shown with its starting attributes. The lines below then record
            // the end state, which the animation moves it to.
            auto view = view_.showNewElement(key, appearing(key, attributes));
            if (!view) continue;
            view_.shown_[key].attributes = attributes;
            changes_.push_back({view, attributes});
        }
    }

    // Elements that stay but leave the visible rect go to their new place, then away; the
    // departing ones to their final place.
    void sendAway() {
        for (auto& [key, element] : staying_) {
            // If the layout has no attributes for the new key, the element stays where it was
            // until it is removed.
            auto end = view_.attributesFor(key);
            changes_.push_back({element.view, end ? end : element.attributes});
            // The views are kept in leaving_ until animationFinished() collects them. A new key
            // from here and an old key from the loop below can be equal, so entries are appended
            // instead of stored by key.
            view_.leaving_.emplace_back(key, std::move(element));
        }
        for (auto& [key, element] : departing_) {
            changes_.push_back({element.view, disappearing(key, element.attributes)});
            view_.leaving_.emplace_back(key, std::move(element));
        }
    }

    // Every end state in one animation block.
    void animate(std::vector<Completion> completions) {
        // Counted before the animation starts, so that the matching decrement finds it even if the
        // animation ends at once.
        ++view_.runningAnimations_;
        // A weak reference, so a running animation does not keep the collection view alive.
        std::weak_ptr<UIView> weak = view_.shared_from_this();
        UIView::animate(
            updateAnimationDuration,
            [&] {
                // This block refers to the commit object, which ends with commitUpdates(), so it
                // has to run before animate() returns. The completion block holds its own data for
                // that reason.
                for (const auto& change : changes_) applyAttributes(*change.view, *change.end);
                if (!layoutChange_) view_.layout_->finalizeCollectionViewUpdates();
            },
            [weak, completions = std::move(completions)](bool finished) {
                // The completions are called even if the view is gone by then; only its own
                // cleanup is skipped.
                if (auto strong = std::static_pointer_cast<UICollectionView>(weak.lock()))
                    strong->animationFinished();
                for (const auto& completion : completions)
                    if (completion) completion(finished);
            });
    }
};

// The commit object lives just for this call; what has to outlast it is in the view or in the
// completion block.
void UICollectionView::commitUpdates(const collection::UpdatePlan& plan, bool layoutChange,
                                     std::vector<Completion> completions) {
    UpdateCommit(*this, layoutChange).run(plan, std::move(completions));
}

// Cleans up after the last of any overlapping animations. Since leaving_ is shared by them,
// clearing it sooner would remove views that are still moving.
void UICollectionView::animationFinished() {
    if (runningAnimations_ > 0) --runningAnimations_;
    if (runningAnimations_ > 0) return;
    // Emptied before the loop, so an update started by the delegate can add new entries without
    // disturbing it.
    for (auto& [key, element] : std::exchange(leaving_, {})) {
        // A view that came back on screen in the meantime was made anew; this one goes.
        if (element.view) tellDidEndDisplaying(key, *element.view);
        enqueue(key, element);
    }
    setNeedsLayout();
    // Runs the pass immediately, so the elements on screen are brought up to date as soon as the
    // animation has ended.
    layoutPass();
}

}  // namespace ui
