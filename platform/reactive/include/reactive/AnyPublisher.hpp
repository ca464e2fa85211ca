#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "reactive/PublisherOperators.hpp"

namespace reactive {

// A publisher whose concrete type is hidden: what a service hands out when callers should see
// only "a stream of Output". Copies share the same source.
template <class Output_, class Failure_ = Never>
class AnyPublisher : public PublisherOperators<AnyPublisher<Output_, Failure_>, Output_, Failure_> {
public:
    using Output = Output_;
    using Failure = Failure_;
    using SubscribeFunction = std::move_only_function<void(SubscriberPtr<Output, Failure>) const>;

    // A publisher made from what it does when a subscriber attaches.
    explicit AnyPublisher(SubscribeFunction subscribe)
        : subscribe_(std::make_shared<const SubscribeFunction>(std::move(subscribe))) {}

    void subscribe(SubscriberPtr<Output, Failure> subscriber) const {
        auto subscribe = subscribe_;  // this publisher may be destroyed by the subscriber meanwhile
        (*subscribe)(std::move(subscriber));
    }
    AnyPublisher eraseToAnyPublisher() const { return *this; }

private:
    std::shared_ptr<const SubscribeFunction> subscribe_;
};

}  // namespace reactive
