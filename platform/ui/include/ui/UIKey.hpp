#pragma once

#include <cstdint>

#include "ui/OptionSet.hpp"

namespace ui {

// Keys that edit or move rather than type (typed text arrives as text).
enum class UIKey {
    returnKey,
    tab,
    escape,
    deleteBackward,
    deleteForward,
    leftArrow,
    rightArrow,
    upArrow,
    downArrow,
    home,
    end,
    selectAll,
};

enum class UIKeyModifierFlags : std::uint32_t {
    none = 0,
    shift = 1 << 17,
    control = 1 << 18,
    alternate = 1 << 19,
    command = 1 << 20,
};
template <>
struct IsOptionSet<UIKeyModifierFlags> : std::true_type {};

}  // namespace ui
