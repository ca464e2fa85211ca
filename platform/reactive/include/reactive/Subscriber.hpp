#pragma once

#include <memory>

#include "reactive/Completion.hpp"
#include "reactive/Subscription.hpp"

namespace reactive {

// Receives from one publisher, in this order: its subscription once, then any number of values,
// then at most one completion. A publisher never calls one subscriber from two threads at once.
template <class Input, class Failure>
class Subscriber {
public:
    virtual ~Subscriber() = default;
    virtual void receive(std::shared_ptr<Subscription> subscription) = 0;
    virtual void receive(const Input& value) = 0;
    virtual void receive(const Completion<Failure>& completion) = 0;
};

template <class Input, class Failure>
using SubscriberPtr = std::shared_ptr<Subscriber<Input, Failure>>;

}  // namespace reactive
