/*
 * Swallows the first `count` values and passes on the rest, while completion goes straight through
 * the base class.
 */
#pragma once

#include <cstddef>

#include "reactive/detail/Relay.hpp"

namespace reactive::detail {

template <class Input, class Failure>
class DropFirst final : public Relay<Input, Input, Failure> {
public:
    DropFirst(SubscriberPtr<Input, Failure> downstream, std::size_t count)
        : Relay<Input, Input, Failure>(std::move(downstream)), remaining_(count) {}

private:
    void onValue(const Input& value) override {
        // With a count of 2, the values 5, 6, 7 leave only 7.
        if (remaining_ > 0) {
            --remaining_;
            return;
        }
        this->emit(value);
    }
    std::size_t remaining_;
};

}  // namespace reactive::detail
