#pragma once

#include <functional>

#include "foundation/Date.hpp"

namespace zova {

// runElapsedProgress(since:duration:interval:update:): calls `update` at once and then every
// `interval` seconds on the main queue with the elapsed share of `duration` since `start`,
// until that reaches 1; the last call is always exactly 1. A non-positive interval steps once
// a frame (1/60 s) instead of spinning; a duration that is not a positive finite number gives
// the single call with 1 at once.
void runElapsedProgress(foundation::Date start, double duration, double interval,
                        std::function<void(double fraction)> update);

}  // namespace zova
