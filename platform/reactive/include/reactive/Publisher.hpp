#pragma once

#include <concepts>
#include <memory>

#include "reactive/Subscriber.hpp"

namespace reactive {

// A publisher names what it sends (`Output`) and how it can fail (`Failure`, `Never` when it
// cannot), and attaches subscribers. Every publisher of this library also offers the operators
// of `PublisherOperators` and `eraseToAnyPublisher()`.
template <class P>
concept Publisher = requires(const P& publisher,
                             SubscriberPtr<typename P::Output, typename P::Failure> subscriber) {
    typename P::Output;
    typename P::Failure;
    publisher.subscribe(subscriber);
};

}  // namespace reactive
