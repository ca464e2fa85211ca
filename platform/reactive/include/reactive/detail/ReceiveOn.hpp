#pragma once

#include <memory>

#include "foundation/Executor.hpp"
#include "reactive/detail/Relay.hpp"

namespace reactive::detail {

// Hands every value and the completion to an executor. On a serial executor (the main queue)
// they arrive in order; nothing arrives after the subscription was cancelled.
template <class Input, class Failure>
class ReceiveOn final : public Relay<Input, Input, Failure> {
public:
    ReceiveOn(SubscriberPtr<Input, Failure> downstream, std::shared_ptr<foundation::Executor> executor)
        : Relay<Input, Input, Failure>(std::move(downstream)), executor_(std::move(executor)) {}

private:
    void onValue(const Input& value) override {
        executor_->execute([weak = this->template weakSelf<ReceiveOn>(), value] {
            if (auto self = weak.lock()) self->emit(value);
        });
    }
    void onCompletion(const Completion<Failure>& completion) override {
        executor_->execute([weak = this->template weakSelf<ReceiveOn>(), completion] {
            if (auto self = weak.lock()) self->complete(completion);
        });
    }
    std::shared_ptr<foundation::Executor> executor_;
};

}  // namespace reactive::detail
