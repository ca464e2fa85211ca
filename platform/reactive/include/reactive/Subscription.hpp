#pragma once

#include "reactive/Cancellable.hpp"

namespace reactive {

// The link between a publisher and one subscriber, handed to the subscriber before any value.
// Demand is always unlimited: a publisher sends values as they come, so there is no request
// call; the subscriber only ever cancels.
class Subscription : public Cancellable {};

}  // namespace reactive
