#pragma once

#include <functional>
#include <memory>

#include "reactive/detail/Relay.hpp"

namespace reactive::detail {

// Passes on the first value that satisfies the predicate, then finishes and stops the upstream.
template <class Input, class Failure, class Predicate>
class First final : public Relay<Input, Input, Failure> {
public:
    First(SubscriberPtr<Input, Failure> downstream, std::shared_ptr<const Predicate> predicate)
        : Relay<Input, Input, Failure>(std::move(downstream)), predicate_(std::move(predicate)) {}

private:
    void onValue(const Input& value) override {
        if (found_ || !std::invoke(*predicate_, value)) return;
        found_ = true;
        this->emit(value);
        this->finishEarly();
    }
    std::shared_ptr<const Predicate> predicate_;
    bool found_ = false;
};

}  // namespace reactive::detail
