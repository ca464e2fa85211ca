#pragma once

namespace reactive {

// Something that can be stopped: a subscription, a timer, a running activity. Cancelling more
// than once has no further effect.
class Cancellable {
public:
    virtual ~Cancellable() = default;
    virtual void cancel() = 0;
};

}  // namespace reactive
