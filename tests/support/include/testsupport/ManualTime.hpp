#pragma once

#include <memory>

#include "foundation/Clock.hpp"
#include "foundation/RunLoop.hpp"

namespace testsupport {

// Installs a manual clock for the life of a test and restores the system clock after it.
// `run(duration)` advances time through every deadline on the way, draining the main loop.
class ManualTime {
public:
    ManualTime() : clock_(foundation::ManualClock::install()) {}
    ~ManualTime() {
        foundation::RunLoop::main().runUntilIdle();
        foundation::Clock::setShared(nullptr);
    }
    ManualTime(const ManualTime&) = delete;
    ManualTime& operator=(const ManualTime&) = delete;

    foundation::ManualClock& clock() { return *clock_; }
    const std::shared_ptr<foundation::ManualClock>& shared() const { return clock_; }
    void run(foundation::Duration duration) { foundation::RunLoop::main().runFor(duration); }
    void runUntilIdle() { foundation::RunLoop::main().runUntilIdle(); }

private:
    std::shared_ptr<foundation::ManualClock> clock_;
};

}  // namespace testsupport
