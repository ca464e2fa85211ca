#pragma once

#include <optional>

#include "ui/NSCollectionLayoutSpacing.hpp"

namespace ui {

// Space a group keeps free around one of its items, side by side in the reading direction.
// An absent side keeps no space.
struct NSCollectionLayoutEdgeSpacing {
    std::optional<NSCollectionLayoutSpacing> leading;
    std::optional<NSCollectionLayoutSpacing> top;
    std::optional<NSCollectionLayoutSpacing> trailing;
    std::optional<NSCollectionLayoutSpacing> bottom;

    static NSCollectionLayoutEdgeSpacing spacing(std::optional<NSCollectionLayoutSpacing> leading,
                                                 std::optional<NSCollectionLayoutSpacing> top,
                                                 std::optional<NSCollectionLayoutSpacing> trailing,
                                                 std::optional<NSCollectionLayoutSpacing> bottom) {
        return {leading, top, trailing, bottom};
    }

    friend bool operator==(const NSCollectionLayoutEdgeSpacing&,
                           const NSCollectionLayoutEdgeSpacing&) = default;
};

}  // namespace ui
