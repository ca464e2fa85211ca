#pragma once

#include "foundation/Date.hpp"

namespace foundation {

// A span of time from `start`, `duration` seconds long.
struct DateInterval {
    Date start;
    TimeInterval duration = 0;

    Date end() const { return start + duration; }
    // Both ends included, as the platform's intervals are.
    bool contains(Date date) const { return start <= date && date <= end(); }

    friend bool operator==(const DateInterval&, const DateInterval&) = default;
};

}  // namespace foundation
