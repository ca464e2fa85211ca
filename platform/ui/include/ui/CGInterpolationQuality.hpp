/*
 * Lists image resampling choices; a value-initialised one is `defaultQuality`, not `none`.
 */
#pragma once

namespace ui {

enum class CGInterpolationQuality { defaultQuality, none, low, medium, high };

}  // namespace ui
