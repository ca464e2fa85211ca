#pragma once

#include <optional>

#include "foundation/Date.hpp"

namespace zova {

// The outcome of one sign-in-token source on the current launch.
struct LinkTrackerStatistics {
    bool resolved = false;
    std::optional<foundation::Date> resolvingTime;

    friend bool operator==(const LinkTrackerStatistics&, const LinkTrackerStatistics&) = default;
};

}  // namespace zova
