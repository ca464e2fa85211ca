#pragma once

#include <cmath>
#include <concepts>
#include <limits>

namespace foundation {

// A floating-point value as an integer of type `T`, truncated toward zero: NaN gives `ifNaN`,
// and values beyond the type's range (infinities among them) give its nearest end. A plain
// cast of such values is undefined behaviour, and outside input (a size, a duration, a radius)
// can carry any of them.
template <std::integral T>
constexpr T clampedInteger(double value, T ifNaN = T{0}) {
    if (std::isnan(value)) return ifNaN;
    // Both ends as doubles: the lowest is a power of two (exact); the highest may round up to
    // the next power of two, so reaching it already means "does not fit".
    constexpr double lowest = static_cast<double>(std::numeric_limits<T>::min());
    constexpr double highest = static_cast<double>(std::numeric_limits<T>::max());
    if (value <= lowest) return std::numeric_limits<T>::min();
    if (value >= highest) return std::numeric_limits<T>::max();
    return static_cast<T>(value);
}

}  // namespace foundation
