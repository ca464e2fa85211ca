#pragma once

namespace ui::solver {

// Constraint priorities on the platform's scale: 1…1000, where 1000 must hold and anything
// lower is satisfied as well as the higher ones allow.
namespace strength {
inline constexpr double required = 1000;
inline constexpr double strong = 750;
inline constexpr double medium = 500;
inline constexpr double weak = 250;

// The priority clamped to 1…1000 (anything not a number counts as required).
double clamp(double priority);
// The weight of a broken constraint of this priority in the objective. Each step of priority
// multiplies the weight, so in any one-for-one trade the higher priority wins.
double weight(double priority);
}  // namespace strength

}  // namespace ui::solver
