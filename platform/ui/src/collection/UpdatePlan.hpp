#pragma once

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "foundation/IndexPath.hpp"
#include "ui/UICollectionViewUpdateItem.hpp"

namespace ui::collection {

// The changes one batch update names, as the data source's calls gave them: deletes, reloads
// and move sources in indices before the update; inserts and move destinations after it.
struct UpdatePlan {
    std::vector<std::ptrdiff_t> insertedSections;
    std::vector<std::ptrdiff_t> deletedSections;
    std::vector<std::ptrdiff_t> reloadedSections;
    std::vector<std::pair<std::ptrdiff_t, std::ptrdiff_t>> movedSections;
    std::vector<foundation::IndexPath> insertedItems;
    std::vector<foundation::IndexPath> deletedItems;
    std::vector<foundation::IndexPath> reloadedItems;
    std::vector<std::pair<foundation::IndexPath, foundation::IndexPath>> movedItems;

    void append(const UpdatePlan& other);
};

// Where everything goes: old sections and items to their places after the update (absent
// when deleted or reloaded, which shows them anew), which places after the update hold new
// elements, and the changes as the layout hears of them.
struct UpdateMapping {
    std::vector<std::optional<std::ptrdiff_t>> sectionAfter;
    std::vector<std::vector<std::optional<foundation::IndexPath>>> itemAfter;
    std::vector<bool> isNewSection;
    std::vector<std::vector<bool>> isNewItem;
    std::vector<UICollectionViewUpdateItem> items;

    std::optional<foundation::IndexPath> after(const foundation::IndexPath& before) const;
    bool isNew(const foundation::IndexPath& after) const;
};

// Checks the changes against the counts before and after (indices out of range, an element
// named twice, counts that do not add up are programming errors, raised through
// foundation::fatalError) and resolves them.
UpdateMapping resolveUpdate(const UpdatePlan& plan, const std::vector<std::ptrdiff_t>& countsBefore,
                            const std::vector<std::ptrdiff_t>& countsAfter);

// The same, answering none for changes that break the rules (for layouts, which hear the
// changes after the collection view checked them against its own counts).
std::optional<UpdateMapping> tryResolveUpdate(const UpdatePlan& plan,
                                              const std::vector<std::ptrdiff_t>& countsBefore,
                                              const std::vector<std::ptrdiff_t>& countsAfter);

// Every element stays where it is (an animated layout change).
UpdateMapping identityMapping(const std::vector<std::ptrdiff_t>& counts);

}  // namespace ui::collection
