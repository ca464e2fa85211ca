#pragma once

#include <optional>

#include "Services/MetricsManager/LinkTrackerStatistics.hpp"
#include "reactive/CurrentValueSubject.hpp"

namespace zova {

// Where a sign-in-token source publishes its outcome for the launch: empty until it settles.
using LinkTrackerStatisticsSubject = reactive::CurrentValueSubject<std::optional<LinkTrackerStatistics>>;

}  // namespace zova
