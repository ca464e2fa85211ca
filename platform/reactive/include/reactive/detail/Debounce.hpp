#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>

#include "foundation/Executor.hpp"
#include "reactive/detail/Relay.hpp"

namespace reactive::detail {

// Passes on a value only once `interval` has gone by without a newer one; the newer value
// restarts the wait. When the upstream finishes, a value still waiting is delivered at its time
// and the completion right after it; a failure is passed on at once and drops the waiting value.
template <class Input, class Failure>
class Debounce final : public Relay<Input, Input, Failure> {
public:
    Debounce(SubscriberPtr<Input, Failure> downstream, foundation::Duration interval,
             std::shared_ptr<foundation::Executor> executor)
        : Relay<Input, Input, Failure>(std::move(downstream)),
          interval_(interval),
          executor_(std::move(executor)) {}

private:
    void onValue(const Input& value) override {
        std::uint64_t generation;
        {
            std::lock_guard lock(mutex_);
            waiting_ = value;
            generation = ++generation_;
        }
        executor_->executeAfter(interval_, [weak = this->template weakSelf<Debounce>(), generation] {
            if (auto self = weak.lock()) self->fire(generation);
        });
    }

    void onCompletion(const Completion<Failure>& completion) override {
        {
            std::lock_guard lock(mutex_);
            if (completion.isFinished() && waiting_) {
                finishAfterWaiting_ = true;
                return;
            }
            waiting_.reset();
            ++generation_;
        }
        executor_->execute([weak = this->template weakSelf<Debounce>(), completion] {
            if (auto self = weak.lock()) self->complete(completion);
        });
    }

    void fire(std::uint64_t generation) {
        std::optional<Input> value;
        bool finish = false;
        {
            std::lock_guard lock(mutex_);
            if (generation != generation_ || !waiting_) return;
            value = std::move(waiting_);
            waiting_.reset();
            finish = finishAfterWaiting_;
        }
        this->emit(*value);
        if (finish) this->complete(Completion<Failure>::finished());
    }

    foundation::Duration interval_;
    std::shared_ptr<foundation::Executor> executor_;
    std::mutex mutex_;
    std::optional<Input> waiting_;
    std::uint64_t generation_ = 0;
    bool finishAfterWaiting_ = false;
};

}  // namespace reactive::detail
