#pragma once

#include <cstddef>

#include "reactive/detail/Relay.hpp"

namespace reactive::detail {

// Passes on at most `count` values, then finishes and stops the upstream.
template <class Input, class Failure>
class Prefix final : public Relay<Input, Input, Failure> {
public:
    Prefix(SubscriberPtr<Input, Failure> downstream, std::size_t count)
        : Relay<Input, Input, Failure>(std::move(downstream)), remaining_(count) {}

private:
    void onSubscribe() override {
        if (remaining_ == 0) this->finishEarly();
    }
    void onValue(const Input& value) override {
        if (remaining_ == 0) return;
        --remaining_;
        this->emit(value);
        if (remaining_ == 0) this->finishEarly();
    }
    std::size_t remaining_;
};

}  // namespace reactive::detail
