#pragma once

#include "ui/NSCollectionLayoutContainer.hpp"
#include "ui/UITraitCollection.hpp"

namespace ui {

// What a section provider knows when it makes a section: the container's sizes and the
// collection view's traits (idiom, size classes, layout direction).
struct NSCollectionLayoutEnvironment {
    NSCollectionLayoutContainer container;
    UITraitCollection traitCollection;

    friend bool operator==(const NSCollectionLayoutEnvironment&,
                           const NSCollectionLayoutEnvironment&) = default;
};

}  // namespace ui
