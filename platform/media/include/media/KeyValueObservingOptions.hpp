#pragma once

#include "foundation/OptionSet.hpp"

#include <optional>

namespace media {

// What an observation hands its handler, as the platform's key-value observing options say.
enum class KeyValueObservingOption : unsigned {
    newValue = 1,  // the change carries the new value
    oldValue = 2,  // the change carries the value before
    initial = 4,   // the handler runs once at once, with the current value as the new one
};
using KeyValueObservingOptions = foundation::OptionSet<KeyValueObservingOption>;

template <class T>
struct KeyValueChange {
    std::optional<T> newValue;
    std::optional<T> oldValue;
    bool isInitial = false;
};

}  // namespace media
