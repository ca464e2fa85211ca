/*
 * Simulates a batch update of a sectioned list and checks that it ends at the data the stage
 * promises. replayStage first works out which old section each new position comes from, then fills
 * the elements of each section in the same manner, copying survivors from the old data so that
 * stale content stays visible. expectStageLeadsToItsData runs that replay and compares identifiers
 * and content with stage.data, excusing content differences only where the stage lists an update.
 * Problems are reported through GoogleTest, so both functions must be called from a running test.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Core/Differencing/ArraySection.hpp"
#include "Core/Differencing/Changeset.hpp"

namespace differencing::testing {

// Applies one stage to `before` the way a table or collection view applies one batch update:
// deletions and move sources address `before`, insertions and move targets the data after
// the stage, updates `before`. Survivors keep their relative order and fill the positions that
// no insertion or move claims. Inserted sections and elements are taken from `stage.data`.
// Reports every inconsistency as a test failure and returns what the view would show.
template <class Model, class Element>
std::vector<ArraySection<Model, Element>> replayStage(
    const std::vector<ArraySection<Model, Element>>& before,
    const Changeset<std::vector<ArraySection<Model, Element>>>& stage) {
    using Section = ArraySection<Model, Element>;
    const auto& after = stage.data;
    // Counts are signed to match the index type of the changeset, which lets a negative index be
    // caught by the range checks.
    const auto sectionCount = static_cast<std::ptrdiff_t>(before.size());
    const auto afterCount = static_cast<std::ptrdiff_t>(after.size());

    // Starts with the deletions. Move sources join below, because both leave a gap that surviving
    // sections skip.
    std::set<std::ptrdiff_t> removedSections(stage.sectionDeleted.begin(), stage.sectionDeleted.end());
    std::set<std::ptrdiff_t> insertedSections(stage.sectionInserted.begin(), stage.sectionInserted.end());
    std::map<std::ptrdiff_t, std::ptrdiff_t> sectionMovedTo;  // target -> source
    for (const auto& move : stage.sectionMoved) {
        // The insertion fails if the section is already deleted or already the source of another
        // move.
        EXPECT_TRUE(removedSections.insert(move.source).second)
            << "section " << move.source << " removed twice";
        // emplace keeps the first claim on a target and reports the second one as a failure.
        EXPECT_TRUE(sectionMovedTo.emplace(move.target, move.source).second)
            << "section target claimed twice";
    }
    // Runs after the moves are merged in, so it covers deleted indices and move sources alike.
    for (const auto index : removedSections) EXPECT_TRUE(index >= 0 && index < sectionCount) << index;

    // Which before section each after section comes from (none for inserted sections).
    std::vector<std::optional<std::ptrdiff_t>> origin(static_cast<std::size_t>(afterCount));
    // Next old section that may still fill an unclaimed position; it only moves forward, which
    // keeps the survivors in order. With old sections a b c, 0 deleted and nothing inserted,
    // positions 0 and 1 get the old indices 1 and 2.
    std::ptrdiff_t nextKept = 0;
    for (std::ptrdiff_t index = 0; index < afterCount; ++index) {
        // The origin stays empty here, which later marks the section as one to take whole from the
        // stage.
        if (insertedSections.count(index)) continue;
        if (const auto moved = sectionMovedTo.find(index); moved != sectionMovedTo.end()) {
            origin[static_cast<std::size_t>(index)] = moved->second;
            continue;
        }
        while (nextKept < sectionCount && removedSections.count(nextKept)) ++nextKept;
        if (nextKept >= sectionCount) {
            // ASSERT macros need a function returning void, so the failure is recorded and an
            // empty result returned. Since stage.data is not empty here, the caller's size check
            // then fails and stops.
            ADD_FAILURE() << "no section left for position " << index;
            return {};
        }
        origin[static_cast<std::size_t>(index)] = nextKept++;
    }
    while (nextKept < sectionCount && removedSections.count(nextKept)) ++nextKept;
    // After trailing removed sections are skipped, a lower value means an old section was neither
    // removed nor given a place in the new data.
    EXPECT_EQ(nextKept, sectionCount) << "sections left over";

    // Element removals per before section, and claimed after positions.
    std::set<ElementPath, bool (*)(const ElementPath&, const ElementPath&)> removedElements(
        [](const ElementPath& lhs, const ElementPath& rhs) {
            // Supplies the order the set needs, by section first and then by element.
            return std::pair(lhs.section, lhs.element) < std::pair(rhs.section, rhs.element);
        });
    for (const auto& path : stage.elementDeleted)
        EXPECT_TRUE(removedElements.insert(path).second) << "deleted twice";
    // Keys here and in insertedElements are (section, element), while ElementPath is initialized
    // as {element, section}. Mixing up the two orders still compiles, as both are plain indices.
    std::map<std::pair<std::ptrdiff_t, std::ptrdiff_t>, ElementPath>
        elementMovedTo;  // (section, element) -> source
    for (const auto& move : stage.elementMoved) {
        // Move sources share the set with deletions, so an element that is both deleted and moved,
        // or moved twice, is reported.
        EXPECT_TRUE(removedElements.insert(move.source).second) << "element removed twice";
        EXPECT_TRUE(
            elementMovedTo.emplace(std::pair(move.target.section, move.target.element), move.source).second);
    }
    std::set<std::pair<std::ptrdiff_t, std::ptrdiff_t>> insertedElements;
    for (const auto& path : stage.elementInserted) insertedElements.emplace(path.section, path.element);

    // Looks a path up in the old data and returns null if its section or element is out of range.
    // The pointer refers into `before`, which is not modified during the replay.
    const auto beforeElement = [&](const ElementPath& path) -> const Element* {
        if (path.section < 0 || path.section >= sectionCount) return nullptr;
        const auto& elements = before[static_cast<std::size_t>(path.section)].elements;
        if (path.element < 0 || path.element >= static_cast<std::ptrdiff_t>(elements.size())) return nullptr;
        return &elements[static_cast<std::size_t>(path.element)];
    };
    for (const auto& path : removedElements)
        EXPECT_NE(beforeElement(path), nullptr) << path.debugDescription();

    std::vector<Section> shown;
    for (std::ptrdiff_t index = 0; index < afterCount; ++index) {
        const Section& target = after[static_cast<std::size_t>(index)];
        if (!origin[static_cast<std::size_t>(index)]) {
            // An inserted section arrives with all its elements, so no element insertions or moves
            // are looked up for it.
            shown.push_back(target);
            continue;
        }
        // Two section indices are in use from here on: removals are looked up under `from`, the
        // old index, and insertions and move targets under `index`, the new one.
        const std::ptrdiff_t from = *origin[static_cast<std::size_t>(index)];
        const Section& source = before[static_cast<std::size_t>(from)];
        std::vector<Element> elements;
        // Same cursor as for sections. From A B C with B removed and an insertion at 0, position 0
        // comes from the stage, position 1 takes A, and position 2 skips B and takes C.
        std::ptrdiff_t kept = 0;
        const auto sourceCount = static_cast<std::ptrdiff_t>(source.elements.size());
        for (std::ptrdiff_t element = 0; element < static_cast<std::ptrdiff_t>(target.elements.size());
             ++element) {
            if (insertedElements.count({index, element})) {
                elements.push_back(target.elements[static_cast<std::size_t>(element)]);
            } else if (const auto moved = elementMovedTo.find({index, element});
                       moved != elementMovedTo.end()) {
                // The old version is copied, possibly from another section, and not the one in
                // stage.data. A content change hidden in a move therefore shows up in the
                // comparison.
                const Element* movedElement = beforeElement(moved->second);
                if (!movedElement) {
                    ADD_FAILURE() << "move from a missing element";
                    return {};
                }
                elements.push_back(*movedElement);
            } else {
                while (kept < sourceCount && removedElements.count(ElementPath{kept, from})) ++kept;
                if (kept >= sourceCount) {
                    ADD_FAILURE() << "no element left for " << ElementPath{element, index}.debugDescription();
                    return {};
                }
                elements.push_back(source.elements[static_cast<std::size_t>(kept++)]);
            }
        }
        while (kept < sourceCount && removedElements.count(ElementPath{kept, from})) ++kept;
        // A shortfall means a surviving element has no position in the new section.
        EXPECT_EQ(kept, sourceCount) << "elements left over in section " << from;
        // Takes the model from the old section, so a changed model is noticed unless the stage
        // lists a section update.
        shown.emplace_back(source, std::move(elements));
    }
    return shown;
}

// Replays a stage and checks that the view ends up showing the stage's data: the same
// identifiers everywhere, and the same content wherever the stage asks for no reload.
template <class Model, class Element>
void expectStageLeadsToItsData(const std::vector<ArraySection<Model, Element>>& before,
                               const Changeset<std::vector<ArraySection<Model, Element>>>& stage) {
    const auto shown = replayStage(before, stage);
    // Must end the function on a mismatch, since the loop below indexes both lists with the same
    // counter.
    ASSERT_EQ(shown.size(), stage.data.size());
    const std::set<std::ptrdiff_t> updatedSections(stage.sectionUpdated.begin(), stage.sectionUpdated.end());
    std::set<std::pair<std::ptrdiff_t, std::ptrdiff_t>> updatedElements;
    for (const auto& path : stage.elementUpdated) updatedElements.emplace(path.section, path.element);
    // Updates address `before`; the stages that carry them change no positions.
    if (!updatedSections.empty() || !updatedElements.empty()) {
        // Equality leaves no room for deletions, insertions or moves in such a stage. Old and new
        // indices then agree, which is what allows the comparison below to look updates up by new
        // position.
        EXPECT_EQ(stage.changeCount(), stage.sectionUpdated.size() + stage.elementUpdated.size());
    }

    for (std::size_t section = 0; section < shown.size(); ++section) {
        const auto& actual = shown[section];
        const auto& expected = stage.data[section];
        // Ends the check at the first wrong identifier, because comparing the content of two
        // different sections would say nothing.
        ASSERT_EQ(differenceIdentifierOf(actual), differenceIdentifierOf(expected)) << "section " << section;
        if (!updatedSections.count(static_cast<std::ptrdiff_t>(section))) {
            // The expected side goes first on purpose: content equality can be one-sided, as with
            // reload flags, where the flag of the first operand decides.
            EXPECT_TRUE(contentEquals(expected, actual))
                << "section " << section << " changed without a reload";
        }
        ASSERT_EQ(actual.elements.size(), expected.elements.size()) << "section " << section;
        for (std::size_t element = 0; element < actual.elements.size(); ++element) {
            ASSERT_EQ(differenceIdentifierOf(actual.elements[element]),
                      differenceIdentifierOf(expected.elements[element]))
                << ElementPath{static_cast<std::ptrdiff_t>(element), static_cast<std::ptrdiff_t>(section)}
                       .debugDescription();
            // The braces build a (section, element) pair, the reverse of the ElementPath in the
            // messages around it.
            if (!updatedElements.count(
                    {static_cast<std::ptrdiff_t>(section), static_cast<std::ptrdiff_t>(element)})) {
                EXPECT_TRUE(contentEquals(expected.elements[element], actual.elements[element]))
                    << "element changed without a reload at "
                    << ElementPath{static_cast<std::ptrdiff_t>(element), static_cast<std::ptrdiff_t>(section)}
                           .debugDescription();
            }
        }
    }
}

}  // namespace differencing::testing
