#pragma once

#include <cstddef>
#include <optional>
#include <source_location>
#include <vector>

#include "Core/Differencing/SnapshotStructure.hpp"

namespace differencing {

// What a screen builds to say what its list must show: ordered section identifiers, each with
// ordered item identifiers. A plain value: copies are independent. Operations that can stop
// the program report the stop at their caller's location.
template <Hashable SectionID, Hashable ItemID>
class DiffableDataSourceSnapshot {
public:
    using Structure = SnapshotStructure<SectionID, ItemID>;
    using Location = std::source_location;

    Structure structure;

    DiffableDataSourceSnapshot() = default;

    // Queries.

    std::size_t numberOfItems() const { return structure.allItemIDs().size(); }
    std::size_t numberOfSections() const { return structure.allSectionIDs().size(); }
    std::vector<SectionID> sectionIdentifiers() const { return structure.allSectionIDs(); }
    std::vector<ItemID> itemIdentifiers() const { return structure.allItemIDs(); }

    std::size_t numberOfItems(const SectionID& section, Location where = Location::current()) const {
        return structure.itemIDs(section, where).size();
    }
    std::vector<ItemID> itemIdentifiers(const SectionID& section, Location where = Location::current()) const {
        return structure.itemIDs(section, where);
    }
    std::optional<SectionID> sectionIdentifier(const ItemID& containingItem) const {
        return structure.sectionID(containingItem);
    }
    // Counted across all sections.
    std::optional<std::size_t> indexOfItem(const ItemID& item) const { return firstIndex(structure.allItemIDs(), item); }
    std::optional<std::size_t> indexOfSection(const SectionID& section) const {
        return firstIndex(structure.allSectionIDs(), section);
    }

    // Mutations.

    void appendSections(const std::vector<SectionID>& sections) { structure.appendSections(sections); }
    void insertSectionsBefore(const std::vector<SectionID>& sections, const SectionID& beforeSection,
                              Location where = Location::current()) {
        structure.insertSectionsBefore(sections, beforeSection, where);
    }
    void insertSectionsAfter(const std::vector<SectionID>& sections, const SectionID& afterSection,
                             Location where = Location::current()) {
        structure.insertSectionsAfter(sections, afterSection, where);
    }
    void deleteSections(const std::vector<SectionID>& sections) { structure.deleteSections(sections); }
    void moveSectionBefore(const SectionID& section, const SectionID& beforeSection, Location where = Location::current()) {
        structure.moveSectionBefore(section, beforeSection, where);
    }
    void moveSectionAfter(const SectionID& section, const SectionID& afterSection, Location where = Location::current()) {
        structure.moveSectionAfter(section, afterSection, where);
    }
    void reloadSections(const std::vector<SectionID>& sections) { structure.reloadSections(sections); }

    // With no section, to the last section.
    void appendItems(const std::vector<ItemID>& items, const std::optional<SectionID>& toSection = std::nullopt,
                     Location where = Location::current()) {
        structure.appendItems(items, toSection, where);
    }
    void insertItemsBefore(const std::vector<ItemID>& items, const ItemID& beforeItem, Location where = Location::current()) {
        structure.insertItemsBefore(items, beforeItem, where);
    }
    void insertItemsAfter(const std::vector<ItemID>& items, const ItemID& afterItem, Location where = Location::current()) {
        structure.insertItemsAfter(items, afterItem, where);
    }
    void deleteItems(const std::vector<ItemID>& items) { structure.deleteItems(items); }
    // Every section is emptied; the sections stay.
    void deleteAllItems() { structure.deleteAllItems(); }
    void moveItemBefore(const ItemID& item, const ItemID& beforeItem, Location where = Location::current()) {
        structure.moveItemBefore(item, beforeItem, where);
    }
    void moveItemAfter(const ItemID& item, const ItemID& afterItem, Location where = Location::current()) {
        structure.moveItemAfter(item, afterItem, where);
    }
    // Marks items so the next apply redraws them although their identifiers are unchanged.
    void reloadItems(const std::vector<ItemID>& items, Location where = Location::current()) {
        structure.reloadItems(items, where);
    }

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
