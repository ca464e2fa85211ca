/*
 * Turns a batch of section and item changes, plus the item counts of each section before and
 * after, into a map from old positions to new ones and a list of change records for the layout.
 * Both resolving entry points run the same one-shot resolver, which settles sections first because
 * the handling of item changes depends on which sections stay. Rule violations travel as a
 * file-local exception; one entry point reports it as a fatal error, the other answers with no
 * mapping. Old indices are checked against the counts before, new ones against the counts after.
 */
#include "UpdatePlan.hpp"

#include <algorithm>
#include <set>
#include <string>

#include "foundation/FatalError.hpp"

namespace ui::collection {
namespace {

using foundation::IndexPath;
using Action = UICollectionViewUpdateItem::Action;

// The two overloads let the templates below print a section index or an index path with the same
// call.
std::string str(std::ptrdiff_t value) { return std::to_string(value); }
std::string str(const IndexPath& path) { return "(" + str(path.section) + ", " + str(path.item) + ")"; }

// Raised inside this file only: the public entry points turn it into a fatal error or an
// absent mapping.
struct InvalidUpdate {
    // Holds the bare reason; resolveUpdate puts its own prefix in front, and tryResolveUpdate
    // drops the text.
    std::string message;
};

[[noreturn]] void invalid(const std::string& message) { throw InvalidUpdate{message}; }

// Collapses repeats, so naming the same delete, reload or insert twice counts once: {3, 1, 3}
// becomes {1, 3}. The sorted result is also what requireDisjoint needs as its second argument.
template <typename T>
std::vector<T> sortedUnique(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
}

// b must be sorted, because it is searched by bisection; a may be in any order, and its first
// element also found in b is the one named in the message.
template <typename T>
void requireDisjoint(const std::vector<T>& a, const std::vector<T>& b, const std::string& what) {
    for (const auto& value : a)
        if (std::binary_search(b.begin(), b.end(), value)) invalid("attempt to " + what + " " + str(value));
}

template <typename T>
void requireDistinct(const std::vector<T>& values, const std::string& what) {
    // Sorts a copy, since the caller's order matters: the item move lists are paired by position,
    // and sorting one of them would tear sources from their targets.
    auto sorted = values;
    std::sort(sorted.begin(), sorted.end());
    auto repeated = std::adjacent_find(sorted.begin(), sorted.end());
    if (repeated != sorted.end()) invalid("attempt to " + what + " " + str(*repeated) + " twice");
}

void requireSection(std::ptrdiff_t section, std::size_t count, const std::string& what, const char* when) {
    if (section < 0 || static_cast<std::size_t>(section) >= count)
        invalid("attempt to " + what + " section " + str(section) + ", but there are only " +
                str(std::ptrdiff_t(count)) + " sections " + when + " the update");
}

void requireItem(const IndexPath& path, const std::vector<std::ptrdiff_t>& counts, const std::string& what,
                 const char* when) {
    // The section has to pass first, as it indexes counts on the next line. The text is built so
    // that a bad section reads "attempt to delete item 3 in section 5, but there are only 2
    // sections before the update".
    requireSection(path.section, counts.size(), what + " item " + str(path.item) + " in", when);
    const auto count = counts[static_cast<std::size_t>(path.section)];
    if (path.item < 0 || path.item >= count)
        invalid("attempt to " + what + " item " + str(path.item) + " in section " + str(path.section) +
                ", which only contains " + str(count) + " items " + when + " the update");
}

// A missing path marks the side on which the element doesn't exist: inserts have no before,
// removals no after.
UICollectionViewUpdateItem updateItem(Action action, std::optional<IndexPath> before,
                                      std::optional<IndexPath> after, bool isSection) {
    UICollectionViewUpdateItem item;
    item.updateAction = action;
    item.indexPathBeforeUpdate = before;
    item.indexPathAfterUpdate = after;
    item.isSection = isSection;
    return item;
}

// Section-level paths carry the section and an item the layout ignores.
IndexPath sectionPath(std::ptrdiff_t section) { return IndexPath::forItem(-1, section); }

}  // namespace

// Concatenates without checking; conflicts between the two plans surface only when the result is
// resolved. Both plans must use the same before and after indices, and other must be a different
// object, since a vector can't insert its own range into itself.
void UpdatePlan::append(const UpdatePlan& other) {
    auto add = [](auto& into, const auto& from) { into.insert(into.end(), from.begin(), from.end()); };
    add(insertedSections, other.insertedSections);
    add(deletedSections, other.deletedSections);
    add(reloadedSections, other.reloadedSections);
    add(movedSections, other.movedSections);
    add(insertedItems, other.insertedItems);
    add(deletedItems, other.deletedItems);
    add(reloadedItems, other.reloadedItems);
    add(movedItems, other.movedItems);
}

// Answers none for a path outside the old counts as well as for a deleted or reloaded item, so
// callers can't tell these apart. A section-level path with item -1 also gets none, even if its
// section stays.
std::optional<IndexPath> UpdateMapping::after(const IndexPath& before) const {
    if (before.section < 0 || static_cast<std::size_t>(before.section) >= itemAfter.size())
        return std::nullopt;
    const auto& items = itemAfter[static_cast<std::size_t>(before.section)];
    if (before.item < 0 || static_cast<std::size_t>(before.item) >= items.size()) return std::nullopt;
    return items[static_cast<std::size_t>(before.item)];
}

// A place outside the new counts is reported as new, which matches after(): no old element is
// known to lead there.
bool UpdateMapping::isNew(const IndexPath& after) const {
    if (after.section < 0 || static_cast<std::size_t>(after.section) >= isNewItem.size()) return true;
    const auto& items = isNewItem[static_cast<std::size_t>(after.section)];
    if (after.item < 0 || static_cast<std::size_t>(after.item) >= items.size()) return true;
    return items[static_cast<std::size_t>(after.item)];
}

namespace {

// Resolves one plan against the counts before and after, in phases: the sections' changes
// checked and mapped, then the items' changes within the sections that stay, then what the
// layout hears.
class Resolver {
public:
    Resolver(const UpdatePlan& plan, const std::vector<std::ptrdiff_t>& before,
             const std::vector<std::ptrdiff_t>& after)
        : plan_(plan),
          before_(before),
          after_(after),
          oldSections_(before.size()),
          newSections_(after.size()) {}

    // The order is fixed: mapSections indexes with values checkSections has validated,
    // collectItemChanges asks the section map which sections stay, and markItemChanges sizes the
    // tables that the loop fills. Call it once per object, because it moves the mapping out and
    // the lists gathered on the way are not reset.
    UpdateMapping run() {
        checkSections();
        mapSections();
        collectItemChanges();
        markItemChanges();
        // Inserted and reloaded sections are skipped: their items are already marked new, and
        // their counts need not add up, so a reloaded section may go from 5 items to 50.
        for (std::size_t j = 0; j < newSections_; ++j)
            if (!mapping_.isNewSection[j]) mapItemsOfSection(j);
        tellLayout();
        return std::move(mapping_);
    }

private:
    // The plan and counts are borrowed, so they must outlive the resolver; resolve() keeps it only
    // for the length of one expression.
    const UpdatePlan& plan_;
    const std::vector<std::ptrdiff_t>& before_;
    const std::vector<std::ptrdiff_t>& after_;
    const std::size_t oldSections_;
    const std::size_t newSections_;
    UpdateMapping mapping_;

    // The first three are sorted and free of repeats, while the move lists keep the plan's order.
    std::vector<std::ptrdiff_t> deleted_, reloaded_, inserted_, moveSources_, moveTargets_;
    // Place by place after the update: the old section there (-1: inserted).
    std::vector<std::ptrdiff_t> sourceSection_;

    // Entry m of itemMoveSources_ belongs to entry m of itemMoveTargets_, so these two are never
    // sorted in place. The other three end up sorted and without repeats.
    std::vector<IndexPath> itemDeletes_, itemReloads_, itemInserts_, itemMoveSources_, itemMoveTargets_;
    // Both are indexed by old section, then old item. Gone means deleted or moved away, so the
    // item no longer takes part in filling the remaining places in order.
    std::vector<std::vector<bool>> itemGone_, itemReloaded_;
    // Per old section, and per new one.
    std::vector<std::ptrdiff_t> deletesIn_, movesOutOf_, insertsIn_, movesInto_;

    // Valid only after mapSections and for an index already range-checked. A reloaded section
    // counts as not surviving, although it still has a place after the update.
    bool oldSectionSurvives(std::ptrdiff_t s) const {
        return mapping_.sectionAfter[static_cast<std::size_t>(s)].has_value();
    }
    bool newSectionIsNew(std::ptrdiff_t s) const {
        return mapping_.isNewSection[static_cast<std::size_t>(s)];
    }

    void checkSections() {
        deleted_ = sortedUnique(plan_.deletedSections);
        reloaded_ = sortedUnique(plan_.reloadedSections);
        inserted_ = sortedUnique(plan_.insertedSections);
        for (const auto& [from, to] : plan_.movedSections)
            moveSources_.push_back(from), moveTargets_.push_back(to);
        for (auto s : deleted_) requireSection(s, oldSections_, "delete", "before");
        for (auto s : reloaded_) requireSection(s, oldSections_, "reload", "before");
        for (auto s : moveSources_) requireSection(s, oldSections_, "move", "before");
        for (auto s : inserted_) requireSection(s, newSections_, "insert", "after");
        for (auto s : moveTargets_) requireSection(s, newSections_, "move a section to", "after");
        // Repeated moves are errors rather than being merged like repeated deletes: one old
        // section can't land in two places, nor can two sections share one.
        requireDistinct(moveSources_, "move section");
        requireDistinct(moveTargets_, "move a section to section");
        // The disjointness checks leave each old section with at most one change and each new
        // place with at most one claim, so the assignments in mapSections can't overwrite each
        // other.
        requireDisjoint(deleted_, reloaded_, "delete and reload section");
        requireDisjoint(sortedUnique(moveSources_), deleted_, "move and delete section");
        requireDisjoint(sortedUnique(moveSources_), reloaded_, "move and reload section");
        requireDisjoint(sortedUnique(moveTargets_), inserted_, "move a section to an inserted section");

        // Moves don't alter the total. The unsigned subtraction can't wrap, because deleted_ holds
        // distinct indices below oldSections_. With 4 sections, 1 deleted and 2 inserted, 5 must
        // remain.
        const std::size_t expectedSections = oldSections_ - deleted_.size() + inserted_.size();
        if (expectedSections != newSections_)
            invalid("invalid number of sections. The number of sections after the update (" +
                    str(std::ptrdiff_t(newSections_)) + ") must be equal to the number before the update (" +
                    str(std::ptrdiff_t(oldSections_)) + "), plus or minus the number inserted or deleted (" +
                    str(std::ptrdiff_t(inserted_.size())) + " inserted, " +
                    str(std::ptrdiff_t(deleted_.size())) + " deleted)");
    }

    // Inserts and move targets claim their places first, then the untouched old sections fill the
    // rest in their old order. With 3 sections and a move from 0 to 2, sourceSection_ goes from
    // {-2, -2, 0} to {1, 2, 0}, and sectionAfter becomes {2, 0, 1}.
    void mapSections() {
        // -2 marks a place nobody has claimed yet, kept apart from -1 for an inserted section;
        // none is left after the fill loop.
        sourceSection_.assign(newSections_, -2);
        for (auto s : inserted_) sourceSection_[static_cast<std::size_t>(s)] = -1;
        for (const auto& [from, to] : plan_.movedSections)
            sourceSection_[static_cast<std::size_t>(to)] = from;
        std::vector<bool> oldGone(oldSections_, false);
        for (auto s : deleted_) oldGone[static_cast<std::size_t>(s)] = true;
        for (auto s : moveSources_) oldGone[static_cast<std::size_t>(s)] = true;
        std::size_t nextKept = 0;
        for (auto& source : sourceSection_) {
            if (source != -2) continue;
            while (nextKept < oldSections_ && oldGone[nextKept]) ++nextKept;
            // The count check in checkSections makes the unclaimed places exactly as many as the
            // kept old sections, so nextKept doesn't run past the end here.
            source = static_cast<std::ptrdiff_t>(nextKept++);
        }
        mapping_.sectionAfter.assign(oldSections_, std::nullopt);
        mapping_.isNewSection.assign(newSections_, false);
        std::vector<bool> oldReloaded(oldSections_, false);
        for (auto s : reloaded_) oldReloaded[static_cast<std::size_t>(s)] = true;
        for (std::size_t j = 0; j < newSections_; ++j) {
            const auto source = sourceSection_[j];
            // A reloaded section is flagged new and gets no sectionAfter entry, but its source
            // stays in sourceSection_, where tellLayout looks up its new place.
            if (source < 0 || oldReloaded[static_cast<std::size_t>(source)]) {
                mapping_.isNewSection[j] = true;
                continue;
            }
            mapping_.sectionAfter[static_cast<std::size_t>(source)] = static_cast<std::ptrdiff_t>(j);
        }
    }

    // Changes inside sections that are deleted, reloaded or inserted are part of those.
    void collectItemChanges() {
        for (const auto& path : plan_.deletedItems) {
            // The range check comes before the filter, so a bad index is an error even in a
            // section whose item changes are dropped, and oldSectionSurvives gets a valid index.
            requireItem(path, before_, "delete", "before");
            if (oldSectionSurvives(path.section)) itemDeletes_.push_back(path);
        }
        for (const auto& path : plan_.reloadedItems) {
            requireItem(path, before_, "reload", "before");
            if (oldSectionSurvives(path.section)) itemReloads_.push_back(path);
        }
        for (const auto& path : plan_.insertedItems) {
            requireItem(path, after_, "insert", "after");
            if (!newSectionIsNew(path.section)) itemInserts_.push_back(path);
        }
        for (const auto& [from, to] : plan_.movedItems) {
            requireItem(from, before_, "move", "before");
            requireItem(to, after_, "move an item to", "after");
            // Unlike deletes and inserts, a move can't be absorbed by a section change at one end,
            // since its other end may lie in a section that stays. It is therefore refused.
            if (!oldSectionSurvives(from.section))
                invalid("attempt to move item " + str(from) +
                        " out of a section that is deleted or reloaded");
            if (newSectionIsNew(to.section))
                invalid("attempt to move item " + str(from) + " into a section that is inserted or reloaded");
            itemMoveSources_.push_back(from);
            itemMoveTargets_.push_back(to);
        }
        // Merging repeats here keeps the per-section tallies right: an item deleted twice lowers
        // the count by one. It also sorts the lists that requireDisjoint searches below.
        itemDeletes_ = sortedUnique(itemDeletes_);
        itemReloads_ = sortedUnique(itemReloads_);
        itemInserts_ = sortedUnique(itemInserts_);
        requireDistinct(itemMoveSources_, "move item");
        requireDistinct(itemMoveTargets_, "move an item to");
        requireDisjoint(itemDeletes_, itemReloads_, "delete and reload item");
        requireDisjoint(sortedUnique(itemMoveSources_), itemDeletes_, "move and delete item");
        requireDisjoint(sortedUnique(itemMoveSources_), itemReloads_, "move and reload item");
        requireDisjoint(sortedUnique(itemMoveTargets_), itemInserts_, "move an item to an inserted item");
    }

    // Every old item starts without a place after; every new place starts new only in new
    // sections. Deleted and moved-away old items are gone, reloaded ones come anew; and how
    // many items each section loses and gains.
    void markItemChanges() {
        // All sections get their tables before any is mapped, because an item moved between
        // sections is written into the row of its old section, which needn't be the one being
        // processed.
        mapping_.itemAfter.resize(oldSections_);
        for (std::size_t i = 0; i < oldSections_; ++i)
            mapping_.itemAfter[i].assign(static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, before_[i])),
                                         std::nullopt);
        mapping_.isNewItem.resize(newSections_);
        for (std::size_t j = 0; j < newSections_; ++j)
            mapping_.isNewItem[j].assign(static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, after_[j])),
                                         newSectionIsNew(std::ptrdiff_t(j)));
        itemGone_.resize(oldSections_);
        itemReloaded_.resize(oldSections_);
        for (std::size_t i = 0; i < oldSections_; ++i) {
            itemGone_[i].assign(mapping_.itemAfter[i].size(), false);
            itemReloaded_[i].assign(mapping_.itemAfter[i].size(), false);
        }
        // No bounds checks are needed, as requireItem has vetted each path against the counts that
        // sized these rows.
        for (const auto& p : itemDeletes_) itemGone_[std::size_t(p.section)][std::size_t(p.item)] = true;
        for (const auto& p : itemMoveSources_) itemGone_[std::size_t(p.section)][std::size_t(p.item)] = true;
        for (const auto& p : itemReloads_) itemReloaded_[std::size_t(p.section)][std::size_t(p.item)] = true;

        deletesIn_.assign(oldSections_, 0);
        movesOutOf_.assign(oldSections_, 0);
        insertsIn_.assign(newSections_, 0);
        movesInto_.assign(newSections_, 0);
        for (const auto& p : itemDeletes_) ++deletesIn_[std::size_t(p.section)];
        for (const auto& p : itemMoveSources_) ++movesOutOf_[std::size_t(p.section)];
        for (const auto& p : itemInserts_) ++insertsIn_[std::size_t(p.section)];
        for (const auto& p : itemMoveTargets_) ++movesInto_[std::size_t(p.section)];
    }

    // The new section j, which was the old section i, must hold what stayed plus what came.
    void checkItemCount(std::size_t j, std::size_t i) const {
        const auto deletesIn = deletesIn_[i];
        const auto movesOutOf = movesOutOf_[i];
        const auto insertsIn = insertsIn_[j];
        const auto movesInto = movesInto_[j];
        // Example: 5 items before, 2 deleted, 1 moved out and 1 inserted must leave 3. A move
        // within the section adds one on each side and cancels out. Reloads don't count.
        const auto expected = before_[i] - deletesIn - movesOutOf + insertsIn + movesInto;
        if (expected != after_[j])
            invalid("invalid number of items in section " + str(std::ptrdiff_t(j)) +
                    ". The number of items after the update (" + str(after_[j]) +
                    ") must be equal to the number before the update (" + str(before_[i]) +
                    "), plus or minus the number inserted or deleted (" + str(insertsIn) + " inserted, " +
                    str(deletesIn) + " deleted) and plus or minus the number moved in or out (" +
                    str(movesInto) + " moved in, " + str(movesOutOf) + " moved out)");
    }

    // Place by place in the new section j: an inserted item (none), a moved one, or the next
    // old item of section i that stays.
    std::vector<std::optional<IndexPath>> sourcesOfSection(std::size_t j, std::size_t i) const {
        std::vector<std::optional<IndexPath>> source(static_cast<std::size_t>(after_[j]));
        std::vector<bool> fixed(source.size(), false);
        for (const auto& p : itemInserts_)
            if (std::size_t(p.section) == j) fixed[std::size_t(p.item)] = true;
        for (std::size_t m = 0; m < itemMoveTargets_.size(); ++m)
            if (std::size_t(itemMoveTargets_[m].section) == j) {
                // A moved item may come from another section, so its source keeps the full old
                // path rather than just an item index.
                fixed[std::size_t(itemMoveTargets_[m].item)] = true;
                source[std::size_t(itemMoveTargets_[m].item)] = itemMoveSources_[m];
            }
        std::size_t next = 0;
        for (std::size_t k = 0; k < source.size(); ++k) {
            if (fixed[k]) continue;
            while (next < itemGone_[i].size() && itemGone_[i][next]) ++next;
            // checkItemCount has run before this, so the free places match the old items that stay
            // and next remains within the section.
            source[k] = IndexPath::forItem(std::ptrdiff_t(next++), std::ptrdiff_t(i));
        }
        return source;
    }

    // Needs a section that is not new, because sourceSection_[j] is -1 for an inserted one and
    // would be a useless index.
    void mapItemsOfSection(std::size_t j) {
        const auto i = static_cast<std::size_t>(sourceSection_[j]);
        checkItemCount(j, i);
        const auto source = sourcesOfSection(j, i);
        for (std::size_t k = 0; k < source.size(); ++k) {
            if (!source[k]) {
                mapping_.isNewItem[j][k] = true;
                continue;
            }
            const auto& old = *source[k];
            // Only an item that kept its section can match here, as moving and reloading the same
            // item was refused. It takes up its place in the order but counts as new, and its
            // itemAfter entry stays empty.
            if (itemReloaded_[std::size_t(old.section)][std::size_t(old.item)]) {
                mapping_.isNewItem[j][k] = true;
                continue;
            }
            mapping_.itemAfter[std::size_t(old.section)][std::size_t(old.item)] =
                IndexPath::forItem(std::ptrdiff_t(k), std::ptrdiff_t(j));
        }
    }

    // Lists section changes before item changes, and within each group removals, inserts, reloads,
    // then moves. Item changes absorbed by a deleted, reloaded or inserted section don't appear,
    // since collectItemChanges dropped them.
    void tellLayout() {
        auto& items = mapping_.items;
        for (auto s : deleted_)
            items.push_back(updateItem(Action::remove, sectionPath(s), std::nullopt, true));
        for (auto s : inserted_)
            items.push_back(updateItem(Action::insert, std::nullopt, sectionPath(s), true));
        for (auto s : reloaded_) {
            std::optional<IndexPath> place;
            // Other changes can shift a reloaded section: with section 0 deleted and 1 reloaded,
            // its record goes from 1 to 0. It can't be deleted or moved itself, so exactly one
            // place names it.
            for (std::size_t j = 0; j < newSections_; ++j)
                if (sourceSection_[j] == s) place = sectionPath(std::ptrdiff_t(j));
            items.push_back(updateItem(Action::reload, sectionPath(s), place, true));
        }
        for (const auto& [from, to] : plan_.movedSections)
            items.push_back(updateItem(Action::move, sectionPath(from), sectionPath(to), true));
        for (const auto& p : itemDeletes_)
            items.push_back(updateItem(Action::remove, p, std::nullopt, false));
        for (const auto& p : itemInserts_)
            items.push_back(updateItem(Action::insert, std::nullopt, p, false));
        for (const auto& p : itemReloads_) items.push_back(updateItem(Action::reload, p, p, false));
        for (std::size_t m = 0; m < itemMoveSources_.size(); ++m)
            items.push_back(updateItem(Action::move, itemMoveSources_[m], itemMoveTargets_[m], false));
    }
};

UpdateMapping resolve(const UpdatePlan& plan, const std::vector<std::ptrdiff_t>& before,
                      const std::vector<std::ptrdiff_t>& after) {
    return Resolver(plan, before, after).run();
}

}  // namespace

UpdateMapping resolveUpdate(const UpdatePlan& plan, const std::vector<std::ptrdiff_t>& before,
                            const std::vector<std::ptrdiff_t>& after) {
    // Only InvalidUpdate is caught, so other exceptions, such as a failed allocation, pass through
    // to the caller.
    try {
        return resolve(plan, before, after);
    } catch (const InvalidUpdate& error) {
        foundation::fatalError("Invalid batch update of the collection view: " + error.message);
    }
}

std::optional<UpdateMapping> tryResolveUpdate(const UpdatePlan& plan,
                                              const std::vector<std::ptrdiff_t>& before,
                                              const std::vector<std::ptrdiff_t>& after) {
    try {
        return resolve(plan, before, after);
    } catch (const InvalidUpdate&) {
        return std::nullopt;
    }
}

UpdateMapping identityMapping(const std::vector<std::ptrdiff_t>& counts) {
    // An empty plan with equal counts passes the count checks, maps each section and item to its
    // own index, marks nothing as new and leaves the layout's change list empty.
    return resolveUpdate({}, counts, counts);
}

}  // namespace ui::collection
