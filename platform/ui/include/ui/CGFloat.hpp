#pragma once

#include <cmath>
#include <limits>

namespace ui {

// Coordinates, lengths and scale factors, in points unless a member says pixels.
using CGFloat = double;

inline constexpr CGFloat kCGFloatInfinity = std::numeric_limits<CGFloat>::infinity();
inline constexpr CGFloat kCGFloatPi = 3.14159265358979323846;

}  // namespace ui
