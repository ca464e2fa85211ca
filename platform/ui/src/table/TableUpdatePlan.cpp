/*
 * Checks a batch of table edits against the row counts before and after it, and works out which
 * old section or row each new one continues. planTableUpdate has planSections settle the sections
 * first, then validates the row edits, then builds the new sections one by one. Both levels work
 * alike: inserted and moved items claim their positions, and fillFreeSlots puts the remaining old
 * ones into the gaps in order. The first inconsistency found ends the work with its message, so a
 * returned plan covers the whole table. Nothing is kept between calls.
 */
#include "TableUpdatePlan.hpp"

#include <algorithm>
#include <set>

namespace ui::table {

namespace {

using foundation::IndexPath;
using Failure = std::unexpected<std::string>;

std::string number(std::ptrdiff_t value) { return std::to_string(value); }

// Fills the free slots of `slots` with `survivors` in order; false when they do not fit.
template <class Slot>
bool fillFreeSlots(std::vector<std::optional<Slot>>& slots, const std::vector<bool>& fixed,
                   const std::vector<std::optional<Slot>>& survivors) {
    // With 4 slots, slot 1 fixed and survivors a, b, c, the result is a, untouched, b, c. A fixed
    // slot keeps what the caller put there: a moved item's source, or nullopt for an inserted one.
    std::size_t next = 0;
    for (std::size_t index = 0; index < slots.size(); ++index) {
        if (fixed[index]) continue;
        if (next >= survivors.size()) return false;
        slots[index] = survivors[next++];
    }
    // Survivors left over are a failure too, so true means that free slots and survivors matched
    // one to one.
    return next == survivors.size();
}

// What planSections hands to the row stage. `sources` has one entry per section after the update,
// while `reloaded` and `deleted` hold section numbers from before it. A reloaded section still has
// its source here; planTableUpdate clears it later.
struct SectionOutcome {
    std::vector<std::optional<std::ptrdiff_t>> sources;
    std::set<std::ptrdiff_t> reloaded;
    std::set<std::ptrdiff_t> deleted;
};

// Validates the section edits and maps each new section to its old one. Deletes are read first,
// because the checks on reloads and moves look them up. For 3 sections with section 0 deleted and
// section 2 inserted, the sources become 1, 2, nullopt.
std::expected<SectionOutcome, std::string> planSections(std::ptrdiff_t before, std::ptrdiff_t after,
                                                        const TableUpdateBatch& batch) {
    SectionOutcome outcome;
    std::set<std::ptrdiff_t> inserted;
    std::set<std::ptrdiff_t> movedFrom;
    for (const auto& [section, animation] : batch.deletedSections) {
        if (section < 0 || section >= before)
            return Failure("attempt to delete section " + number(section) + ", but there are only " +
                           number(before) + " sections before the update");
        // A set, so a section listed twice counts as one deletion in the arithmetic below.
        outcome.deleted.insert(section);
    }
    for (const auto& [section, animation] : batch.reloadedSections) {
        if (section < 0 || section >= before)
            return Failure("attempt to reload section " + number(section) + ", but there are only " +
                           number(before) + " sections before the update");
        if (outcome.deleted.contains(section))
            return Failure("attempt to delete and reload the same section " + number(section));
        outcome.reloaded.insert(section);
    }
    for (const auto& [section, animation] : batch.insertedSections) {
        // Inserts name positions after the update, so the limit here is `after`, not `before`.
        if (section < 0 || section >= after)
            return Failure("attempt to insert section " + number(section) + " but there are only " +
                           number(after) + " sections after the update");
        inserted.insert(section);
    }
    for (const auto& [from, to] : batch.movedSections) {
        if (from < 0 || from >= before || to < 0 || to >= after)
            return Failure("attempt to move section " + number(from) + " to " + number(to) +
                           ", which is outside the sections before or after the update");
        // The insert into movedFrom sits in the condition so that it both records the move and
        // catches a section moved twice.
        if (outcome.deleted.contains(from) || outcome.reloaded.contains(from) ||
            !movedFrom.insert(from).second)
            return Failure("attempt to move section " + number(from) +
                           ", which is also deleted, reloaded or moved");
    }
    // Moves and reloads leave the number of sections alone, so they have no part in the sum: 5
    // sections with 2 deleted and 1 inserted must give 4.
    const auto expected = before - std::ptrdiff_t(outcome.deleted.size()) + std::ptrdiff_t(inserted.size());
    if (after != expected)
        return Failure(
            "Invalid update: invalid number of sections. The number of sections contained in the table view "
            "after the update (" +
            number(after) +
            ") must be equal to the number of sections contained in the table view before "
            "the update (" +
            number(before) + "), plus or minus the number of sections inserted or deleted (" +
            number(std::ptrdiff_t(inserted.size())) + " inserted, " +
            number(std::ptrdiff_t(outcome.deleted.size())) + " deleted).");

    outcome.sources.assign(std::size_t(after), std::nullopt);
    std::vector<bool> fixed(std::size_t(after), false);
    // An inserted section's slot is fixed but keeps nullopt, which marks it as having no source.
    for (const auto section : inserted) fixed[std::size_t(section)] = true;
    for (const auto& [from, to] : batch.movedSections) {
        // Also catches a move onto an inserted section, since the inserted ones were fixed just
        // before.
        if (fixed[std::size_t(to)])
            return Failure("attempt to insert or move more than one section into section " + number(to));
        fixed[std::size_t(to)] = true;
        outcome.sources[std::size_t(to)] = from;
    }
    std::vector<std::optional<std::ptrdiff_t>> survivors;
    // Ascending order matters: sections that are neither deleted nor moved must keep their
    // relative order. Reloaded sections are among them, as they still take up a place.
    for (std::ptrdiff_t section = 0; section < before; ++section)
        if (!outcome.deleted.contains(section) && !movedFrom.contains(section))
            survivors.emplace_back(section);
    if (!fillFreeSlots(outcome.sources, fixed, survivors))
        return Failure(
            "Invalid update: the sections inserted and moved do not fit the sections after the update");
    return outcome;
}

}  // namespace

// Searches every row of the plan, so a call costs time in proportion to the table's size. A
// deleted or reloaded row, or one whose section was, appears nowhere as a source and gives
// nullopt.
std::optional<IndexPath> TableUpdatePlan::destination(const IndexPath& source) const {
    for (std::size_t section = 0; section < rowSources.size(); ++section) {
        const auto& rows = rowSources[section];
        for (std::size_t row = 0; row < rows.size(); ++row)
            if (rows[row] == source) return IndexPath(std::ptrdiff_t(row), std::ptrdiff_t(section));
    }
    return std::nullopt;
}

// Gives nullopt for a reloaded section as well as a deleted one, because planTableUpdate clears
// the source of both.
std::optional<std::ptrdiff_t> TableUpdatePlan::sectionDestination(std::ptrdiff_t source) const {
    for (std::size_t section = 0; section < sectionSources.size(); ++section)
        if (sectionSources[section] == source) return std::ptrdiff_t(section);
    return std::nullopt;
}

std::expected<TableUpdatePlan, std::string> planTableUpdate(const std::vector<std::ptrdiff_t>& rowsBefore,
                                                            const std::vector<std::ptrdiff_t>& rowsAfter,
                                                            const TableUpdateBatch& batch) {
    // The vector sizes are the section counts. This runs before any row check because
    // goesWithSection and the row sources depend on its result.
    auto sections = planSections(std::ptrdiff_t(rowsBefore.size()), std::ptrdiff_t(rowsAfter.size()), batch);
    if (!sections) return Failure(std::move(sections.error()));
    // These two index without a bounds check, so each use must come after a test of the section
    // number. The conditions below test the section first and rely on short-circuiting.
    const auto oldRows = [&](std::ptrdiff_t section) { return rowsBefore[std::size_t(section)]; };
    const auto newRows = [&](std::ptrdiff_t section) { return rowsAfter[std::size_t(section)]; };
    const auto before = std::ptrdiff_t(rowsBefore.size());
    const auto after = std::ptrdiff_t(rowsAfter.size());
    // Rows of deleted or reloaded sections go with their section.
    const auto goesWithSection = [&](std::ptrdiff_t section) {
        return sections->deleted.contains(section) || sections->reloaded.contains(section);
    };

    std::set<IndexPath> deleted, reloaded, inserted, movedFrom;
    for (const auto& [path, animation] : batch.deletedRows) {
        if (path.section < 0 || path.section >= before || path.item < 0 || path.item >= oldRows(path.section))
            return Failure("attempt to delete row " + number(path.item) + " from section " +
                           number(path.section) + " which only contains " +
                           number(path.section >= 0 && path.section < before ? oldRows(path.section) : 0) +
                           " rows before the update");
        // The edit has been validated but is then dropped: its section is removed or rebuilt as a
        // whole, and counting the row as well would count it twice.
        if (!goesWithSection(path.section)) deleted.insert(path);
    }
    for (const auto& [path, animation] : batch.reloadedRows) {
        if (path.section < 0 || path.section >= before || path.item < 0 || path.item >= oldRows(path.section))
            return Failure("attempt to reload row " + number(path.item) + " from section " +
                           number(path.section) + " which only contains " +
                           number(path.section >= 0 && path.section < before ? oldRows(path.section) : 0) +
                           " rows before the update");
        if (deleted.contains(path)) return Failure("attempt to delete and reload the same row");
        if (!goesWithSection(path.section)) reloaded.insert(path);
    }
    for (const auto& [path, animation] : batch.insertedRows) {
        if (path.section < 0 || path.section >= after || path.item < 0 || path.item >= newRows(path.section))
            return Failure("attempt to insert row " + number(path.item) + " into section " +
                           number(path.section) + ", but there are only " +
                           number(path.section >= 0 && path.section < after ? newRows(path.section) : 0) +
                           " rows in section " + number(path.section) + " after the update");
        // No goesWithSection test here, because that takes old section numbers and this path is a
        // new one. In a section without a source the insert changes nothing, as its rows start out
        // as new anyway.
        inserted.insert(path);
    }
    for (const auto& [from, to] : batch.movedRows) {
        const bool fromValid =
            from.section >= 0 && from.section < before && from.item >= 0 && from.item < oldRows(from.section);
        const bool toValid =
            to.section >= 0 && to.section < after && to.item >= 0 && to.item < newRows(to.section);
        if (!fromValid || !toValid)
            return Failure("attempt to move a row outside the rows before or after the update");
        // Unlike a delete or reload, a move out of a deleted or reloaded section is refused rather
        // than dropped.
        if (deleted.contains(from) || reloaded.contains(from) || goesWithSection(from.section) ||
            !movedFrom.insert(from).second)
            return Failure(
                "attempt to move a row that is also deleted, reloaded or moved, or whose section goes");
    }

    TableUpdatePlan plan;
    // A copy, so that clearing reloaded sections in the plan leaves `sections->sources` intact for
    // the loop that reads it.
    plan.sectionSources = sections->sources;
    plan.rowSources.resize(std::size_t(after));
    for (std::ptrdiff_t section = 0; section < after; ++section) {
        const auto source = sections->sources[std::size_t(section)];
        // False for inserted and reloaded sections. Their row counts are not checked against the
        // old ones, and their rows have no source unless moved in.
        const bool continues = source && !sections->reloaded.contains(*source);
        if (source && !continues) plan.sectionSources[std::size_t(section)] = std::nullopt;
        if (continues) {
            // Inserted paths are matched by the new section number, deleted ones by the old. The
            // two differ as soon as a section shifts.
            const auto insertedHere =
                std::ranges::count_if(inserted, [&](const IndexPath& p) { return p.section == section; });
            const auto deletedHere =
                std::ranges::count_if(deleted, [&](const IndexPath& p) { return p.section == *source; });
            // A move that stays within the continued section counts neither as in nor as out, even
            // if the section's number changed.
            const auto movedIn = std::ranges::count_if(batch.movedRows, [&](const auto& move) {
                return move.second.section == section && move.first.section != *source;
            });
            const auto movedOut = std::ranges::count_if(batch.movedRows, [&](const auto& move) {
                return move.first.section == *source && move.second.section != section;
            });
            // For example, 5 old rows with 1 deleted, 2 inserted and 1 moved out must leave 5 - 1
            // + 2 + 0 - 1 = 5.
            const auto expected = oldRows(*source) - deletedHere + insertedHere + movedIn - movedOut;
            if (newRows(section) != expected)
                return Failure(
                    "Invalid update: invalid number of rows in section " + number(section) +
                    ". The number of rows contained in an existing section after the update (" +
                    number(newRows(section)) +
                    ") must be equal to the number of rows contained in that section before the update (" +
                    number(oldRows(*source)) +
                    "), plus or minus the number of rows inserted or deleted from that section (" +
                    number(insertedHere) + " inserted, " + number(deletedHere) +
                    " deleted) and plus or minus the number of rows moved into or out of that section (" +
                    number(movedIn) + " moved in, " + number(movedOut) + " moved out).");
        }
        auto& rows = plan.rowSources[std::size_t(section)];
        rows.assign(std::size_t(newRows(section)), std::nullopt);
        std::vector<bool> fixed(rows.size(), false);
        for (const auto& path : inserted)
            if (path.section == section) fixed[std::size_t(path.item)] = true;
        // Moves are placed for sections without a source too, so a row moved into an inserted
        // section keeps its source.
        for (const auto& [from, to] : batch.movedRows) {
            if (to.section != section) continue;
            if (fixed[std::size_t(to.item)])
                return Failure("attempt to insert or move more than one row into row " + number(to.item) +
                               " of section " + number(section));
            fixed[std::size_t(to.item)] = true;
            rows[std::size_t(to.item)] = from;
        }
        std::vector<std::optional<IndexPath>> survivors;
        if (continues) {
            for (std::ptrdiff_t row = 0; row < oldRows(*source); ++row) {
                // IndexPath takes the row first, then the section.
                const IndexPath path(row, *source);
                if (deleted.contains(path) || movedFrom.contains(path)) continue;
                // A reloaded row keeps its place with a new cell.
                survivors.push_back(reloaded.contains(path) ? std::nullopt : std::optional(path));
            }
            if (!fillFreeSlots(rows, fixed, survivors))
                return Failure("Invalid update: the rows inserted and moved do not fit section " +
                               number(section) + " after the update");
        }
    }
    return plan;
}

}  // namespace ui::table
