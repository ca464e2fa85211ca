#pragma once

#include <memory>

#include "foundation/Clock.hpp"

namespace foundation {

// Somewhere work runs: the main queue, a dispatch queue, an actor's serial executor.
// Tasks hop between executors; publishers deliver on them.
class Executor {
public:
    virtual ~Executor() = default;
    // Runs `work` later, in order with the executor's other work.
    virtual void execute(Work work) = 0;
    // Runs `work` once `delay` has passed on the shared clock.
    virtual void executeAfter(Duration delay, Work work) = 0;
    // True while the calling thread runs work of this executor.
    virtual bool isCurrent() const = 0;
};

}  // namespace foundation
