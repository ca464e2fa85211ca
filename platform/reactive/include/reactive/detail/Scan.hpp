/*
 * Folds each value into a stored result and emits that result every time: starting at 0 with
 * addition, 1, 2, 3 gives 1, 3, 6.
 */
#pragma once

#include <functional>
#include <memory>

#include "reactive/detail/Relay.hpp"

namespace reactive::detail {

// Passes on each step of a running accumulation.
template <class Input, class Result, class Failure, class Accumulate>
class Scan final : public Relay<Input, Result, Failure> {
public:
    // `initial` only seeds the first step and is not emitted itself, so an upstream without values
    // yields just its completion.
    Scan(SubscriberPtr<Result, Failure> downstream, Result initial,
         std::shared_ptr<const Accumulate> accumulate)
        : Relay<Input, Result, Failure>(std::move(downstream)),
          accumulated_(std::move(initial)),
          accumulate_(std::move(accumulate)) {}

private:
    void onValue(const Input& value) override {
        accumulated_ = std::invoke(*accumulate_, accumulated_, value);
        this->emit(accumulated_);
    }
    Result accumulated_;
    std::shared_ptr<const Accumulate> accumulate_;
};

}  // namespace reactive::detail
