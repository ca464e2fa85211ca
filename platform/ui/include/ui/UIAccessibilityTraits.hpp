#pragma once

#include <cstdint>

#include "ui/OptionSet.hpp"

namespace ui {

// What an accessibility element is, for assistive technologies: a button, a header, a control
// adjusted by swiping up and down (`adjustable`: it answers increment and decrement) …
enum class UIAccessibilityTraits : std::uint32_t {
    none = 0,
    button = 1 << 0,
    link = 1 << 1,
    image = 1 << 2,
    staticText = 1 << 3,
    header = 1 << 4,
    adjustable = 1 << 5,
    selected = 1 << 6,
    notEnabled = 1 << 7,
};
template <>
struct IsOptionSet<UIAccessibilityTraits> : std::true_type {};

}  // namespace ui
