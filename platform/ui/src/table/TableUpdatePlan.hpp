#pragma once

#include <cstddef>
#include <expected>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/IndexPath.hpp"
#include "ui/UITableViewRowAnimation.hpp"

namespace ui::table {

// The operations collected in one batch update, as the caller issued them: deletes and
// reloads name positions before the update, inserts positions after it, moves one of each.
struct TableUpdateBatch {
    template <class Position>
    struct Animated {
        Position position;
        UITableViewRowAnimation animation;
    };
    std::vector<Animated<std::ptrdiff_t>> deletedSections{};
    std::vector<Animated<std::ptrdiff_t>> insertedSections{};
    std::vector<Animated<std::ptrdiff_t>> reloadedSections{};
    std::vector<std::pair<std::ptrdiff_t, std::ptrdiff_t>> movedSections{};
    std::vector<Animated<foundation::IndexPath>> deletedRows{};
    std::vector<Animated<foundation::IndexPath>> insertedRows{};
    std::vector<Animated<foundation::IndexPath>> reloadedRows{};
    std::vector<std::pair<foundation::IndexPath, foundation::IndexPath>> movedRows{};

    bool empty() const {
        return deletedSections.empty() && insertedSections.empty() && reloadedSections.empty() &&
               movedSections.empty() && deletedRows.empty() && insertedRows.empty() && reloadedRows.empty() &&
               movedRows.empty();
    }
};

// Where each row after a batch update comes from. A row with a source keeps its cell (it may
// move); one without is new: inserted, reloaded, or in an inserted or reloaded section.
struct TableUpdatePlan {
    // Per section after the update: the section before it that it continues, if any.
    std::vector<std::optional<std::ptrdiff_t>> sectionSources;
    // Per row after the update: the row before it that it continues, if any.
    std::vector<std::vector<std::optional<foundation::IndexPath>>> rowSources;

    // Where a row before the update went, if it survived.
    std::optional<foundation::IndexPath> destination(const foundation::IndexPath& source) const;
    std::optional<std::ptrdiff_t> sectionDestination(std::ptrdiff_t source) const;
};

// Checks the batch against the row counts before and after (as the data source now answers)
// and works out the plan. An inconsistent batch gives the message that explains it.
std::expected<TableUpdatePlan, std::string> planTableUpdate(const std::vector<std::ptrdiff_t>& rowsBefore,
                                                            const std::vector<std::ptrdiff_t>& rowsAfter,
                                                            const TableUpdateBatch& batch);

}  // namespace ui::table
