#pragma once

#include <memory>

#include "reactive/AnyPublisher.hpp"

namespace reactive {

// Sends no values; finishes at once, or never when `completeImmediately` is false.
template <class Output, class Failure = Never>
AnyPublisher<Output, Failure> Empty(bool completeImmediately = true) {
    return AnyPublisher<Output, Failure>([completeImmediately](SubscriberPtr<Output, Failure> subscriber) {
        struct Idle final : Subscription {
            void cancel() override {}
        };
        subscriber->receive(std::make_shared<Idle>());
        if (completeImmediately) subscriber->receive(Completion<Failure>::finished());
    });
}

}  // namespace reactive
