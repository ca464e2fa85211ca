/*
 * Remembers the sizes elements preferred and hands them back to the solvers while the proposal
 * still matches. Sizes are stored by element key, so a batch update has to rename the keys before
 * the next layout reads them. UpdateIndexMap does this in two passes: it first sorts the updates
 * into sets of removals, insertions and moves, then answers where each old index went. An index
 * without an answer loses its size.
 */
#include "SelfSizingCache.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace ui::compositional {

namespace {

using foundation::IndexPath;
using Action = UICollectionViewUpdateItem::Action;

// Lengths closer than this are the same proposal (layout arithmetic drifts by fractions).
constexpr CGFloat sameLength = 0.5;

// Where the elements of a batch update go: removals name old indices, insertions new ones,
// moves one of each. A survivor's new index is its old one less the removals before it, then
// pushed along by every insertion at or before where it lands.
class UpdateIndexMap {
public:
    // Removed and dropped are separate sets: removed indices shift the survivors after them,
    // dropped ones lose their sizes. A deletion is both, a reload is dropped only, and a move is a
    // removal plus an insertion that keeps its size. An update lacking an index path it needs is
    // ignored.
    explicit UpdateIndexMap(const std::vector<UICollectionViewUpdateItem>& updates) {
        for (const auto& update : updates) {
            const auto& before = update.indexPathBeforeUpdate;
            const auto& after = update.indexPathAfterUpdate;
            if (update.isSection) {
                switch (update.updateAction) {
                    case Action::remove:
                        if (before)
                            removedSections_.insert(before->section),
                                droppedSections_.insert(before->section);
                        break;
                    case Action::reload:
                        if (before) droppedSections_.insert(before->section);
                        break;
                    case Action::insert:
                        if (after) insertedSections_.insert(after->section);
                        break;
                    case Action::move:
                        if (before && after) {
                            removedSections_.insert(before->section);
                            insertedSections_.insert(after->section);
                            movedSections_[before->section] = after->section;
                        }
                        break;
                    case Action::none:
                        break;
                }
                continue;
            }
            switch (update.updateAction) {
                case Action::remove:
                    if (before) removedItems_.insert(*before), droppedItems_.insert(*before);
                    break;
                case Action::reload:
                    if (before) droppedItems_.insert(*before);
                    break;
                case Action::insert:
                    if (after) insertedItems_.insert(*after);
                    break;
                case Action::move:
                    if (before && after) {
                        removedItems_.insert(*before);
                        insertedItems_.insert(*after);
                        movedItems_[*before] = *after;
                    }
                    break;
                case Action::none:
                    break;
            }
        }
    }

    // Dropped is checked before moved, so a section that is both reloaded and moved loses its
    // sizes. A moved section goes straight to its stated destination, with no shifting.
    std::optional<std::ptrdiff_t> section(std::ptrdiff_t old) const {
        if (droppedSections_.contains(old)) return std::nullopt;
        if (auto moved = movedSections_.find(old); moved != movedSections_.end()) return moved->second;
        return shifted(old, countBelow(removedSections_, old), insertedSections_);
    }

    // Removals are counted in the item's old section and insertions in its new one, so items
    // follow a section that itself shifts or moves.
    std::optional<IndexPath> item(const IndexPath& old) const {
        const auto newSection = section(old.section);
        if (!newSection || droppedItems_.contains(old)) return std::nullopt;
        if (auto moved = movedItems_.find(old); moved != movedItems_.end()) return moved->second;
        // Both bounds rely on index paths sorting by section first and then by item, which makes
        // the distance the number of removed items ahead of this one in its section.
        const auto removedBefore = std::distance(removedItems_.lower_bound(IndexPath(0, old.section)),
                                                 removedItems_.lower_bound(old));
        std::set<std::ptrdiff_t> inserted;
        for (auto it = insertedItems_.lower_bound(IndexPath(0, *newSection));
             it != insertedItems_.end() && it->section == *newSection; ++it)
            inserted.insert(it->item);
        return IndexPath(shifted(old.item, removedBefore, inserted), *newSection);
    }

private:
    static std::ptrdiff_t countBelow(const std::set<std::ptrdiff_t>& indices, std::ptrdiff_t index) {
        return std::distance(indices.begin(), indices.lower_bound(index));
    }
    static std::ptrdiff_t shifted(std::ptrdiff_t old, std::ptrdiff_t removedBefore,
                                  const std::set<std::ptrdiff_t>& inserted) {
        // Insertions must be visited in ascending order, as the set does, because each one can
        // push the index onto the next. Old index 5 with one removal before it and insertions at 0
        // and 5 goes 4, 5, 6.
        std::ptrdiff_t index = old - removedBefore;
        for (std::ptrdiff_t at : inserted)
            if (at <= index) ++index;
        return index;
    }

    std::set<std::ptrdiff_t> removedSections_, droppedSections_, insertedSections_;
    std::map<std::ptrdiff_t, std::ptrdiff_t> movedSections_;
    std::set<IndexPath> removedItems_, droppedItems_, insertedItems_;
    std::map<IndexPath, IndexPath> movedItems_;
};

}  // namespace

void SelfSizingCache::record(const LayoutElementKey& key, CGSize proposed, CGSize preferred) {
    // A size that is not finite or is negative would spoil every position worked out from it, so
    // it is dropped and an earlier entry stays. Zero is accepted.
    if (!std::isfinite(preferred.width) || !std::isfinite(preferred.height) || preferred.width < 0 ||
        preferred.height < 0)
        return;
    entries_[key] = {proposed, preferred};
}

std::optional<CGSize> SelfSizingCache::fitted(const LayoutElementKey& key, CGSize proposed,
                                              SelfSizingAxes axes) const {
    // With no self-sizing axis the proposal stands, whatever was recorded.
    if (!axes.width && !axes.height) return std::nullopt;
    auto found = entries_.find(key);
    if (found == entries_.end()) return std::nullopt;
    const Entry& entry = found->second;
    // Just the fixed side has to match. A height measured at width 320 still holds at 320.3 but
    // not at 320.5. When both axes size themselves, neither check applies.
    if (!axes.width && std::abs(entry.proposed.width - proposed.width) >= sameLength) return std::nullopt;
    if (!axes.height && std::abs(entry.proposed.height - proposed.height) >= sameLength) return std::nullopt;
    // The fixed side takes the current proposal, not the recorded one, so small drift doesn't
    // stick.
    return CGSize{axes.width ? entry.preferred.width : proposed.width,
                  axes.height ? entry.preferred.height : proposed.height};
}

void SelfSizingCache::applyUpdates(const std::vector<UICollectionViewUpdateItem>& updates) {
    if (updates.empty() || entries_.empty()) return;
    const UpdateIndexMap map(updates);
    // Built as a new map because a new key may equal the old key of an entry not yet visited;
    // renaming in place could overwrite it.
    std::unordered_map<LayoutElementKey, Entry> moved;
    for (auto& [key, entry] : entries_) {
        LayoutElementKey newKey = key;
        if (key.category == UICollectionElementCategory::cell) {
            const auto path = map.item(key.indexPath);
            if (!path) continue;
            newKey.indexPath = *path;
        } else {
            // Other elements follow their section and keep their item index, since item updates
            // say nothing about them.
            const auto section = map.section(key.indexPath.section);
            if (!section) continue;
            newKey.indexPath.section = *section;
        }
        moved.emplace(std::move(newKey), entry);
    }
    entries_ = std::move(moved);
}

}  // namespace ui::compositional
