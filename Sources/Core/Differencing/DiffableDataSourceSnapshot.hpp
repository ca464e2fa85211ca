#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "Core/Differencing/SnapshotStructure.hpp"

namespace differencing {

// What a screen builds to say what its list must show: ordered section identifiers, each with
// ordered item identifiers. A plain value: copies are independent. Operations that name a
// missing section or item stop the program with the structure's message, reported here.
template <Hashable SectionID, Hashable ItemID>
class DiffableDataSourceSnapshot {
public:
    using Structure = SnapshotStructure<SectionID, ItemID>;

    Structure structure;

    DiffableDataSourceSnapshot() = default;

    // Queries.

    std::size_t numberOfItems() const { return structure.allItemIDs().size(); }
    std::size_t numberOfSections() const { return structure.allSectionIDs().size(); }
    std::vector<SectionID> sectionIdentifiers() const { return structure.allSectionIDs(); }
    std::vector<ItemID> itemIdentifiers() const { return structure.allItemIDs(); }

    std::size_t numberOfItems(const SectionID& section) const { return structure.itemIDs(section).size(); }
    std::vector<ItemID> itemIdentifiers(const SectionID& section) const { return structure.itemIDs(section); }
    std::optional<SectionID> sectionIdentifier(const ItemID& containingItem) const {
        return structure.sectionID(containingItem);
    }
    // Counted across all sections.
    std::optional<std::size_t> indexOfItem(const ItemID& item) const {
        return firstIndex(structure.allItemIDs(), item);
    }
    std::optional<std::size_t> indexOfSection(const SectionID& section) const {
        return firstIndex(structure.allSectionIDs(), section);
    }

    // Mutations.

    void appendSections(const std::vector<SectionID>& sections) { structure.appendSections(sections); }
    void insertSectionsBefore(const std::vector<SectionID>& sections, const SectionID& beforeSection) {
        structure.insertSectionsBefore(sections, beforeSection);
    }
    void insertSectionsAfter(const std::vector<SectionID>& sections, const SectionID& afterSection) {
        structure.insertSectionsAfter(sections, afterSection);
    }
    void deleteSections(const std::vector<SectionID>& sections) { structure.deleteSections(sections); }
    void moveSectionBefore(const SectionID& section, const SectionID& beforeSection) {
        structure.moveSectionBefore(section, beforeSection);
    }
    void moveSectionAfter(const SectionID& section, const SectionID& afterSection) {
        structure.moveSectionAfter(section, afterSection);
    }
    void reloadSections(const std::vector<SectionID>& sections) { structure.reloadSections(sections); }

    // With no section, to the last section.
    void appendItems(const std::vector<ItemID>& items,
                     const std::optional<SectionID>& toSection = std::nullopt) {
        structure.appendItems(items, toSection);
    }
    void insertItemsBefore(const std::vector<ItemID>& items, const ItemID& beforeItem) {
        structure.insertItemsBefore(items, beforeItem);
    }
    void insertItemsAfter(const std::vector<ItemID>& items, const ItemID& afterItem) {
        structure.insertItemsAfter(items, afterItem);
    }
    void deleteItems(const std::vector<ItemID>& items) { structure.deleteItems(items); }
    // Every section is emptied; the sections stay.
    void deleteAllItems() { structure.deleteAllItems(); }
    void moveItemBefore(const ItemID& item, const ItemID& beforeItem) {
        structure.moveItemBefore(item, beforeItem);
    }
    void moveItemAfter(const ItemID& item, const ItemID& afterItem) {
        structure.moveItemAfter(item, afterItem);
    }
    // Marks items so the next apply redraws them although their identifiers are unchanged.
    void reloadItems(const std::vector<ItemID>& items) { structure.reloadItems(items); }

    bool operator==(const DiffableDataSourceSnapshot&) const = default;

private:
    template <class T>
    static std::optional<std::size_t> firstIndex(const std::vector<T>& identifiers, const T& wanted) {
        for (std::size_t index = 0; index < identifiers.size(); ++index) {
            if (Structure::itemsEqual(identifiers[index], wanted)) return index;
        }
        return std::nullopt;
    }
};

}  // namespace differencing
