#pragma once

#include "reactive/PassthroughSubject.hpp"
#include "reactive/Void.hpp"

namespace reactive {

// The "about to change" signal of an observable object: a value-less event sent before any of
// its published properties changes.
class ObservableObjectPublisher : public PublisherOperators<ObservableObjectPublisher, Void, Never> {
public:
    using Output = Void;
    using Failure = Never;

    void send() { subject_.send(); }

    void subscribe(SubscriberPtr<Void, Never> subscriber) const { subject_.subscribe(std::move(subscriber)); }
    AnyPublisher<Void, Never> eraseToAnyPublisher() const { return subject_.eraseToAnyPublisher(); }

private:
    PassthroughSubject<Void, Never> subject_;
};

}  // namespace reactive
