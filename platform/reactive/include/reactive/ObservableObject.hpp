#pragma once

#include "reactive/ObservableObjectPublisher.hpp"

namespace reactive {

// Base of a view model whose `Published` properties announce themselves: each of them sends
// `objectWillChange()` before it changes, so a view can schedule a redraw.
class ObservableObject {
public:
    virtual ~ObservableObject() = default;

    ObservableObjectPublisher& objectWillChange() const { return objectWillChange_; }

private:
    // Sending does not change the object's state; the publisher is the object's channel.
    mutable ObservableObjectPublisher objectWillChange_;
};

}  // namespace reactive
