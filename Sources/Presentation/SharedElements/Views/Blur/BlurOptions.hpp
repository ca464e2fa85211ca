#pragma once

namespace zova {

// When a live blur redraws: while the user drags (`tracking`), on every display refresh
// (`common`), or never after its first snapshot (`none`).
enum class BlurTrackingMode { tracking, common, none };
// What a live blur captures: its superview, the root of its tree, or the whole window.
enum class BlurRendering { firstSuperview, rootView, window };
// Capture quality: `low` and `medium` capture at one pixel per point, `default` and `high` at
// the screen's scale; `default` and `low` sample without interpolation.
enum class BlurCaptureQuality { default_, low, medium, high };

}  // namespace zova
