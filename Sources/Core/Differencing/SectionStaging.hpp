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

template <class Data>
StagedChangeset<Data> stagedChangesetForSections(const Data& sourceData, const Data& targetData) {
    using Section = std::ranges::range_value_t<Data>;
    using Element = SectionElement<Section>;

    const ContiguousView<Data> sourceView(sourceData);
    const ContiguousView<Data> targetView(targetData);
    const std::span<const Section> sourceSections = sourceView.span();
    const std::span<const Section> targetSections = targetView.span();

    std::vector<std::vector<Element>> sourceElements;
    std::vector<std::vector<Element>> targetElements;
    sourceElements.reserve(sourceSections.size());
    targetElements.reserve(targetSections.size());
    for (const Section& section : sourceSections)
        sourceElements.emplace_back(std::ranges::begin(section.elements), std::ranges::end(section.elements));
    for (const Section& section : targetSections)
        targetElements.emplace_back(std::ranges::begin(section.elements), std::ranges::end(section.elements));

    // Stage data: first = source sections with matched elements in their target versions;
    // second = after deletions; third = after section insertions and moves; fourth = after
    // element insertions and moves.
    std::vector<Section> firstStage;
    std::vector<Section> secondStage;
    std::vector<Section> thirdStage;
    std::vector<Section> fourthStage;
    firstStage.reserve(sourceSections.size());
    thirdStage.reserve(targetSections.size());
    fourthStage.reserve(targetSections.size());

    const DiffResult<std::ptrdiff_t> sectionResult =
        diff(sourceSections, targetSections, /*useTargetIndexForUpdated=*/true,
             [](std::ptrdiff_t index) { return index; });
    secondStage.reserve(sourceSections.size() - sectionResult.deleted.size());

    // Element traces over all sections at once, addressed by flat position.
    const FlatPositions sourcePositions(sourceElements);
    const FlatPositions targetPositions(targetElements);
    std::vector<Trace<ElementPath>> traces(sourcePositions.total());
    std::vector<std::optional<ElementPath>> targetReferences(targetPositions.total());
    const auto sourceTrace = [&](ElementPath path) -> Trace<ElementPath>& {
        return traces[sourcePositions.flat(path)];
    };

    matchByIdentifier<Element, std::ptrdiff_t>(
        sourcePositions.total(),
        [&](std::size_t flat) -> const Element& {
            const ElementPath path = sourcePositions.path(flat);
            return sourceElements[static_cast<std::size_t>(path.section)]
                                 [static_cast<std::size_t>(path.element)];
        },
        targetPositions.total(),
        [&](std::size_t flat) -> const Element& {
            const ElementPath path = targetPositions.path(flat);
            return targetElements[static_cast<std::size_t>(path.section)]
                                 [static_cast<std::size_t>(path.element)];
        },
        [&](std::ptrdiff_t targetFlat, std::ptrdiff_t sourceFlat) {
            const ElementPath targetPath = targetPositions.path(static_cast<std::size_t>(targetFlat));
            const ElementPath sourcePath = sourcePositions.path(static_cast<std::size_t>(sourceFlat));
            targetReferences[static_cast<std::size_t>(targetFlat)] = sourcePath;
            traces[static_cast<std::size_t>(sourceFlat)].reference = targetPath;
        });

    std::vector<ElementPath> elementDeleted;
    std::vector<ElementPath> elementInserted;
    std::vector<ElementPath> elementUpdated;
    std::vector<Move<ElementPath>> elementMoved;

    // Element deletions. Elements of a deleted section are covered by the section deletion.
    for (std::size_t sourceSection = 0; sourceSection < sourceSections.size(); ++sourceSection) {
        std::vector<Element> firstStageElements = sourceElements[sourceSection];
        if (sectionResult.sourceTraces[sourceSection].reference) {
            std::vector<Element> secondStageElements;
            secondStageElements.reserve(firstStageElements.size());
            std::ptrdiff_t deleteCount = 0;
            for (std::size_t element = 0; element < firstStageElements.size(); ++element) {
                const ElementPath sourcePath{static_cast<std::ptrdiff_t>(element),
                                             static_cast<std::ptrdiff_t>(sourceSection)};
                Trace<ElementPath>& trace = sourceTrace(sourcePath);
                trace.deleteOffset = deleteCount;
                if (trace.reference &&
                    sectionResult.targetReferences[static_cast<std::size_t>(trace.reference->section)]) {
                    const Element& targetElement =
                        targetElements[static_cast<std::size_t>(trace.reference->section)]
                                      [static_cast<std::size_t>(trace.reference->element)];
                    firstStageElements[element] = targetElement;
                    secondStageElements.push_back(targetElement);
                } else {
                    elementDeleted.push_back(sourcePath);
                    trace.isTracked = true;
                    ++deleteCount;
                }
            }
            secondStage.emplace_back(sourceSections[sourceSection], std::move(secondStageElements));
        }
        firstStage.emplace_back(sourceSections[sourceSection], std::move(firstStageElements));
    }

    // Element insertions, updates and moves.
    for (std::size_t targetSection = 0; targetSection < targetSections.size(); ++targetSection) {
        const std::optional<std::ptrdiff_t>& sectionReference = sectionResult.targetReferences[targetSection];
        if (!sectionReference) {
            thirdStage.push_back(targetSections[targetSection]);
            fourthStage.push_back(targetSections[targetSection]);
            continue;
        }
        const std::size_t sourceSection = static_cast<std::size_t>(*sectionReference);
        thirdStage.push_back(
            secondStage[sourceSection -
                        static_cast<std::size_t>(sectionResult.sourceTraces[sourceSection].deleteOffset)]);
        const std::size_t sourceCount = sourceElements[sourceSection].size();
        std::optional<std::size_t> untracked = 0;
        std::vector<Element> fourthStageElements;
        fourthStageElements.reserve(targetElements[targetSection].size());
        for (std::size_t element = 0; element < targetElements[targetSection].size(); ++element) {
            if (untracked) {
                while (*untracked < sourceCount && sourceTrace({static_cast<std::ptrdiff_t>(*untracked),
                                                                static_cast<std::ptrdiff_t>(sourceSection)})
                                                       .isTracked)
                    ++*untracked;
                if (*untracked == sourceCount) untracked.reset();
            }
            const Element& targetElement = targetElements[targetSection][element];
            const ElementPath targetPath{static_cast<std::ptrdiff_t>(element),
                                         static_cast<std::ptrdiff_t>(targetSection)};
            const std::optional<ElementPath>& reference = targetReferences[targetPositions.flat(targetPath)];
            const std::optional<std::ptrdiff_t>* newSectionIndex =
                reference
                    ? &sectionResult.sourceTraces[static_cast<std::size_t>(reference->section)].reference
                    : nullptr;
            if (reference && *newSectionIndex) {
                const ElementPath sourcePath = *reference;
                Trace<ElementPath>& trace = sourceTrace(sourcePath);
                trace.isTracked = true;
                fourthStageElements.push_back(targetElement);
                const Element& sourceElement = sourceElements[static_cast<std::size_t>(sourcePath.section)]
                                                             [static_cast<std::size_t>(sourcePath.element)];
                if (!contentEquals(targetElement, sourceElement)) elementUpdated.push_back(sourcePath);
                const bool stayed = static_cast<std::size_t>(sourcePath.section) == sourceSection &&
                                    untracked && static_cast<std::size_t>(sourcePath.element) == *untracked;
                if (!stayed) {
                    elementMoved.push_back(Move<ElementPath>{
                        ElementPath{sourcePath.element - trace.deleteOffset, **newSectionIndex}, targetPath});
                }
            } else {
                fourthStageElements.push_back(targetElement);
                elementInserted.push_back(targetPath);
            }
        }
        fourthStage.emplace_back(thirdStage.back(), std::move(fourthStageElements));
    }

    StagedChangeset<Data> result;
    if (!elementUpdated.empty()) {
        result.append(Changeset<Data>{.data = Data(std::move(firstStage)),
                                      .elementUpdated = std::move(elementUpdated)});
    }
    if (!sectionResult.deleted.empty() || !elementDeleted.empty()) {
        result.append(Changeset<Data>{.data = Data(std::move(secondStage)),
                                      .sectionDeleted = sectionResult.deleted,
                                      .elementDeleted = std::move(elementDeleted)});
    }
    if (!sectionResult.inserted.empty() || !sectionResult.moved.empty()) {
        result.append(Changeset<Data>{.data = Data(std::move(thirdStage)),
                                      .sectionInserted = sectionResult.inserted,
                                      .sectionMoved = sectionResult.moved});
    }
    if (!elementInserted.empty() || !elementMoved.empty()) {
        result.append(Changeset<Data>{.data = Data(std::move(fourthStage)),
                                      .elementInserted = std::move(elementInserted),
                                      .elementMoved = std::move(elementMoved)});
    }
    if (!sectionResult.updated.empty()) {
        result.append(Changeset<Data>{.data = targetData, .sectionUpdated = sectionResult.updated});
    }
    if (!result.empty()) result.changesets.back().data = targetData;
    return result;
}

}  // namespace differencing::detail
