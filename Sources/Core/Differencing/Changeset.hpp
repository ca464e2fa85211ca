#pragma once

#include <cstddef>
#include <ranges>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "Core/Differencing/DebugText.hpp"
#include "Core/Differencing/ElementPath.hpp"
#include "Core/Differencing/Move.hpp"
#include "Core/Differencing/TextualDescription.hpp"

namespace differencing {

// One stage of batch changes: the data after the stage and which sections and elements it
// deletes, inserts, updates and moves. Deleted positions and move sources refer to the data
// before the stage, inserted positions and move targets to `data`, updated positions to the
// data before the stage. The record checks nothing: the code that builds a stage keeps the
// lists consistent with `data`.
template <class Data>
struct Changeset {
    using SectionOffset = std::ptrdiff_t;

    Data data{};
    std::vector<SectionOffset> sectionDeleted{};
    std::vector<SectionOffset> sectionInserted{};
    std::vector<SectionOffset> sectionUpdated{};
    std::vector<Move<SectionOffset>> sectionMoved{};
    std::vector<ElementPath> elementDeleted{};
    std::vector<ElementPath> elementInserted{};
    std::vector<ElementPath> elementUpdated{};
    std::vector<Move<ElementPath>> elementMoved{};

    std::size_t sectionChangeCount() const {
        return sectionDeleted.size() + sectionInserted.size() + sectionUpdated.size() + sectionMoved.size();
    }
    std::size_t elementChangeCount() const {
        return elementDeleted.size() + elementInserted.size() + elementUpdated.size() + elementMoved.size();
    }
    // A move counts once.
    std::size_t changeCount() const { return sectionChangeCount() + elementChangeCount(); }
    bool hasSectionChanges() const { return sectionChangeCount() > 0; }
    bool hasElementChanges() const { return elementChangeCount() > 0; }
    bool hasChanges() const { return changeCount() > 0; }

    // Equal data (order-sensitive), and each of the eight lists holding the same set of
    // entries: order and repetitions inside a list do not matter, a move's direction does.
    friend bool operator==(const Changeset& lhs,
                           const Changeset& rhs) requires std::equality_comparable<Data> {
        return lhs.data == rhs.data && sameSet(lhs.sectionDeleted, rhs.sectionDeleted) &&
               sameSet(lhs.sectionInserted, rhs.sectionInserted) &&
               sameSet(lhs.sectionUpdated, rhs.sectionUpdated) &&
               sameSet(lhs.sectionMoved, rhs.sectionMoved) &&
               sameSet(lhs.elementDeleted, rhs.elementDeleted) &&
               sameSet(lhs.elementInserted, rhs.elementInserted) &&
               sameSet(lhs.elementUpdated, rhs.elementUpdated) && sameSet(lhs.elementMoved, rhs.elementMoved);
    }

    std::string debugDescription() const {
        std::string text = "Changeset(\n    data: ";
        if (std::ranges::empty(data)) {
            text += "[]";
        } else {
            std::vector<std::string> entries;
            for (const auto& element : data) entries.push_back(textualDescription(element));
            text += detail::listBlock(entries);
        }
        appendField(text, "sectionDeleted", sectionDeleted);
        appendField(text, "sectionInserted", sectionInserted);
        appendField(text, "sectionUpdated", sectionUpdated);
        appendField(text, "sectionMoved", sectionMoved);
        appendField(text, "elementDeleted", elementDeleted);
        appendField(text, "elementInserted", elementInserted);
        appendField(text, "elementUpdated", elementUpdated);
        appendField(text, "elementMoved", elementMoved);
        return text + "\n)";
    }

private:
    template <class Entry>
    static bool sameSet(const std::vector<Entry>& lhs, const std::vector<Entry>& rhs) {
        if (lhs.empty() || rhs.empty()) return lhs.empty() == rhs.empty();
        const std::unordered_set<Entry> left(lhs.begin(), lhs.end());
        const std::unordered_set<Entry> right(rhs.begin(), rhs.end());
        return left == right;
    }

    static std::string entryText(SectionOffset offset) { return std::to_string(offset); }
    static std::string entryText(const ElementPath& path) { return path.debugDescription(); }
    template <class Index>
    static std::string entryText(const Move<Index>& move) {
        return "(source: " + entryText(move.source) + ", target: " + entryText(move.target) + ")";
    }

    template <class Entry>
    static void appendField(std::string& text, const char* name, const std::vector<Entry>& entries) {
        if (entries.empty()) return;
        std::vector<std::string> texts;
        texts.reserve(entries.size());
        for (const auto& entry : entries) texts.push_back(entryText(entry));
        text += ",\n    ";
        text += name;
        text += ": ";
        text += detail::listBlock(texts);
    }
};

}  // namespace differencing
