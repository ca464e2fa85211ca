#pragma once

#include "ui/CGFloat.hpp"

namespace ui {

// Space between the elements of a group or around an item: exactly so many points, or at least
// so many points plus an even share of the room the group has left.
class NSCollectionLayoutSpacing {
public:
    static constexpr NSCollectionLayoutSpacing fixed(CGFloat points) { return {false, points}; }
    static constexpr NSCollectionLayoutSpacing flexible(CGFloat minimumPoints) {
        return {true, minimumPoints};
    }

    constexpr CGFloat spacing() const { return spacing_; }
    constexpr bool isFixedSpacing() const { return !flexible_; }
    constexpr bool isFlexibleSpacing() const { return flexible_; }

    friend constexpr bool operator==(NSCollectionLayoutSpacing, NSCollectionLayoutSpacing) = default;

private:
    constexpr NSCollectionLayoutSpacing(bool flexible, CGFloat spacing)
        : flexible_(flexible), spacing_(spacing) {}

    bool flexible_;
    CGFloat spacing_;
};

}  // namespace ui
