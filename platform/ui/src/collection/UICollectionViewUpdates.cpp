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

Attributes faded(const Attributes& attributes) {
    auto copy = attributes->copy();
    copy->alpha = 0;
    return copy;
}

}  // namespace

void UICollectionView::reloadData() {
    // Inside batch updates the update itself brings the new data.
    if (batchDepth_ > 0) return;
    needsReload_ = true;
    trackedTouch_.reset();
    highlighted_.reset();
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

collection::UpdatePlan& UICollectionView::recording() {
    if (!recording_) recording_ = std::make_unique<collection::UpdatePlan>();
    return *recording_;
}

bool UICollectionView::hasUncommittedUpdates() const { return batchDepth_ > 0; }

void UICollectionView::performBatchUpdates(const std::function<void()>& updates, Completion completion) {
    attachLayoutIfNeeded();
    if (batchDepth_ == 0) {
        // The counts and views before the update, from the data as it was.
        reloadIfDataSourceChanged();
        loadCountsIfNeeded();
        if (needsLayout() || layout_->isInvalidated()) layoutPass();
    }
    ++batchDepth_;
    recording();
    if (updates) updates();
    --batchDepth_;
    if (completion) pendingCompletions_.push_back(std::move(completion));
    if (batchDepth_ > 0) return;
    auto plan = std::move(*std::exchange(recording_, nullptr));
    commitUpdates(plan, false, std::exchange(pendingCompletions_, {}));
}

// Outside batch updates each change is a batch update of its own.
void UICollectionView::recordChange(const std::function<void(collection::UpdatePlan&)>& change) {
    if (batchDepth_ > 0) {
        change(recording());
        return;
    }
    performBatchUpdates([&] { change(recording()); });
}

namespace {
template <typename T>
void appendTo(std::vector<T>& list, const std::vector<T>& values) {
    list.insert(list.end(), values.begin(), values.end());
}
}  // namespace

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

void UICollectionView::reconfigureItems(const std::vector<IndexPath>& indexPaths) {
    auto source = dataSource.lock();
    if (!source) return;
    for (const auto& path : indexPaths) {
        const ElementKey key{UICollectionElementCategory::cell, {}, path};
        auto found = shown_.find(key);
        if (found == shown_.end()) continue;
        auto old = found->second.view;
        reconfiguring_ = key;
        reconfiguringView_ = old;
        auto cell = source->cellForItemAt(*this, path);
        reconfiguring_.reset();
        reconfiguringView_.reset();
        foundation::precondition(cell != nullptr, "The collection view's data source returned no cell");
        found = shown_.find(key);
        if (found == shown_.end() || cell == old) continue;
        // A cell of another kind: it takes the old one's place.
        auto attributes = found->second.attributes;
        tellDidEndDisplaying(key, *old);
        enqueue(key, found->second);
        shown_.erase(found);
        cell->setSelected(std::binary_search(selected_.begin(), selected_.end(), path));
        UIView::performWithoutAnimation([&] { applyAttributes(*cell, *attributes); });
        placeInZOrder(cell, attributes->zIndex);
        shown_[key] = ShownElement{cell, attributes};
        tellWillDisplay(key, *cell);
    }
}

void UICollectionView::commitUpdates(const collection::UpdatePlan& plan, bool layoutChange,
                                     std::vector<Completion> completions) {
    const auto before = itemCounts_;
    collection::UpdateMapping mapping;
    if (layoutChange) {
        mapping = collection::identityMapping(before);
    } else {
        needsReload_ = true;
        loadCountsIfNeeded();
        mapping = collection::resolveUpdate(plan, before, itemCounts_);
    }

    // Where the elements on screen go.
    auto sectionAfter = [&](std::ptrdiff_t section) -> std::optional<std::ptrdiff_t> {
        if (section < 0 || static_cast<std::size_t>(section) >= mapping.sectionAfter.size())
            return std::nullopt;
        return mapping.sectionAfter[static_cast<std::size_t>(section)];
    };
    std::map<ElementKey, ShownElement> staying;
    std::vector<std::pair<ElementKey, ShownElement>> departing;
    for (auto& [key, element] : std::exchange(shown_, {})) {
        std::optional<ElementKey> moved;
        if (key.category == UICollectionElementCategory::cell) {
            if (auto path = mapping.after(key.indexPath)) moved = ElementKey{key.category, {}, *path};
        } else if (auto section = sectionAfter(key.indexPath.section)) {
            moved = ElementKey{key.category, key.kind, IndexPath::forItem(key.indexPath.item, *section)};
        }
        if (moved)
            staying.emplace(std::move(*moved), std::move(element));
        else
            departing.emplace_back(key, std::move(element));
    }

    // Selection follows its items; a touch in progress ends.
    std::vector<IndexPath> selected;
    for (const auto& path : selected_)
        if (auto after = mapping.after(path)) selected.push_back(*after);
    std::sort(selected.begin(), selected.end());
    selected_ = std::move(selected);
    if (highlighted_) {
        const auto path = *std::exchange(highlighted_, std::nullopt);
        if (auto d = collectionDelegate()) d->didUnhighlightItemAt(*this, path);
    }
    trackedTouch_.reset();
    for (auto& [key, element] : staying)
        if (key.category == UICollectionElementCategory::cell) {
            auto& cell = static_cast<UICollectionViewCell&>(*element.view);
            cell.setHighlighted(false);
            cell.setSelected(std::binary_search(selected_.begin(), selected_.end(), key.indexPath));
        }

    // The layout for the new data.
    layout_->invalidated_ = true;
    prepareLayoutIfNeeded();
    if (!layoutChange) layout_->prepareForCollectionViewUpdates(mapping.items);
    {
        const CGPoint proposed = layout_->targetContentOffsetForProposedContentOffset(contentOffset());
        const CGPoint lowest = minimumContentOffset();
        const CGPoint highest = maximumContentOffset();
        const CGPoint target{std::clamp(proposed.x, lowest.x, std::max(lowest.x, highest.x)),
                             std::clamp(proposed.y, lowest.y, std::max(lowest.y, highest.y))};
        if (target != contentOffset() && !isDragging() && !isDecelerating()) setContentOffset(target);
    }

    // Every element's end state, applied in one animation block. Elements coming on screen
    // start from the layout's initial attributes (faded in when the layout gives none and
    // they are new); those leaving end at its final attributes (faded out when it gives none).
    struct Change {
        std::shared_ptr<UICollectionReusableView> view;
        Attributes end;
    };
    std::vector<Change> changes;
    for (auto& [key, attributes] : wantedElements()) {
        if (auto found = staying.find(key); found != staying.end()) {
            auto element = std::move(found->second);
            staying.erase(found);
            element.attributes = attributes;
            placeInZOrder(element.view, attributes->zIndex);
            changes.push_back({element.view, attributes});
            shown_.emplace(key, std::move(element));
            continue;
        }
        Attributes start;
        bool isNew = false;
        switch (key.category) {
            case UICollectionElementCategory::cell:
                start = layout_->initialLayoutAttributesForAppearingItem(key.indexPath);
                isNew = mapping.isNew(key.indexPath);
                break;
            case UICollectionElementCategory::supplementaryView:
                start =
                    layout_->initialLayoutAttributesForAppearingSupplementaryElement(key.kind, key.indexPath);
                isNew = static_cast<std::size_t>(key.indexPath.section) < mapping.isNewSection.size() &&
                        mapping.isNewSection[static_cast<std::size_t>(key.indexPath.section)];
                break;
            case UICollectionElementCategory::decorationView: {
                start =
                    layout_->initialLayoutAttributesForAppearingDecorationElement(key.kind, key.indexPath);
                const auto inserted = layout_->indexPathsToInsertForDecorationViewOfKind(key.kind);
                isNew = std::find(inserted.begin(), inserted.end(), key.indexPath) != inserted.end();
                break;
            }
        }
        if (!start) start = isNew && !layoutChange ? faded(attributes) : attributes;
        auto view = showNewElement(key, start);
        if (!view) continue;
        shown_[key].attributes = attributes;
        changes.push_back({view, attributes});
    }
    // Elements that stay but leave the visible rect go to their new place, then away.
    for (auto& [key, element] : staying) {
        auto end = attributesFor(key);
        changes.push_back({element.view, end ? end : element.attributes});
        leaving_.emplace_back(key, std::move(element));
    }
    for (auto& [key, element] : departing) {
        Attributes end;
        switch (key.category) {
            case UICollectionElementCategory::cell:
                end = layout_->finalLayoutAttributesForDisappearingItem(key.indexPath);
                break;
            case UICollectionElementCategory::supplementaryView:
                end = layout_->finalLayoutAttributesForDisappearingSupplementaryElement(key.kind,
                                                                                        key.indexPath);
                break;
            case UICollectionElementCategory::decorationView:
                end = layout_->finalLayoutAttributesForDisappearingDecorationElement(key.kind, key.indexPath);
                break;
        }
        changes.push_back({element.view, end ? end : faded(element.attributes)});
        leaving_.emplace_back(key, std::move(element));
    }

    ++runningAnimations_;
    std::weak_ptr<UIView> weak = shared_from_this();
    UIView::animate(
        updateAnimationDuration,
        [&] {
            for (const auto& change : changes) applyAttributes(*change.view, *change.end);
            if (!layoutChange) layout_->finalizeCollectionViewUpdates();
        },
        [weak, completions = std::move(completions)](bool finished) {
            if (auto strong = std::static_pointer_cast<UICollectionView>(weak.lock()))
                strong->animationFinished();
            for (const auto& completion : completions)
                if (completion) completion(finished);
        });
}

void UICollectionView::animationFinished() {
    if (runningAnimations_ > 0) --runningAnimations_;
    if (runningAnimations_ > 0) return;
    for (auto& [key, element] : std::exchange(leaving_, {})) {
        // A view that came back on screen in the meantime was made anew; this one goes.
        if (element.view) tellDidEndDisplaying(key, *element.view);
        enqueue(key, element);
    }
    setNeedsLayout();
    layoutPass();
}

}  // namespace ui
