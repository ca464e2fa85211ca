#pragma once

#include "ui/OptionSet.hpp"

namespace ui {

// Which way a popover's arrow points: `up` points up at a source above the popover (the
// popover sits below it). `unknown` is a popover without an arrow.
enum class UIPopoverArrowDirection : unsigned {
    unknown = 0,
    up = 1U << 0U,
    down = 1U << 1U,
    left = 1U << 2U,
    right = 1U << 3U,
    any = up | down | left | right,
};

template <>
struct IsOptionSet<UIPopoverArrowDirection> : std::true_type {};

}  // namespace ui
