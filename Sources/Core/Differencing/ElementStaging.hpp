#pragma once

// Builds the stages between two flat collections (included by StagedChangeset.hpp).

#include <cstddef>
#include <span>
#include <type_traits>
#include <vector>

#include "Core/Differencing/Diff.hpp"
#include "Core/Differencing/StagedChangeset.hpp"

namespace differencing::detail {

// `data` as a contiguous span, copying it only when it is not contiguous already.
template <class Data>
class ContiguousView {
public:
    using Element = std::ranges::range_value_t<Data>;

    explicit ContiguousView(const Data& data) {
        if constexpr (std::ranges::contiguous_range<const Data&>) {
            view_ = std::span<const Element>(std::ranges::data(data), std::ranges::size(data));
        } else {
            copy_.assign(std::ranges::begin(data), std::ranges::end(data));
            view_ = std::span<const Element>(copy_);
        }
    }
    std::span<const Element> span() const { return view_; }

private:
    std::vector<Element> copy_;
    std::span<const Element> view_;
};

template <class Data>
StagedChangeset<Data> stagedChangesetForElements(const Data& sourceData, const Data& targetData,
                                                 std::ptrdiff_t section) {
    using Element = std::ranges::range_value_t<Data>;
    const ContiguousView<Data> sourceView(sourceData);
    const ContiguousView<Data> targetView(targetData);
    const std::span<const Element> source = sourceView.span();
    const std::span<const Element> target = targetView.span();
    const auto allPaths = [section](std::size_t count) {
        std::vector<ElementPath> paths;
        paths.reserve(count);
        for (std::size_t element = 0; element < count; ++element)
            paths.push_back(ElementPath{static_cast<std::ptrdiff_t>(element), section});
        return paths;
    };

    StagedChangeset<Data> result;
    if (source.empty() && target.empty()) return result;
    if (target.empty()) {
        result.append(Changeset<Data>{.data = targetData, .elementDeleted = allPaths(source.size())});
        return result;
    }
    if (source.empty()) {
        result.append(Changeset<Data>{.data = targetData, .elementInserted = allPaths(target.size())});
        return result;
    }

    std::vector<Element> updatedElements;
    std::vector<Element> notDeletedElements;
    DiffResult<ElementPath> difference = diff(
        source, target, /*useTargetIndexForUpdated=*/false,
        [section](std::ptrdiff_t element) { return ElementPath{element, section}; }, &updatedElements,
        &notDeletedElements);

    if (!difference.updated.empty()) {
        result.append(Changeset<Data>{.data = Data(std::move(updatedElements)),
                                      .elementUpdated = std::move(difference.updated)});
    }
    if (!difference.deleted.empty()) {
        result.append(Changeset<Data>{.data = Data(std::move(notDeletedElements)),
                                      .elementDeleted = std::move(difference.deleted)});
    }
    if (!difference.inserted.empty() || !difference.moved.empty()) {
        // The last stage's data is the target in any case; it is set once below.
        result.append(Changeset<Data>{.elementInserted = std::move(difference.inserted),
                                      .elementMoved = std::move(difference.moved)});
    }
    if (!result.empty()) result.changesets.back().data = targetData;
    return result;
}

}  // namespace differencing::detail
