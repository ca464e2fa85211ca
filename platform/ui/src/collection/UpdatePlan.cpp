#include "UpdatePlan.hpp"

#include <algorithm>
#include <set>
#include <string>

#include "foundation/FatalError.hpp"

namespace ui::collection {
namespace {

using foundation::IndexPath;
using Action = UICollectionViewUpdateItem::Action;

std::string str(std::ptrdiff_t value) { return std::to_string(value); }
std::string str(const IndexPath& path) { return "(" + str(path.section) + ", " + str(path.item) + ")"; }

// Raised inside this file only: the public entry points turn it into a fatal error or an
// absent mapping.
struct InvalidUpdate {
    std::string message;
};

[[noreturn]] void invalid(const std::string& message) { throw InvalidUpdate{message}; }

template <typename T>
std::vector<T> sortedUnique(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
}

template <typename T>
void requireDisjoint(const std::vector<T>& a, const std::vector<T>& b, const std::string& what) {
    for (const auto& value : a)
        if (std::binary_search(b.begin(), b.end(), value)) invalid("attempt to " + what + " " + str(value));
}

template <typename T>
void requireDistinct(const std::vector<T>& values, const std::string& what) {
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
    requireSection(path.section, counts.size(), what + " item " + str(path.item) + " in", when);
    const auto count = counts[static_cast<std::size_t>(path.section)];
    if (path.item < 0 || path.item >= count)
        invalid("attempt to " + what + " item " + str(path.item) + " in section " + str(path.section) +
                ", which only contains " + str(count) + " items " + when + " the update");
}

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

std::optional<IndexPath> UpdateMapping::after(const IndexPath& before) const {
    if (before.section < 0 || static_cast<std::size_t>(before.section) >= itemAfter.size())
        return std::nullopt;
    const auto& items = itemAfter[static_cast<std::size_t>(before.section)];
    if (before.item < 0 || static_cast<std::size_t>(before.item) >= items.size()) return std::nullopt;
    return items[static_cast<std::size_t>(before.item)];
}

bool UpdateMapping::isNew(const IndexPath& after) const {
    if (after.section < 0 || static_cast<std::size_t>(after.section) >= isNewItem.size()) return true;
    const auto& items = isNewItem[static_cast<std::size_t>(after.section)];
    if (after.item < 0 || static_cast<std::size_t>(after.item) >= items.size()) return true;
    return items[static_cast<std::size_t>(after.item)];
}

namespace {

UpdateMapping resolve(const UpdatePlan& plan, const std::vector<std::ptrdiff_t>& before,
                      const std::vector<std::ptrdiff_t>& after) {
    const std::size_t oldSections = before.size();
    const std::size_t newSections = after.size();
    UpdateMapping mapping;

    // Sections.
    const auto deleted = sortedUnique(plan.deletedSections);
    const auto reloaded = sortedUnique(plan.reloadedSections);
    const auto inserted = sortedUnique(plan.insertedSections);
    std::vector<std::ptrdiff_t> moveSources, moveTargets;
    for (const auto& [from, to] : plan.movedSections) moveSources.push_back(from), moveTargets.push_back(to);
    for (auto s : deleted) requireSection(s, oldSections, "delete", "before");
    for (auto s : reloaded) requireSection(s, oldSections, "reload", "before");
    for (auto s : moveSources) requireSection(s, oldSections, "move", "before");
    for (auto s : inserted) requireSection(s, newSections, "insert", "after");
    for (auto s : moveTargets) requireSection(s, newSections, "move a section to", "after");
    requireDistinct(moveSources, "move section");
    requireDistinct(moveTargets, "move a section to section");
    requireDisjoint(deleted, reloaded, "delete and reload section");
    requireDisjoint(sortedUnique(moveSources), deleted, "move and delete section");
    requireDisjoint(sortedUnique(moveSources), reloaded, "move and reload section");
    requireDisjoint(sortedUnique(moveTargets), inserted, "move a section to an inserted section");

    const std::size_t expectedSections = oldSections - deleted.size() + inserted.size();
    if (expectedSections != newSections)
        invalid("invalid number of sections. The number of sections after the update (" +
                str(std::ptrdiff_t(newSections)) + ") must be equal to the number before the update (" +
                str(std::ptrdiff_t(oldSections)) + "), plus or minus the number inserted or deleted (" +
                str(std::ptrdiff_t(inserted.size())) + " inserted, " + str(std::ptrdiff_t(deleted.size())) +
                " deleted)");

    // Place by place after the update: the old section there (-1: inserted).
    std::vector<std::ptrdiff_t> sourceSection(newSections, -2);
    for (auto s : inserted) sourceSection[static_cast<std::size_t>(s)] = -1;
    for (const auto& [from, to] : plan.movedSections) sourceSection[static_cast<std::size_t>(to)] = from;
    std::vector<bool> oldGone(oldSections, false);
    for (auto s : deleted) oldGone[static_cast<std::size_t>(s)] = true;
    for (auto s : moveSources) oldGone[static_cast<std::size_t>(s)] = true;
    std::size_t nextKept = 0;
    for (auto& source : sourceSection) {
        if (source != -2) continue;
        while (nextKept < oldSections && oldGone[nextKept]) ++nextKept;
        source = static_cast<std::ptrdiff_t>(nextKept++);
    }
    mapping.sectionAfter.assign(oldSections, std::nullopt);
    mapping.isNewSection.assign(newSections, false);
    std::vector<bool> oldReloaded(oldSections, false);
    for (auto s : reloaded) oldReloaded[static_cast<std::size_t>(s)] = true;
    for (std::size_t j = 0; j < newSections; ++j) {
        const auto source = sourceSection[j];
        if (source < 0 || oldReloaded[static_cast<std::size_t>(source)]) {
            mapping.isNewSection[j] = true;
            continue;
        }
        mapping.sectionAfter[static_cast<std::size_t>(source)] = static_cast<std::ptrdiff_t>(j);
    }
    auto oldSectionSurvives = [&](std::ptrdiff_t s) {
        return mapping.sectionAfter[static_cast<std::size_t>(s)].has_value();
    };
    auto newSectionIsNew = [&](std::ptrdiff_t s) {
        return mapping.isNewSection[static_cast<std::size_t>(s)];
    };

    // Items. Changes inside sections that are deleted, reloaded or inserted are part of those.
    std::vector<IndexPath> itemDeletes, itemReloads, itemInserts;
    for (const auto& path : plan.deletedItems) {
        requireItem(path, before, "delete", "before");
        if (oldSectionSurvives(path.section)) itemDeletes.push_back(path);
    }
    for (const auto& path : plan.reloadedItems) {
        requireItem(path, before, "reload", "before");
        if (oldSectionSurvives(path.section)) itemReloads.push_back(path);
    }
    for (const auto& path : plan.insertedItems) {
        requireItem(path, after, "insert", "after");
        if (!newSectionIsNew(path.section)) itemInserts.push_back(path);
    }
    std::vector<IndexPath> itemMoveSources, itemMoveTargets;
    for (const auto& [from, to] : plan.movedItems) {
        requireItem(from, before, "move", "before");
        requireItem(to, after, "move an item to", "after");
        if (!oldSectionSurvives(from.section))
            invalid("attempt to move item " + str(from) + " out of a section that is deleted or reloaded");
        if (newSectionIsNew(to.section))
            invalid("attempt to move item " + str(from) + " into a section that is inserted or reloaded");
        itemMoveSources.push_back(from);
        itemMoveTargets.push_back(to);
    }
    itemDeletes = sortedUnique(itemDeletes);
    itemReloads = sortedUnique(itemReloads);
    itemInserts = sortedUnique(itemInserts);
    requireDistinct(itemMoveSources, "move item");
    requireDistinct(itemMoveTargets, "move an item to");
    requireDisjoint(itemDeletes, itemReloads, "delete and reload item");
    requireDisjoint(sortedUnique(itemMoveSources), itemDeletes, "move and delete item");
    requireDisjoint(sortedUnique(itemMoveSources), itemReloads, "move and reload item");
    requireDisjoint(sortedUnique(itemMoveTargets), itemInserts, "move an item to an inserted item");

    mapping.itemAfter.resize(oldSections);
    for (std::size_t i = 0; i < oldSections; ++i)
        mapping.itemAfter[i].assign(static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, before[i])),
                                    std::nullopt);
    mapping.isNewItem.resize(newSections);
    for (std::size_t j = 0; j < newSections; ++j)
        mapping.isNewItem[j].assign(static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, after[j])),
                                    newSectionIsNew(std::ptrdiff_t(j)));

    std::vector<std::vector<bool>> itemGone(oldSections), itemReloaded(oldSections);
    for (std::size_t i = 0; i < oldSections; ++i) {
        itemGone[i].assign(mapping.itemAfter[i].size(), false);
        itemReloaded[i].assign(mapping.itemAfter[i].size(), false);
    }
    for (const auto& p : itemDeletes) itemGone[std::size_t(p.section)][std::size_t(p.item)] = true;
    for (const auto& p : itemMoveSources) itemGone[std::size_t(p.section)][std::size_t(p.item)] = true;
    for (const auto& p : itemReloads) itemReloaded[std::size_t(p.section)][std::size_t(p.item)] = true;

    std::vector<std::ptrdiff_t> deletesIn(oldSections, 0), movesOutOf(oldSections, 0);
    for (const auto& p : itemDeletes) ++deletesIn[std::size_t(p.section)];
    for (const auto& p : itemMoveSources) ++movesOutOf[std::size_t(p.section)];
    std::vector<std::ptrdiff_t> insertsIn(newSections, 0), movesInto(newSections, 0);
    for (const auto& p : itemInserts) ++insertsIn[std::size_t(p.section)];
    for (const auto& p : itemMoveTargets) ++movesInto[std::size_t(p.section)];

    for (std::size_t j = 0; j < newSections; ++j) {
        if (mapping.isNewSection[j]) continue;
        const auto i = static_cast<std::size_t>(sourceSection[j]);
        const auto expected = before[i] - deletesIn[i] - movesOutOf[i] + insertsIn[j] + movesInto[j];
        if (expected != after[j])
            invalid("invalid number of items in section " + str(std::ptrdiff_t(j)) +
                    ". The number of items after the update (" + str(after[j]) +
                    ") must be equal to the number before the update (" + str(before[i]) +
                    "), plus or minus the number inserted or deleted (" + str(insertsIn[j]) + " inserted, " +
                    str(deletesIn[i]) + " deleted) and plus or minus the number moved in or out (" +
                    str(movesInto[j]) + " moved in, " + str(movesOutOf[i]) + " moved out)");
        // Place by place: an inserted item, a moved one, or the next old item that stays.
        std::vector<std::optional<IndexPath>> source(static_cast<std::size_t>(after[j]));
        std::vector<bool> fixed(source.size(), false);
        for (const auto& p : itemInserts)
            if (std::size_t(p.section) == j) fixed[std::size_t(p.item)] = true;
        for (std::size_t m = 0; m < itemMoveTargets.size(); ++m)
            if (std::size_t(itemMoveTargets[m].section) == j) {
                fixed[std::size_t(itemMoveTargets[m].item)] = true;
                source[std::size_t(itemMoveTargets[m].item)] = itemMoveSources[m];
            }
        std::size_t next = 0;
        for (std::size_t k = 0; k < source.size(); ++k) {
            if (fixed[k]) continue;
            while (next < itemGone[i].size() && itemGone[i][next]) ++next;
            source[k] = IndexPath::forItem(std::ptrdiff_t(next++), std::ptrdiff_t(i));
        }
        for (std::size_t k = 0; k < source.size(); ++k) {
            if (!source[k]) {
                mapping.isNewItem[j][k] = true;
                continue;
            }
            const auto& old = *source[k];
            if (itemReloaded[std::size_t(old.section)][std::size_t(old.item)]) {
                mapping.isNewItem[j][k] = true;
                continue;
            }
            mapping.itemAfter[std::size_t(old.section)][std::size_t(old.item)] =
                IndexPath::forItem(std::ptrdiff_t(k), std::ptrdiff_t(j));
        }
    }

    // What the layout hears.
    for (auto s : deleted)
        mapping.items.push_back(updateItem(Action::remove, sectionPath(s), std::nullopt, true));
    for (auto s : inserted)
        mapping.items.push_back(updateItem(Action::insert, std::nullopt, sectionPath(s), true));
    for (auto s : reloaded) {
        std::optional<IndexPath> place;
        for (std::size_t j = 0; j < newSections; ++j)
            if (sourceSection[j] == s) place = sectionPath(std::ptrdiff_t(j));
        mapping.items.push_back(updateItem(Action::reload, sectionPath(s), place, true));
    }
    for (const auto& [from, to] : plan.movedSections)
        mapping.items.push_back(updateItem(Action::move, sectionPath(from), sectionPath(to), true));
    for (const auto& p : itemDeletes)
        mapping.items.push_back(updateItem(Action::remove, p, std::nullopt, false));
    for (const auto& p : itemInserts)
        mapping.items.push_back(updateItem(Action::insert, std::nullopt, p, false));
    for (const auto& p : itemReloads) mapping.items.push_back(updateItem(Action::reload, p, p, false));
    for (std::size_t m = 0; m < itemMoveSources.size(); ++m)
        mapping.items.push_back(updateItem(Action::move, itemMoveSources[m], itemMoveTargets[m], false));
    return mapping;
}

}  // namespace

UpdateMapping resolveUpdate(const UpdatePlan& plan, const std::vector<std::ptrdiff_t>& before,
                            const std::vector<std::ptrdiff_t>& after) {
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
    return resolveUpdate({}, counts, counts);
}

}  // namespace ui::collection
