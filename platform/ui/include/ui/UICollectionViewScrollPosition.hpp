#pragma once

#include <cstdint>

#include "ui/OptionSet.hpp"

namespace ui {

// Where `scrollToItem` and `selectItem` bring an item in the visible rect: one vertical and
// one horizontal option at most; none leaves that axis alone.
enum class UICollectionViewScrollPosition : std::uint32_t {
    none = 0,
    top = 1 << 0,
    centeredVertically = 1 << 1,
    bottom = 1 << 2,
    left = 1 << 3,
    centeredHorizontally = 1 << 4,
    right = 1 << 5,
};

template <>
struct IsOptionSet<UICollectionViewScrollPosition> : std::true_type {};

}  // namespace ui
