/*
 * One bit per edge, so edges combine: top with left is 1 | 2 = 3.
 */
#pragma once

#include <cstdint>

#include "ui/OptionSet.hpp"

namespace ui {

enum class UIRectEdge : std::uint32_t {
    none = 0,
    top = 1 << 0,
    left = 1 << 1,
    bottom = 1 << 2,
    right = 1 << 3,
    all = 0xF,
};
template <>
struct IsOptionSet<UIRectEdge> : std::true_type {};

}  // namespace ui
