#pragma once

#include <cstddef>
#include <initializer_list>
#include <ranges>
#include <string>
#include <utility>
#include <vector>

#include "Core/Differencing/Changeset.hpp"
#include "Core/Differencing/DebugText.hpp"
#include "Core/Differencing/DifferentiableSection.hpp"
#include "foundation/FatalError.hpp"

namespace differencing {

// A collection of differentiable elements that can be rebuilt from a vector of them.
template <class Data>
concept DifferentiableCollection =
    std::ranges::forward_range<const Data&> && Differentiable<std::ranges::range_value_t<Data>> &&
    std::constructible_from<Data, std::vector<std::ranges::range_value_t<Data>> &&>;

// A collection of differentiable sections that can be rebuilt likewise.
template <class Data>
concept DifferentiableSectionCollection =
    DifferentiableCollection<Data> && DifferentiableSection<std::ranges::range_value_t<Data>>;

template <class Data>
class StagedChangeset;

namespace detail {
template <class Data>
StagedChangeset<Data> stagedChangesetForElements(const Data& source, const Data& target,
                                                 std::ptrdiff_t section);
template <class Data>
StagedChangeset<Data> stagedChangesetForSections(const Data& source, const Data& target);
}  // namespace detail

// The ordered stages that turn a source collection into a target collection, applied first
// stage first; no stages means no change. A random-access collection of `Changeset`s.
template <class Data>
class StagedChangeset {
public:
    using value_type = Changeset<Data>;
    using Index = std::ptrdiff_t;
    using iterator = typename std::vector<Changeset<Data>>::iterator;
    using const_iterator = typename std::vector<Changeset<Data>>::const_iterator;

    std::vector<Changeset<Data>> changesets;

    StagedChangeset() = default;
    explicit StagedChangeset(std::vector<Changeset<Data>> stages) : changesets(std::move(stages)) {}
    StagedChangeset(std::initializer_list<Changeset<Data>> stages) : changesets(stages) {}
    template <std::ranges::input_range Stages>
    requires std::same_as<std::ranges::range_value_t<Stages>, Changeset<Data>>
    explicit StagedChangeset(const Stages& stages)
        : changesets(std::ranges::begin(stages), std::ranges::end(stages)) {}

    // The stages from one flat list to another; every element path carries `section`.
    StagedChangeset(const Data& source, const Data& target,
                    std::ptrdiff_t section) requires DifferentiableCollection<Data>
        : StagedChangeset(detail::stagedChangesetForElements(source, target, section)) {}

    // Flat lists: element paths in section 0.
    StagedChangeset(const Data& source, const Data& target) requires DifferentiableCollection<Data>
        : StagedChangeset(detail::stagedChangesetForElements(source, target, 0)) {}

    // Sectioned data: section and element changes in up to five stages.
    StagedChangeset(const Data& source, const Data& target) requires DifferentiableSectionCollection<Data>
        : StagedChangeset(detail::stagedChangesetForSections(source, target)) {}

    Index startIndex() const { return 0; }
    Index endIndex() const { return static_cast<Index>(changesets.size()); }
    Index indexAfter(Index position) const { return indexOffsetBy(position, 1); }
    Index indexBefore(Index position) const { return indexOffsetBy(position, -1); }
    // Positions are plain integers; moving one past the representable range is a caller's error.
    Index indexOffsetBy(Index position, Index offset) const {
        Index moved = 0;
        foundation::precondition(!__builtin_add_overflow(position, offset, &moved), "Index out of range");
        return moved;
    }
    Index distance(Index from, Index to) const {
        Index between = 0;
        foundation::precondition(!__builtin_sub_overflow(to, from, &between), "Index out of range");
        return between;
    }

    std::size_t size() const { return changesets.size(); }
    bool empty() const { return changesets.empty(); }
    iterator begin() { return changesets.begin(); }
    iterator end() { return changesets.end(); }
    const_iterator begin() const { return changesets.begin(); }
    const_iterator end() const { return changesets.end(); }

    Changeset<Data>& operator[](Index position) { return changesets[checked(position)]; }
    const Changeset<Data>& operator[](Index position) const { return changesets[checked(position)]; }

    // Replaces the stages in [first, last) by `replacement`, in its order.
    void replaceSubrange(Index first, Index last, std::vector<Changeset<Data>> replacement) {
        foundation::precondition(0 <= first && first <= last && last <= endIndex(), "Range out of bounds");
        const auto begin = changesets.begin() + first;
        changesets.erase(begin, changesets.begin() + last);
        changesets.insert(changesets.begin() + first, std::make_move_iterator(replacement.begin()),
                          std::make_move_iterator(replacement.end()));
    }
    void append(Changeset<Data> stage) { changesets.push_back(std::move(stage)); }
    void insert(Changeset<Data> stage, Index position) {
        foundation::precondition(0 <= position && position <= endIndex(), "Index out of range");
        changesets.insert(changesets.begin() + position, std::move(stage));
    }
    Changeset<Data> remove(Index position) {
        Changeset<Data> removed = std::move(changesets[checked(position)]);
        changesets.erase(changesets.begin() + position);
        return removed;
    }
    void removeAll() { changesets.clear(); }
    void swapAt(Index first, Index second) {
        std::swap(changesets[checked(first)], changesets[checked(second)]);
    }
    // Kept for the collection's interface; staging builds exactly what it needs.
    void reserveCapacity(std::size_t) {}

    // Same stages in the same order, each equal as a `Changeset`.
    friend bool operator==(const StagedChangeset& lhs,
                           const StagedChangeset& rhs) requires std::equality_comparable<Data> {
        return lhs.changesets == rhs.changesets;
    }

    std::string debugDescription() const {
        if (changesets.empty()) return "[]";
        std::string text = "[\n";
        for (std::size_t index = 0; index < changesets.size(); ++index) {
            if (index > 0) text += ",\n";
            detail::appendIndentedLines(text, changesets[index].debugDescription(), 4);
        }
        return text + "\n]";
    }

private:
    std::size_t checked(Index position) const {
        foundation::precondition(0 <= position && position < endIndex(), "Index out of range");
        return static_cast<std::size_t>(position);
    }
};

}  // namespace differencing

#include "Core/Differencing/ElementStaging.hpp"
#include "Core/Differencing/SectionStaging.hpp"
