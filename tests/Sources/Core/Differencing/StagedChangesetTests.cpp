/*
 * Compares the stages StagedChangeset computes with exact, hand-written ones, for flat lists first
 * and then for sectioned ones. Lists are written as short text that letters and sections parse,
 * where an apostrophe raises an element's version and so changes its content but not its
 * identifier. Deletions, updates and move sources are indexed in the data before their stage,
 * insertions and move targets in the data after it. Comparing whole changesets also pins the order
 * of stages and the intermediate data.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Differencing/ArraySection.hpp"
#include "Core/Differencing/StagedChangeset.hpp"
#include "TestElements.hpp"

namespace differencing {
namespace {

using testing::Letter;
using testing::letters;
using Letters = std::vector<Letter>;
using Section = ArraySection<Letter, Letter>;
using Sections = std::vector<Section>;

// "a:A B|b:C'" -> section a with A and B, section b with C at version 1.
Sections sections(const std::string& text) {
    // Each part needs a colon and at least one letter before it, as the first letter becomes the
    // model. Nothing after the colon gives a section without elements, as in "x:", and an empty
    // text gives no sections.
    Sections result;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('|', start);
        // The last part has no bar behind it, so it runs to the end of the text. Setting start to
        // end + 1 then ends the loop.
        if (end == std::string::npos) end = text.size();
        const std::string part = text.substr(start, end - start);
        const std::size_t colon = part.find(':');
        const Letters model = letters(part.substr(0, colon));
        result.emplace_back(model.front(), letters(part.substr(colon + 1)));
        start = end + 1;
    }
    return result;
}

TEST(FlatStagedChangeset, EmptySidesGiveAtMostOneStage) {
    EXPECT_TRUE((StagedChangeset<Letters>(Letters{}, Letters{})).empty());
    // The third argument is the section index written into the paths, so A and B are deleted at
    // {0, 3} and {1, 3}. The expected data is left out because the target is empty.
    EXPECT_EQ((StagedChangeset<Letters>(letters("A B"), Letters{}, 3)),
              (StagedChangeset<Letters>{Changeset<Letters>{.elementDeleted = {{0, 3}, {1, 3}}}}));
    // Without that argument the paths use section 0.
    EXPECT_EQ((StagedChangeset<Letters>(Letters{}, letters("A B"))),
              (StagedChangeset<Letters>{
                  Changeset<Letters>{.data = letters("A B"), .elementInserted = {{0, 0}, {1, 0}}}}));
}

TEST(FlatStagedChangeset, IdenticalListsNeedNoStage) {
    EXPECT_TRUE((StagedChangeset<Letters>(letters("A B C"), letters("A B C"))).empty());
}

TEST(FlatStagedChangeset, OneStageWhenOnlyOneKindOfChange) {
    EXPECT_EQ((StagedChangeset<Letters>(letters("A B C"), letters("A B' C'"))),
              (StagedChangeset<Letters>{
                  Changeset<Letters>{.data = letters("A B' C'"), .elementUpdated = {{1, 0}, {2, 0}}}}));
    // Deletions keep their source indices: C is reported at 2 even though A before it goes in the
    // same stage.
    EXPECT_EQ((StagedChangeset<Letters>(letters("A B C"), letters("B"))),
              (StagedChangeset<Letters>{
                  Changeset<Letters>{.data = letters("B"), .elementDeleted = {{0, 0}, {2, 0}}}}));
    // A swap takes a single move. B goes from 1 to 0, and A needs no entry because it fills the
    // position left over.
    EXPECT_EQ((StagedChangeset<Letters>(letters("A B"), letters("B A"))),
              (StagedChangeset<Letters>{
                  Changeset<Letters>{.data = letters("B A"), .elementMoved = {{{1, 0}, {0, 0}}}}}));
}

TEST(FlatStagedChangeset, UpdatesThenDeletesThenInsertsAndMoves) {
    // B and C are deleted at 1 and 2, leaving A' D. In the last stage D moves from 1 to 0, N is
    // inserted at 1, and A' falls into position 2 without being listed. The 2 in each path is the
    // section argument.
    const StagedChangeset<Letters> staged(letters("A B C D"), letters("D N A'"), 2);
    const StagedChangeset<Letters> expected{
        // Source order, matched elements in their target versions, deleted ones still there.
        Changeset<Letters>{.data = letters("A' B C D"), .elementUpdated = {{0, 2}}},
        Changeset<Letters>{.data = letters("A' D"), .elementDeleted = {{1, 2}, {2, 2}}},
        Changeset<Letters>{
            .data = letters("D N A'"), .elementInserted = {{1, 2}}, .elementMoved = {{{1, 2}, {0, 2}}}},
    };
    EXPECT_EQ(staged, expected);
}

TEST(SectionedStagedChangeset, ElementsOfADeletedSectionAreNotDeletedOneByOne) {
    // A and B disappear with section a, so the single stage holds a section deletion and no
    // element paths.
    EXPECT_EQ(
        (StagedChangeset<Sections>(sections("a:A B|b:C"), sections("b:C"))),
        (StagedChangeset<Sections>{Changeset<Sections>{.data = sections("b:C"), .sectionDeleted = {0}}}));
}

TEST(SectionedStagedChangeset, ElementMovingIntoAnInsertedSectionIsDeletedAndArrivesWithIt) {
    // B can't be reported as a move, because section n does not exist before its insertion. It is
    // deleted at element 1 of section 0 first, and the inserted section then brings it along in
    // its data.
    const StagedChangeset<Sections> staged(sections("a:A B"), sections("a:A|n:B"));
    const StagedChangeset<Sections> expected{
        Changeset<Sections>{.data = sections("a:A"), .elementDeleted = {{1, 0}}},
        Changeset<Sections>{.data = sections("a:A|n:B"), .sectionInserted = {1}},
    };
    EXPECT_EQ(staged, expected);
}

TEST(SectionedStagedChangeset, CrossSectionMoveUsesTheSourceSectionsNewIndex) {
    // Section x is deleted and a, b swap, so a's old index 1 becomes 1 - 1 deletion -> moved to 1.
    const StagedChangeset<Sections> staged(sections("x:|a:A B|b:C"), sections("b:C B|a:A"));
    // Deleting x leaves a at 0 and b at 1. Moving b from 1 to 0 pushes a to 1, so B leaves from
    // element 1 of section 1 and arrives at element 1 of section 0.
    const StagedChangeset<Sections> expected{
        Changeset<Sections>{.data = sections("a:A B|b:C"), .sectionDeleted = {0}},
        Changeset<Sections>{.data = sections("b:C|a:A B"), .sectionMoved = {{1, 0}}},
        Changeset<Sections>{.data = sections("b:C B|a:A"), .elementMoved = {{{1, 1}, {1, 0}}}},
    };
    EXPECT_EQ(staged, expected);
}

TEST(SectionedStagedChangeset, ChangedModelWithSameElementsIsOnlyASectionUpdate) {
    // Only the model of b has a new version. Its element is unchanged, so no element path may
    // appear beside the section update.
    EXPECT_EQ((StagedChangeset<Sections>(sections("a:A|b:B"), sections("a:A|b':B"))),
              (StagedChangeset<Sections>{
                  Changeset<Sections>{.data = sections("a:A|b':B"), .sectionUpdated = {1}}}));
}

TEST(SectionedStagedChangeset, AllFiveStagesInOrder) {
    // Needs every stage once: C changes, b goes, n arrives while c moves ahead of a, A and C'
    // move, and the model of c changes.
    const StagedChangeset<Sections> staged(sections("a:A B C|b:D|c:E"), sections("n:F|c':E A|a:C' B"));
    // Each stage's data is the starting point of the next. The section move {1, 1} is not a no-op:
    // c is at 1 once b is deleted, and stays at 1 while n is inserted at 0 and a drops to 2. A
    // then moves from section 2 to section 1, and C' moves to the front of its own section,
    // leaving B unlisted. The model stays c until the last stage, which alone carries the section
    // update.
    const StagedChangeset<Sections> expected{
        Changeset<Sections>{.data = sections("a:A B C'|b:D|c:E"), .elementUpdated = {{2, 0}}},
        Changeset<Sections>{.data = sections("a:A B C'|c:E"), .sectionDeleted = {1}},
        Changeset<Sections>{
            .data = sections("n:F|c:E|a:A B C'"), .sectionInserted = {0}, .sectionMoved = {{1, 1}}},
        Changeset<Sections>{.data = sections("n:F|c:E A|a:C' B"),
                            .elementMoved = {{{0, 2}, {1, 1}}, {{2, 2}, {0, 2}}}},
        Changeset<Sections>{.data = sections("n:F|c':E A|a:C' B"), .sectionUpdated = {1}},
    };
    EXPECT_EQ(staged, expected) << staged.debugDescription();
}

TEST(SectionedStagedChangeset, BothEmptyNeedNoStage) {
    EXPECT_TRUE((StagedChangeset<Sections>(Sections{}, Sections{})).empty());
    // Section a arrives with A inside it, so no element insertion is listed beside the section
    // insertion.
    EXPECT_EQ(
        (StagedChangeset<Sections>(Sections{}, sections("a:A"))),
        (StagedChangeset<Sections>{Changeset<Sections>{.data = sections("a:A"), .sectionInserted = {0}}}));
}

}  // namespace
}  // namespace differencing
