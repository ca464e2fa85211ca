/*
 * Remembers the last value passed on and compares each new one with it, so under equality 1, 1, 2,
 * 1 becomes 1, 2, 1.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "reactive/detail/Relay.hpp"

namespace reactive::detail {

// Drops a value when `isDuplicate(last passed on, new)` holds.
template <class Input, class Failure, class Predicate>
class RemoveDuplicates final : public Relay<Input, Input, Failure> {
public:
    RemoveDuplicates(SubscriberPtr<Input, Failure> downstream, std::shared_ptr<const Predicate> isDuplicate)
        : Relay<Input, Input, Failure>(std::move(downstream)), isDuplicate_(std::move(isDuplicate)) {}

private:
    void onValue(const Input& value) override {
        // The first value has nothing to compare with and passes without a predicate call.
        if (last_ && std::invoke(*isDuplicate_, *last_, value)) return;
        // Stored before emitting, so a value sent from inside `emit` is compared with this one.
        last_ = value;
        this->emit(value);
    }
    std::shared_ptr<const Predicate> isDuplicate_;
    std::optional<Input> last_;
};

}  // namespace reactive::detail
