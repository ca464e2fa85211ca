/*
 * Passes on just the values the predicate accepts; a rejected value vanishes silently, and
 * completion is forwarded by the base class untouched.
 */
#pragma once

#include <functional>
#include <memory>

#include "reactive/detail/Relay.hpp"

namespace reactive::detail {

template <class Input, class Failure, class Predicate>
class Filter final : public Relay<Input, Input, Failure> {
public:
    Filter(SubscriberPtr<Input, Failure> downstream, std::shared_ptr<const Predicate> isIncluded)
        : Relay<Input, Input, Failure>(std::move(downstream)), isIncluded_(std::move(isIncluded)) {}

private:
    void onValue(const Input& value) override {
        if (std::invoke(*isIncluded_, value)) this->emit(value);
    }
    // Held by shared pointer, so several subscriptions can use one predicate.
    std::shared_ptr<const Predicate> isIncluded_;
};

}  // namespace reactive::detail
