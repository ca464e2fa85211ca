/*
 * Delivers subscription, value and completion synchronously inside `subscribe`, with a separate
 * cancel flag for each subscriber.
 */
#pragma once

#include <memory>
#include <utility>

#include "reactive/AnyPublisher.hpp"

namespace reactive {

// Sends one value to each subscriber, then finishes.
template <class Output>
AnyPublisher<Output, Never> Just(Output value) {
    return AnyPublisher<Output, Never>([value = std::move(value)](SubscriberPtr<Output, Never> subscriber) {
        struct Once final : Subscription {
            void cancel() override { cancelled = true; }
            bool cancelled = false;
        };
        auto subscription = std::make_shared<Once>();
        subscriber->receive(subscription);
        // The subscriber may cancel while receiving the subscription or the value, so the flag is
        // read again before each further step.
        if (!subscription->cancelled) subscriber->receive(value);
        if (!subscription->cancelled) subscriber->receive(Completion<Never>::finished());
    });
}

}  // namespace reactive
