#pragma once

namespace ui {

// How a presented controller covers the one below it.
enum class UIModalPresentationStyle {
    automatic,  // a page sheet
    fullScreen,
    pageSheet,
    formSheet,
    currentContext,
    custom,
    overFullScreen,
    overCurrentContext,
    popover,
    none,
};

// The animation of a presentation that no transitioning delegate animates.
enum class UIModalTransitionStyle { coverVertical, flipHorizontal, crossDissolve, partialCurl };

}  // namespace ui
