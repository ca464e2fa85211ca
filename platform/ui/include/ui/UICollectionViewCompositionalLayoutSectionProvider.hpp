#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "ui/NSCollectionLayoutEnvironment.hpp"
#include "ui/NSCollectionLayoutSection.hpp"

namespace ui {

// Makes the layout of one section for the layout's environment, each time the layout lays out.
// No section (null) lays out nothing for that section: its items get no place.
using UICollectionViewCompositionalLayoutSectionProvider =
    std::function<std::shared_ptr<NSCollectionLayoutSection>(
        std::ptrdiff_t sectionIndex, const NSCollectionLayoutEnvironment& environment)>;

}  // namespace ui
