#pragma once

#include <cstdint>
#include <optional>

namespace zova {

// A duration in minutes as a whole number, the fraction dropped (toward zero). Absent, not a
// finite number, or outside the 64-bit range: 0.
std::int64_t wholeMinutes(std::optional<double> minutes);

}  // namespace zova
