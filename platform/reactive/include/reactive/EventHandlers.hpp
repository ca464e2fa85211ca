#pragma once

#include <functional>

#include "reactive/Completion.hpp"

namespace reactive {

// Side effects for `handleEvents`, each optional:
//   publisher.handleEvents({.receiveCancel = [] { ... }})
template <class Output, class Failure>
struct EventHandlers {
    std::function<void()> receiveSubscription{};
    std::function<void(const Output&)> receiveOutput{};
    std::function<void(const Completion<Failure>&)> receiveCompletion{};
    // The subscriber cancelled before the stream ended.
    std::function<void()> receiveCancel{};
};

}  // namespace reactive
