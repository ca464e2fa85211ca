#pragma once

#include <memory>
#include <string>
#include <utility>

#include "foundation/DispatchQueue.hpp"

namespace zova {

// A value guarded by a concurrent dispatch queue: reads run synchronously on the queue and may
// overlap; a write replaces the whole value in a barrier block, so a read from any thread sees
// either the old or the new value whole, and a read that follows a write sees the write.
template <class Value>
class Atomic {
public:
    Atomic(std::shared_ptr<foundation::DispatchQueue> queue, Value initial)
        : queue_(std::move(queue)), state_(std::make_shared<State>(std::move(initial))) {}
    explicit Atomic(Value initial, std::string label = "com.zovahome.atomicValue")
        : Atomic(foundation::DispatchQueue::make(std::move(label),
                                                 foundation::DispatchQueue::Attributes::concurrent),
                 std::move(initial)) {}

    Atomic(const Atomic&) = delete;
    Atomic& operator=(const Atomic&) = delete;

    Value value() const {
        return queue_->sync([state = state_] { return state->value; });
    }

    // Runs `inspect` on the value (alongside other reads, never during a write) and returns what
    // it returns, without copying the value.
    template <class Inspect>
    auto read(Inspect&& inspect) const {
        return queue_->sync([&, state = state_] { return inspect(std::as_const(state->value)); });
    }

    // Replaces the value asynchronously, alone on the queue.
    void setValue(Value newValue) {
        queue_->asyncBarrier([state = state_, newValue = std::move(newValue)]() mutable {
            state->value = std::move(newValue);
        });
    }

    // Reads and replaces the value as one step, alone on the queue, and returns what `change`
    // returns: for a look-up that must create what it does not find without racing another.
    template <class Change>
    auto mutate(Change&& change) {
        return queue_->syncBarrier([&, state = state_] { return change(state->value); });
    }

    const std::shared_ptr<foundation::DispatchQueue>& queue() const { return queue_; }

private:
    struct State {
        explicit State(Value initial) : value(std::move(initial)) {}
        Value value;
    };

    std::shared_ptr<foundation::DispatchQueue> queue_;
    std::shared_ptr<State> state_;
};

}  // namespace zova
