/*
 * Pairs two dimensions, each free to be a fraction of either container side, so a width of
 * fractionalHeight(0.5) is valid.
 */
#pragma once

#include "ui/NSCollectionLayoutDimension.hpp"

namespace ui {

// The width and height of a compositional layout element.
struct NSCollectionLayoutSize {
    // Left unset, both sides take fraction 1, the container's full width and height.
    NSCollectionLayoutDimension widthDimension = NSCollectionLayoutDimension::fractionalWidth(1);
    NSCollectionLayoutDimension heightDimension = NSCollectionLayoutDimension::fractionalHeight(1);

    static constexpr NSCollectionLayoutSize size(NSCollectionLayoutDimension width,
                                                 NSCollectionLayoutDimension height) {
        return {width, height};
    }

    friend constexpr bool operator==(NSCollectionLayoutSize, NSCollectionLayoutSize) = default;
};

}  // namespace ui
