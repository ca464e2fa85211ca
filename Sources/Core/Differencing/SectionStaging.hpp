/*
 * Computes staged changes between two sectioned collections, so that elements may move across
 * sections as well as within one. The constructor diffs the sections and flattens all elements;
 * `run` then matches elements over all sections, walks the source sections for deletions, walks
 * the target sections for insertions, updates and moves, and packs the results into up to five
 * stages. The passes share the traces: the deletion pass records offsets and tracked flags that
 * the placement pass reads, so their order is fixed.
 */
#pragma once

// Builds the stages between two collections of sections (included by StagedChangeset.hpp).

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "Core/Differencing/ContiguousView.hpp"
#include "Core/Differencing/Diff.hpp"
#include "Core/Differencing/FlatPositions.hpp"
#include "Core/Differencing/StagedChangeset.hpp"

namespace differencing::detail {

// The stages between two collections of sections, built in passes: elements matched by
// identifier across all sections, then deletions, then insertions, updates and moves.
template <class Data>
class SectionStager {
    using Section = std::ranges::range_value_t<Data>;
    using Element = SectionElement<Section>;

public:
    // Members are initialised in the order they are declared, and later ones read earlier ones:
    // the views feed the spans, the spans feed the element copies and the section diff, and the
    // element copies feed the flat positions and the sizes of the traces.
    SectionStager(const Data& sourceData, const Data& targetData)
        : targetData_(targetData),
          sourceView_(sourceData),
          targetView_(targetData),
          sourceSections_(sourceView_.span()),
          targetSections_(targetView_.span()),
          sourceElements_(elementsOf(sourceSections_)),
          targetElements_(elementsOf(targetSections_)),
          sectionResult_(diff(sourceSections_, targetSections_, /*useTargetIndexForUpdated=*/true,
                              [](std::ptrdiff_t index) { return index; })),
          sourcePositions_(sourceElements_),
          targetPositions_(targetElements_),
          traces_(sourcePositions_.total()),
          targetReferences_(targetPositions_.total()) {
        firstStage_.reserve(sourceSections_.size());
        // Deleted sections have no entry in the second stage, while the first keeps every source
        // section.
        secondStage_.reserve(sourceSections_.size() - sectionResult_.deleted.size());
        thirdStage_.reserve(targetSections_.size());
        fourthStage_.reserve(targetSections_.size());
    }

    // Good for one call: `changesets` moves the collected vectors out of the object.
    StagedChangeset<Data> run() {
        matchElements();
        for (std::size_t section = 0; section < sourceSections_.size(); ++section) deleteElementsOf(section);
        for (std::size_t section = 0; section < targetSections_.size(); ++section) placeElementsOf(section);
        return changesets();
    }

private:
    // Held by reference, so the target passed to the constructor must outlive the stager.
    const Data& targetData_;
    const ContiguousView<Data> sourceView_;
    const ContiguousView<Data> targetView_;
    const std::span<const Section> sourceSections_;
    const std::span<const Section> targetSections_;
    const std::vector<std::vector<Element>> sourceElements_;
    const std::vector<std::vector<Element>> targetElements_;
    const DiffResult<std::ptrdiff_t> sectionResult_;

    // Element traces over all sections at once, addressed by flat position.
    const FlatPositions sourcePositions_;
    const FlatPositions targetPositions_;
    // Per source element: the target path it was matched to, how many elements before it in its
    // section are deleted, and whether it is already accounted for (deleted or placed).
    std::vector<Trace<ElementPath>> traces_;
    std::vector<std::optional<ElementPath>> targetReferences_;

    // Stage data: first = source sections with matched elements in their target versions;
    // second = after deletions; third = after section insertions and moves; fourth = after
    // element insertions and moves.
    std::vector<Section> firstStage_;
    std::vector<Section> secondStage_;
    std::vector<Section> thirdStage_;
    std::vector<Section> fourthStage_;

    std::vector<ElementPath> elementDeleted_;
    std::vector<ElementPath> elementInserted_;
    std::vector<ElementPath> elementUpdated_;
    std::vector<Move<ElementPath>> elementMoved_;

    static std::vector<std::vector<Element>> elementsOf(std::span<const Section> sections) {
        std::vector<std::vector<Element>> elements;
        elements.reserve(sections.size());
        for (const Section& section : sections)
            elements.emplace_back(std::ranges::begin(section.elements), std::ranges::end(section.elements));
        return elements;
    }

    static const Element& at(const std::vector<std::vector<Element>>& elements, ElementPath path) {
        return elements[static_cast<std::size_t>(path.section)][static_cast<std::size_t>(path.element)];
    }

    Trace<ElementPath>& sourceTrace(ElementPath path) { return traces_[sourcePositions_.flat(path)]; }

    // Matching runs over flat indices, so an element can find its counterpart in any section. Each
    // match is written on both sides: the target element learns its source path and the source
    // trace its target path.
    void matchElements() {
        matchByIdentifier<Element, std::ptrdiff_t>(
            sourcePositions_.total(),
            [&](std::size_t flat) -> const Element& {
                return at(sourceElements_, sourcePositions_.path(flat));
            },
            targetPositions_.total(),
            [&](std::size_t flat) -> const Element& {
                return at(targetElements_, targetPositions_.path(flat));
            },
            [&](std::ptrdiff_t targetFlat, std::ptrdiff_t sourceFlat) {
                const ElementPath targetPath = targetPositions_.path(static_cast<std::size_t>(targetFlat));
                const ElementPath sourcePath = sourcePositions_.path(static_cast<std::size_t>(sourceFlat));
                targetReferences_[static_cast<std::size_t>(targetFlat)] = sourcePath;
                traces_[static_cast<std::size_t>(sourceFlat)].reference = targetPath;
            });
    }

    // Element deletions. Elements of a deleted section are covered by the section deletion.
    void deleteElementsOf(std::size_t sourceSection) {
        std::vector<Element> firstStageElements = sourceElements_[sourceSection];
        if (sectionResult_.sourceTraces[sourceSection].reference) {
            std::vector<Element> secondStageElements;
            secondStageElements.reserve(firstStageElements.size());
            std::ptrdiff_t deleteCount = 0;
            for (std::size_t element = 0; element < firstStageElements.size(); ++element) {
                const ElementPath sourcePath{static_cast<std::ptrdiff_t>(element),
                                             static_cast<std::ptrdiff_t>(sourceSection)};
                Trace<ElementPath>& trace = sourceTrace(sourcePath);
                // Stored before `deleteCount` grows, so it counts only the deletions ahead of this
                // element: with a, b, c and a deleted, b and c get 1, and c stands at 1 instead of
                // 2 in the second stage.
                trace.deleteOffset = deleteCount;
                // A match counts only if its target section also existed in the source. An element
                // whose match lies in an inserted section is deleted here, since the section
                // insertion brings it along; keeping it would show it twice.
                if (trace.reference &&
                    sectionResult_.targetReferences[static_cast<std::size_t>(trace.reference->section)]) {
                    const Element& targetElement = at(targetElements_, *trace.reference);
                    // The target version goes into the first stage at the source position, so the
                    // update stage already shows the new content.
                    firstStageElements[element] = targetElement;
                    secondStageElements.push_back(targetElement);
                } else {
                    elementDeleted_.push_back(sourcePath);
                    trace.isTracked = true;
                    ++deleteCount;
                }
            }
            secondStage_.emplace_back(sourceSections_[sourceSection], std::move(secondStageElements));
        }
        firstStage_.emplace_back(sourceSections_[sourceSection], std::move(firstStageElements));
    }

    // Element insertions, updates and moves into one target section.
    void placeElementsOf(std::size_t targetSection) {
        const std::optional<std::ptrdiff_t>& sectionReference =
            sectionResult_.targetReferences[targetSection];
        // A new section arrives complete with its elements, so no element insertions are recorded
        // for it.
        if (!sectionReference) {
            thirdStage_.push_back(targetSections_[targetSection]);
            fourthStage_.push_back(targetSections_[targetSection]);
            return;
        }
        const std::size_t sourceSection = static_cast<std::size_t>(*sectionReference);
        // The second stage lacks the deleted sections, so the source index is reduced by those
        // deleted before it: source section 3 with one earlier deletion is entry 2. Copying leaves
        // the second stage intact for its own changeset.
        thirdStage_.push_back(
            secondStage_[sourceSection -
                         static_cast<std::size_t>(sectionResult_.sourceTraces[sourceSection].deleteOffset)]);
        const std::size_t sourceCount = sourceElements_[sourceSection].size();
        // The first source element of this section not yet deleted or placed, which is the one
        // that can stay without a move. It only advances, because tracked flags are never cleared,
        // and becomes empty once the section runs out.
        std::optional<std::size_t> untracked = 0;
        std::vector<Element> fourthStageElements;
        fourthStageElements.reserve(targetElements_[targetSection].size());
        for (std::size_t element = 0; element < targetElements_[targetSection].size(); ++element) {
            if (untracked) {
                while (*untracked < sourceCount && sourceTrace({static_cast<std::ptrdiff_t>(*untracked),
                                                                static_cast<std::ptrdiff_t>(sourceSection)})
                                                       .isTracked)
                    ++*untracked;
                if (*untracked == sourceCount) untracked.reset();
            }
            const Element& targetElement = targetElements_[targetSection][element];
            fourthStageElements.push_back(targetElement);
            const ElementPath targetPath{static_cast<std::ptrdiff_t>(element),
                                         static_cast<std::ptrdiff_t>(targetSection)};
            placeElement(targetElement, targetPath, sourceSection, untracked);
        }
        // Everything but the elements comes from the source section; changes to the section itself
        // wait for the section update stage.
        fourthStage_.emplace_back(thirdStage_.back(), std::move(fourthStageElements));
    }

    // One element of a section that stays: an insertion, or the matched source element,
    // updated when its content changed and moved unless it is the next untracked one.
    void placeElement(const Element& targetElement, ElementPath targetPath, std::size_t sourceSection,
                      std::optional<std::size_t> untracked) {
        const std::optional<ElementPath>& reference = targetReferences_[targetPositions_.flat(targetPath)];
        const std::optional<std::ptrdiff_t>* newSectionIndex =
            reference ? &sectionResult_.sourceTraces[static_cast<std::size_t>(reference->section)].reference
                      : nullptr;
        // A match in a deleted source section counts as an insertion, since the element vanished
        // with that section.
        if (!reference || !*newSectionIndex) {
            elementInserted_.push_back(targetPath);
            return;
        }
        const ElementPath sourcePath = *reference;
        Trace<ElementPath>& trace = sourceTrace(sourcePath);
        trace.isTracked = true;
        // The target goes first because a content comparison need not be symmetric:
        // `Item::isContentEqual` in SnapshotStructure reads only the receiver's reload flag.
        if (!contentEquals(targetElement, at(sourceElements_, sourcePath)))
            elementUpdated_.push_back(sourcePath);
        // Source a, b, c becoming c, a, b: c is not the expected a, so it is a move; a and b then
        // each meet the next untracked element and stay, leaving one move.
        const bool stayed = static_cast<std::size_t>(sourcePath.section) == sourceSection && untracked &&
                            static_cast<std::size_t>(sourcePath.element) == *untracked;
        if (!stayed) {
            // The move starts where the element stands after the earlier stages: deletions in its
            // section have shifted it forward, and the section already has its target index.
            elementMoved_.push_back(Move<ElementPath>{
                ElementPath{sourcePath.element - trace.deleteOffset, **newSectionIndex}, targetPath});
        }
    }

    // Empty stages are left out, and the order fits the indices: updates and deletions use source
    // positions, so they come before sections are rearranged; element insertions and moves need
    // the sections in target order; section updates use target indices and come last.
    StagedChangeset<Data> changesets() {
        StagedChangeset<Data> result;
        if (!elementUpdated_.empty()) {
            result.append(Changeset<Data>{.data = Data(std::move(firstStage_)),
                                          .elementUpdated = std::move(elementUpdated_)});
        }
        if (!sectionResult_.deleted.empty() || !elementDeleted_.empty()) {
            result.append(Changeset<Data>{.data = Data(std::move(secondStage_)),
                                          .sectionDeleted = sectionResult_.deleted,
                                          .elementDeleted = std::move(elementDeleted_)});
        }
        if (!sectionResult_.inserted.empty() || !sectionResult_.moved.empty()) {
            result.append(Changeset<Data>{.data = Data(std::move(thirdStage_)),
                                          .sectionInserted = sectionResult_.inserted,
                                          .sectionMoved = sectionResult_.moved});
        }
        if (!elementInserted_.empty() || !elementMoved_.empty()) {
            result.append(Changeset<Data>{.data = Data(std::move(fourthStage_)),
                                          .elementInserted = std::move(elementInserted_),
                                          .elementMoved = std::move(elementMoved_)});
        }
        if (!sectionResult_.updated.empty()) {
            result.append(Changeset<Data>{.data = targetData_, .sectionUpdated = sectionResult_.updated});
        }
        // Whichever stage comes last takes the target itself, replacing the data built for it.
        if (!result.empty()) result.changesets.back().data = targetData_;
        return result;
    }
};

template <class Data>
StagedChangeset<Data> stagedChangesetForSections(const Data& sourceData, const Data& targetData) {
    return SectionStager<Data>(sourceData, targetData).run();
}

}  // namespace differencing::detail
