#include "Core/Drawing/ElapsedProgress.hpp"

#include <cmath>
#include <memory>

#include "foundation/Clock.hpp"
#include "foundation/DispatchQueue.hpp"

namespace zova {
namespace {

void step(foundation::Date start, double duration, double interval,
          const std::shared_ptr<std::function<void(double)>>& update) {
    const double fraction = (foundation::Date::now() - start) / duration;
    if (fraction < 1) {
        foundation::DispatchQueue::main()->asyncAfter(foundation::seconds(interval),
                                                      [=] { step(start, duration, interval, update); });
        (*update)(fraction);
    } else {
        (*update)(1);
    }
}

}  // namespace

void runElapsedProgress(foundation::Date start, double duration, double interval,
                        std::function<void(double fraction)> update) {
    if (!update) return;
    // A duration that is no positive number has nothing to wait for: it is over at once
    // (a negative one would otherwise never reach 1).
    if (!(duration > 0) || !std::isfinite(duration)) {
        update(1);
        return;
    }
    if (!(interval > 0) || !std::isfinite(interval)) interval = 1.0 / 60;
    step(start, duration, interval, std::make_shared<std::function<void(double)>>(std::move(update)));
}

}  // namespace zova
