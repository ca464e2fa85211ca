#pragma once

#include <functional>
#include <memory>

#include "reactive/detail/Relay.hpp"

namespace reactive::detail {

// Passes on the present results of a transform that returns an optional.
template <class Input, class Output, class Failure, class Transform>
class CompactMap final : public Relay<Input, Output, Failure> {
public:
    CompactMap(SubscriberPtr<Output, Failure> downstream, std::shared_ptr<const Transform> transform)
        : Relay<Input, Output, Failure>(std::move(downstream)), transform_(std::move(transform)) {}

private:
    void onValue(const Input& value) override {
        if (auto result = std::invoke(*transform_, value)) this->emit(*result);
    }
    std::shared_ptr<const Transform> transform_;
};

}  // namespace reactive::detail
