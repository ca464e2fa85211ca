#pragma once

namespace ui {

// What an animation shows outside its active time: before it (backwards), after it
// (forwards), both, or nothing (removed, the default).
enum class CAMediaTimingFillMode { removed, forwards, backwards, both };

}  // namespace ui
