#pragma once

#include <utility>

#include "reactive/ObservationRegistrar.hpp"
#include "reactive/PropertyKey.hpp"

namespace zova {

// The stores' setter rule: a value equal to the current one is stored without telling anyone;
// a different one is stored inside a mutation of `key`, so observers are told. True when it
// changed.
template <class T>
bool assignObserved(const reactive::ObservationRegistrar& registrar, reactive::PropertyKey key, T& slot,
                    T value) {
    if (slot == value) {
        slot = std::move(value);
        return false;
    }
    registrar.withMutation(key, [&] { slot = std::move(value); });
    return true;
}

}  // namespace zova
