/*
 * Lets optional callbacks watch a stream without changing it: the base class calls a hook at each
 * stage, the hook runs its callback if one is set, and values and completion then travel on.
 */
#pragma once

#include <memory>

#include "reactive/EventHandlers.hpp"
#include "reactive/detail/Relay.hpp"

namespace reactive::detail {

template <class Input, class Failure>
class HandleEvents final : public Relay<Input, Input, Failure> {
public:
    HandleEvents(SubscriberPtr<Input, Failure> downstream,
                 std::shared_ptr<const EventHandlers<Input, Failure>> handlers)
        : Relay<Input, Input, Failure>(std::move(downstream)), handlers_(std::move(handlers)) {}

private:
    // Runs after the downstream has been handed its subscription.
    void onSubscribe() override {
        if (handlers_->receiveSubscription) handlers_->receiveSubscription();
    }
    void onValue(const Input& value) override {
        if (handlers_->receiveOutput) handlers_->receiveOutput(value);
        this->emit(value);
    }
    void onCompletion(const Completion<Failure>& completion) override {
        // Called before `complete`, so the callback runs ahead of the downstream's own completion
        // handling.
        if (handlers_->receiveCompletion) handlers_->receiveCompletion(completion);
        this->complete(completion);
    }
    void onCancel() override {
        if (handlers_->receiveCancel) handlers_->receiveCancel();
    }
    std::shared_ptr<const EventHandlers<Input, Failure>> handlers_;
};

}  // namespace reactive::detail
