/*
 * Holds the ordered sections and items of a snapshot and edits them by identifier. Operations that
 * name an existing section or item first turn identifiers into indices, by a linear search for
 * sections and a freshly built map for items, and then change the nested vectors directly. Indices
 * can go stale with an insertion or removal, so moves look the reference up after taking the moved
 * part out. New sections and items start with the reload flag off; moving keeps it, and the
 * content comparison reads it.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <ranges>
#include <source_location>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Core/Differencing/ContentIdentifiable.hpp"
#include "Core/Differencing/TextualDescription.hpp"
#include "foundation/FatalError.hpp"

namespace differencing {

// The storage behind a diffable data-source snapshot: ordered sections of ordered items, both
// addressed by caller-chosen identifiers. Identifiers are meant to be unique but are not
// checked: item-addressed operations see the last occurrence of an item identifier, section-
// addressed ones the first occurrence of a section identifier. Naming a section or item that
// must exist and does not is a programming error of the caller and stops the program,
// reported at the caller's source location.
template <Hashable SectionID, Hashable ItemID>
class SnapshotStructure {
public:
    using Location = std::source_location;

    // An identifier plus a reload flag. `==` compares both, while `isContentEqual` ignores the
    // other side's flag, so the two can disagree: two reloaded items with the same identifier are
    // equal but not content-equal.
    struct Item {
        ItemID differenceIdentifier;
        bool isReloaded = false;

        explicit Item(ItemID identifier, bool reloaded = false)
            : differenceIdentifier(std::move(identifier)), isReloaded(reloaded) {}

        // A reloaded receiver is never content-equal, so the next apply redraws it.
        bool isContentEqual(const Item& other) const {
            return !isReloaded && differenceIdentifier == other.differenceIdentifier;
        }
        bool operator==(const Item&) const = default;

        // "Item(differenceIdentifier: 7, isReloaded: false)"
        std::string debugDescription() const {
            return "Item(differenceIdentifier: " + reflectingDescription(differenceIdentifier) +
                   ", isReloaded: " + textualDescription(isReloaded) + ")";
        }
    };

    // The member `elements` and the constructor from a section and items have the shape
    // SectionStager relies on to read a section and rebuild it with other items.
    struct Section {
        SectionID differenceIdentifier;
        std::vector<Item> elements;
        bool isReloaded = false;

        explicit Section(SectionID identifier) : differenceIdentifier(std::move(identifier)) {}
        // The identifier and reload flag of `source` with the given items.
        Section(const Section& source, std::vector<Item> items)
            : differenceIdentifier(source.differenceIdentifier),
              elements(std::move(items)),
              isReloaded(source.isReloaded) {}

        // Items are not compared: element changes are found by the element pass.
        bool isContentEqual(const Section& other) const {
            return !isReloaded && differenceIdentifier == other.differenceIdentifier;
        }
        bool operator==(const Section&) const = default;

        // "Section(differenceIdentifier: "a", elements: [Item(…)], isReloaded: false)"
        std::string debugDescription() const {
            return "Section(differenceIdentifier: " + reflectingDescription(differenceIdentifier) +
                   ", elements: " + textualDescription(elements) +
                   ", isReloaded: " + textualDescription(isReloaded) + ")";
        }
    };

    // The whole state. Positions are derived from it on demand, so changing it directly leaves
    // nothing to refresh.
    std::vector<Section> sections;

    // Equal when both hash values agree and `==` holds.
    template <Hashable T>
    static bool itemsEqual(const T& lhs, const T& rhs) {
        return std::hash<T>{}(lhs) == std::hash<T>{}(rhs) && lhs == rhs;
    }

    // Lookups.

    std::vector<SectionID> allSectionIDs() const {
        std::vector<SectionID> identifiers;
        identifiers.reserve(sections.size());
        for (const Section& section : sections) identifiers.push_back(section.differenceIdentifier);
        return identifiers;
    }

    // Goes section by section in order and keeps duplicates, since nothing filters them.
    std::vector<ItemID> allItemIDs() const {
        std::vector<ItemID> identifiers;
        for (const Section& section : sections)
            for (const Item& item : section.elements) identifiers.push_back(item.differenceIdentifier);
        return identifiers;
    }

    // The default argument is evaluated where the call is written, so `where` names the caller.
    // Members that call each other hand it on explicitly; leaving it out would report a line of
    // this header instead.
    std::vector<ItemID> itemIDs(const SectionID& sectionID, Location where = Location::current()) const {
        const Section& section = sections[requireSection(sectionID, where)];
        std::vector<ItemID> identifiers;
        identifiers.reserve(section.elements.size());
        for (const Item& item : section.elements) identifiers.push_back(item.differenceIdentifier);
        return identifiers;
    }

    // A missing item gives an empty result instead of stopping the program. The whole position map
    // is built for this one lookup, so the cost grows with the snapshot, not with the section.
    std::optional<SectionID> sectionID(const ItemID& itemID) const {
        const auto positions = itemPositionMap();
        const auto found = positions.find(itemID);
        if (found == positions.end()) return std::nullopt;
        return sections[found->second.sectionIndex].differenceIdentifier;
    }

    // Item mutations.

    // At the end of `sectionID`, or of the last section when none is given.
    void appendItems(const std::vector<ItemID>& itemIDs,
                     const std::optional<SectionID>& sectionID = std::nullopt,
                     Location where = Location::current()) {
        std::size_t index = 0;
        if (sectionID) {
            index = requireSection(*sectionID, where);
        } else {
            // An empty snapshot has no last section, and `size() - 1` would wrap around to a huge
            // index, so this stops first.
            if (sections.empty()) foundation::fatalError("[Velmora] There are currently no sections.", where);
            index = sections.size() - 1;
        }
        auto& elements = sections[index].elements;
        elements.reserve(elements.size() + itemIDs.size());
        for (const ItemID& itemID : itemIDs) elements.emplace_back(itemID);
    }

    void insertItemsBefore(const std::vector<ItemID>& itemIDs, const ItemID& beforeItemID,
                           Location where = Location::current()) {
        // Offset 0 inserts at the reference's own index and pushes it back; `insertItemsAfter`
        // passes 1 to land behind it.
        insertItems(itemIDs, beforeItemID, 0, where);
    }
    void insertItemsAfter(const std::vector<ItemID>& itemIDs, const ItemID& afterItemID,
                          Location where = Location::current()) {
        insertItems(itemIDs, afterItemID, 1, where);
    }

    // Missing identifiers are skipped.
    void deleteItems(const std::vector<ItemID>& itemIDs) {
        // One map serves all identifiers because nothing is removed until every position is
        // collected; the removals would shift the indices it holds.
        const auto positions = itemPositionMap();
        std::map<std::size_t, std::vector<std::size_t>> indicesBySection;
        for (const ItemID& itemID : itemIDs) {
            const auto found = positions.find(itemID);
            if (found == positions.end()) continue;
            indicesBySection[found->second.sectionIndex].push_back(found->second.itemRelativeIndex);
        }
        for (auto& [sectionIndex, indices] : indicesBySection) {
            // Sorting brings runs together. Dropping duplicates matters because an identifier
            // listed twice yields the same index twice, and the second erase would hit the item
            // that moved into the gap.
            std::ranges::sort(indices);
            indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
            auto& elements = sections[sectionIndex].elements;
            // Whole runs of consecutive indices at once, the last run first, so the earlier
            // indices stay valid.
            std::size_t runEnd = indices.size();
            // With indices 1, 2, 5 the first pass erases 5 alone, the second finds 1 and 2
            // adjacent and erases both in one call. Each call shifts the items behind it once,
            // rather than once per item.
            while (runEnd > 0) {
                std::size_t runStart = runEnd - 1;
                while (runStart > 0 && indices[runStart - 1] + 1 == indices[runStart]) --runStart;
                elements.erase(elements.begin() + static_cast<std::ptrdiff_t>(indices[runStart]),
                               elements.begin() + static_cast<std::ptrdiff_t>(indices[runEnd - 1]) + 1);
                runEnd = runStart;
            }
        }
    }

    // Every section is emptied and releases its storage; sections and their flags stay.
    void deleteAllItems() {
        // Swapping with an empty temporary frees the buffer; `clear` would empty the section but
        // keep its capacity.
        for (Section& section : sections) std::vector<Item>().swap(section.elements);
    }

    // The item is taken out first and the reference looked up afterwards, so moving an item
    // relative to itself finds no reference.
    void moveItemBefore(const ItemID& itemID, const ItemID& beforeItemID,
                        Location where = Location::current()) {
        moveItem(itemID, beforeItemID, 0, where);
    }
    void moveItemAfter(const ItemID& itemID, const ItemID& afterItemID,
                       Location where = Location::current()) {
        moveItem(itemID, afterItemID, 1, where);
    }

    // Flags each listed item; the first missing identifier stops, flags set before it stay.
    void reloadItems(const std::vector<ItemID>& itemIDs, Location where = Location::current()) {
        // Setting flags shifts nothing, so one map stays valid for the whole loop.
        const auto positions = itemPositionMap();
        for (const ItemID& itemID : itemIDs) {
            const auto found = positions.find(itemID);
            if (found == positions.end()) itemNotFound(itemID, where);
            sections[found->second.sectionIndex].elements[found->second.itemRelativeIndex].isReloaded = true;
        }
    }

    // Section mutations.

    void appendSections(const std::vector<SectionID>& sectionIDs) {
        sections.reserve(sections.size() + sectionIDs.size());
        for (const SectionID& sectionID : sectionIDs) sections.emplace_back(sectionID);
    }

    void insertSectionsBefore(const std::vector<SectionID>& sectionIDs, const SectionID& beforeSectionID,
                              Location where = Location::current()) {
        // The reference is resolved before anything is built, so a missing one stops the program
        // even when `sectionIDs` is empty.
        insertSections(sectionIDs, requireSection(beforeSectionID, where));
    }
    void insertSectionsAfter(const std::vector<SectionID>& sectionIDs, const SectionID& afterSectionID,
                             Location where = Location::current()) {
        insertSections(sectionIDs, requireSection(afterSectionID, where) + 1);
    }

    // For each identifier in order, its first section goes with its items; missing ones are skipped.
    void deleteSections(const std::vector<SectionID>& sectionIDs) {
        // Each identifier is looked up anew, because an erase shifts the sections after it. An
        // identifier listed twice removes its second occurrence as well, if there is one.
        for (const SectionID& sectionID : sectionIDs) {
            if (const auto index = sectionIndex(sectionID))
                sections.erase(sections.begin() + static_cast<std::ptrdiff_t>(*index));
        }
    }

    void moveSectionBefore(const SectionID& sectionID, const SectionID& beforeSectionID,
                           Location where = Location::current()) {
        moveSection(sectionID, beforeSectionID, 0, where);
    }
    void moveSectionAfter(const SectionID& sectionID, const SectionID& afterSectionID,
                          Location where = Location::current()) {
        moveSection(sectionID, afterSectionID, 1, where);
    }

    // Flags the first section of each identifier; missing ones are skipped.
    void reloadSections(const std::vector<SectionID>& sectionIDs) {
        for (const SectionID& sectionID : sectionIDs) {
            if (const auto index = sectionIndex(sectionID)) sections[*index].isReloaded = true;
        }
    }

    // Two snapshots are equal only with the same sections and items in the same order and with the
    // same reload flags.
    bool operator==(const SnapshotStructure&) const = default;

private:
    // Where an item stands; the indices address `sections` directly.
    struct ItemPosition {
        std::size_t itemRelativeIndex;
        std::size_t sectionIndex;
    };

    // Rebuilt for every item-addressed operation: nothing is cached between operations.
    std::unordered_map<ItemID, ItemPosition> itemPositionMap() const {
        std::unordered_map<ItemID, ItemPosition> positions;
        for (std::size_t sectionIndex = 0; sectionIndex < sections.size(); ++sectionIndex) {
            const auto& elements = sections[sectionIndex].elements;
            for (std::size_t itemIndex = 0; itemIndex < elements.size(); ++itemIndex) {
                // Overwriting is what makes the last occurrence win; `emplace` would keep the
                // first. With an item at section 0, index 1 and again at section 2, index 0, the
                // map ends up with section 2, index 0.
                positions.insert_or_assign(elements[itemIndex].differenceIdentifier,
                                           ItemPosition{itemIndex, sectionIndex});
            }
        }
        return positions;
    }

    // The scan returns at the first hit, which is why a section identifier resolves to its first
    // occurrence.
    std::optional<std::size_t> sectionIndex(const SectionID& sectionID) const {
        for (std::size_t index = 0; index < sections.size(); ++index) {
            if (itemsEqual(sections[index].differenceIdentifier, sectionID)) return index;
        }
        return std::nullopt;
    }

    std::size_t requireSection(const SectionID& sectionID, Location where) const {
        const auto index = sectionIndex(sectionID);
        // `sectionNotFound` does not return, so the optional holds an index whenever the next line
        // reads it.
        if (!index) sectionNotFound(sectionID, where);
        return *index;
    }

    [[noreturn]] static void sectionNotFound(const SectionID& sectionID, Location where) {
        foundation::fatalError(
            "[Velmora] Specified section" + textualDescription(sectionID) + " is not found.", where);
    }
    [[noreturn]] static void itemNotFound(const ItemID& itemID, Location where) {
        foundation::fatalError("[Velmora] Specified item" + textualDescription(itemID) + " is not found.",
                               where);
    }

    // The result refers into `positions`, so callers keep the map in a named local for as long as
    // they use it.
    const ItemPosition& requireItem(const std::unordered_map<ItemID, ItemPosition>& positions,
                                    const ItemID& itemID, Location where) const {
        const auto found = positions.find(itemID);
        if (found == positions.end()) itemNotFound(itemID, where);
        return found->second;
    }

    void insertItems(const std::vector<ItemID>& itemIDs, const ItemID& referenceID, std::size_t offset,
                     Location where) {
        const auto positions = itemPositionMap();
        const ItemPosition& reference = requireItem(positions, referenceID, where);
        auto& elements = sections[reference.sectionIndex].elements;
        // Built apart first, so the section's vector shifts its tail once for the whole batch, and
        // the items are moved in rather than copied.
        std::vector<Item> items;
        items.reserve(itemIDs.size());
        for (const ItemID& itemID : itemIDs) items.emplace_back(itemID);
        elements.insert(elements.begin() + static_cast<std::ptrdiff_t>(reference.itemRelativeIndex + offset),
                        std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
    }

    // Removes the last occurrence and hands it over with its reload flag. Position maps built
    // before this call no longer fit the section it was taken from.
    Item takeItem(const ItemID& itemID, Location where) {
        const auto positions = itemPositionMap();
        const ItemPosition& position = requireItem(positions, itemID, where);
        auto& elements = sections[position.sectionIndex].elements;
        Item item = std::move(elements[position.itemRelativeIndex]);
        elements.erase(elements.begin() + static_cast<std::ptrdiff_t>(position.itemRelativeIndex));
        return item;
    }

    void moveItem(const ItemID& itemID, const ItemID& referenceID, std::size_t offset, Location where) {
        Item item = takeItem(itemID, where);
        // A new map, since the removal may have shifted the reference. Moving 1 behind 3 in 1, 2,
        // 3 leaves 2, 3 with the reference at index 1, and inserting at 2 gives 2, 3, 1; the old
        // index 2 plus the offset would lie past the end.
        const auto positions = itemPositionMap();
        const ItemPosition& reference = requireItem(positions, referenceID, where);
        auto& elements = sections[reference.sectionIndex].elements;
        elements.insert(elements.begin() + static_cast<std::ptrdiff_t>(reference.itemRelativeIndex + offset),
                        std::move(item));
    }

    void insertSections(const std::vector<SectionID>& sectionIDs, std::size_t index) {
        std::vector<Section> inserted;
        inserted.reserve(sectionIDs.size());
        for (const SectionID& sectionID : sectionIDs) inserted.emplace_back(sectionID);
        sections.insert(sections.begin() + static_cast<std::ptrdiff_t>(index),
                        std::make_move_iterator(inserted.begin()), std::make_move_iterator(inserted.end()));
    }

    void moveSection(const SectionID& sectionID, const SectionID& referenceID, std::size_t offset,
                     Location where) {
        const std::size_t from = requireSection(sectionID, where);
        // The whole section travels, with its items and reload flag.
        Section section = std::move(sections[from]);
        sections.erase(sections.begin() + static_cast<std::ptrdiff_t>(from));
        // Searched after the removal, so the index fits the shortened vector. With a duplicated
        // identifier, moving a section relative to itself finds the next occurrence as the
        // reference; a unique one finds none and stops the program.
        const std::size_t to = requireSection(referenceID, where) + offset;
        sections.insert(sections.begin() + static_cast<std::ptrdiff_t>(to), std::move(section));
    }
};

}  // namespace differencing
