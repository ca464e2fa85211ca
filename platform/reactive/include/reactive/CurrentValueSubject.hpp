#pragma once

#include <memory>
#include <utility>

#include "reactive/AnyPublisher.hpp"
#include "reactive/detail/SubjectCore.hpp"

namespace reactive {

// A subject that holds a value: `send` (or `setValue`) replaces it and passes it to every
// subscriber; a new subscriber first receives the current value. After a completion it sends
// nothing more, keeps its last value, and new subscribers receive only the completion.
//
// Values are delivered on the sending thread, synchronously, before `send` returns; a value sent
// from inside a subscriber is delivered after the current one has reached everybody, so every
// subscriber sees the values in the order they were set. Safe to use from any thread.
//
// The subject is an object with identity (not copyable). Publishers made from it keep its state
// alive, so the subject may be destroyed at any time, also in the middle of a delivery.
template <class Output_, class Failure_ = Never>
class CurrentValueSubject
    : public PublisherOperators<CurrentValueSubject<Output_, Failure_>, Output_, Failure_> {
public:
    using Output = Output_;
    using Failure = Failure_;

    explicit CurrentValueSubject(Output value)
        : core_(std::make_shared<detail::SubjectCore<Output, Failure>>(std::move(value))) {}
    CurrentValueSubject(const CurrentValueSubject&) = delete;
    CurrentValueSubject& operator=(const CurrentValueSubject&) = delete;

    Output value() const { return *core_->current(); }
    void setValue(Output value) { send(std::move(value)); }

    void send(Output value) {
        auto core = core_;  // the subject may be destroyed by a subscriber during delivery
        core->sendValue(std::move(value));
    }
    void send() requires std::same_as<Output, Void> { send(Void{}); }
    void send(Completion<Failure> completion) {
        auto core = core_;
        core->sendCompletion(std::move(completion));
    }

    void subscribe(SubscriberPtr<Output, Failure> subscriber) const {
        auto core = core_;
        core->subscribe(std::move(subscriber));
    }
    AnyPublisher<Output, Failure> eraseToAnyPublisher() const {
        return AnyPublisher<Output, Failure>([core = core_](SubscriberPtr<Output, Failure> subscriber) {
            core->subscribe(std::move(subscriber));
        });
    }

private:
    std::shared_ptr<detail::SubjectCore<Output, Failure>> core_;
};

}  // namespace reactive
