/*
 * Names levels on a plain float scale, so in-between values such as 749 also work.
 */
#pragma once

namespace ui {

// A constraint's priority, 1…1000; 1000 must hold.
using UILayoutPriority = float;

namespace layoutPriority {
inline constexpr UILayoutPriority required = 1000;
inline constexpr UILayoutPriority defaultHigh = 750;
inline constexpr UILayoutPriority dragThatCanResizeScene = 510;
// Kept below dragThatCanResizeScene: 510 outranks 500 when the two conflict.
inline constexpr UILayoutPriority sceneSizeStayPut = 500;
inline constexpr UILayoutPriority defaultLow = 250;
inline constexpr UILayoutPriority fittingSizeLevel = 50;
}  // namespace layoutPriority

}  // namespace ui
