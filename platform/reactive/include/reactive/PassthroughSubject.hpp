#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "reactive/AnyPublisher.hpp"
#include "reactive/detail/SubjectCore.hpp"

namespace reactive {

// A subject that passes every value to its current subscribers and keeps nothing for later
// ones. After a completion it sends nothing more, and new subscribers receive only the
// completion. Delivery, ordering, threads and lifetime as for `CurrentValueSubject`.
template <class Output_, class Failure_ = Never>
class PassthroughSubject
    : public PublisherOperators<PassthroughSubject<Output_, Failure_>, Output_, Failure_> {
public:
    using Output = Output_;
    using Failure = Failure_;

    PassthroughSubject() : core_(std::make_shared<detail::SubjectCore<Output, Failure>>(std::nullopt)) {}
    PassthroughSubject(const PassthroughSubject&) = delete;
    PassthroughSubject& operator=(const PassthroughSubject&) = delete;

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
