/*
 * Turns each value into one output value through a shared transform and sends it on at once,
 * leaving completion to the base class.
 */
#pragma once

#include <functional>
#include <memory>

#include "reactive/detail/Relay.hpp"

namespace reactive::detail {

template <class Input, class Output, class Failure, class Transform>
class Map final : public Relay<Input, Output, Failure> {
public:
    Map(SubscriberPtr<Output, Failure> downstream, std::shared_ptr<const Transform> transform)
        : Relay<Input, Output, Failure>(std::move(downstream)), transform_(std::move(transform)) {}

private:
    // The result is a temporary that lives until `emit` returns.
    void onValue(const Input& value) override { this->emit(std::invoke(*transform_, value)); }
    std::shared_ptr<const Transform> transform_;
};

}  // namespace reactive::detail
