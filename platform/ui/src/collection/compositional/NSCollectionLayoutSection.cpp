/*
 * Holds the group that a section is laid out from and requires it to be non-null.
 */
#include "ui/NSCollectionLayoutSection.hpp"

#include "foundation/FatalError.hpp"

namespace ui {

NSCollectionLayoutSection::NSCollectionLayoutSection(std::shared_ptr<NSCollectionLayoutGroup> group)
    : group_(std::move(group)) {
    foundation::precondition(group_ != nullptr, "a layout section needs a group");
}

}  // namespace ui
