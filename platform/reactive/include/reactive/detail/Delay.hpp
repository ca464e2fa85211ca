/*
 * Each arrival becomes its own executor task with a copy of the value or completion, and reaches
 * the downstream only if that is still held by then.
 */
#pragma once

#include <memory>

#include "foundation/Executor.hpp"
#include "reactive/detail/Relay.hpp"

namespace reactive::detail {

// Shifts every value and the completion later by the same interval, on an executor whose timing
// follows the shared clock.
template <class Input, class Failure>
class Delay final : public Relay<Input, Input, Failure> {
public:
    Delay(SubscriberPtr<Input, Failure> downstream, foundation::Duration interval,
          std::shared_ptr<foundation::Executor> executor)
        : Relay<Input, Input, Failure>(std::move(downstream)),
          interval_(interval),
          executor_(std::move(executor)) {}

private:
    void onValue(const Input& value) override {
        // The weak pointer keeps waiting work from prolonging the operator's life; if it is gone
        // by then, the value is dropped.
        executor_->executeAfter(interval_, [weak = this->template weakSelf<Delay>(), value] {
            if (auto self = weak.lock()) self->emit(value);
        });
    }
    void onCompletion(const Completion<Failure>& completion) override {
        // Completion must wait too: sent at once, it would release the downstream and lose the
        // values still waiting.
        executor_->executeAfter(interval_, [weak = this->template weakSelf<Delay>(), completion] {
            if (auto self = weak.lock()) self->complete(completion);
        });
    }
    foundation::Duration interval_;
    std::shared_ptr<foundation::Executor> executor_;
};

}  // namespace reactive::detail
