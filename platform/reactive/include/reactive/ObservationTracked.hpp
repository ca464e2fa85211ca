#pragma once

#include <concepts>
#include <utility>

#include "reactive/ObservationRegistrar.hpp"
#include "reactive/PropertyKey.hpp"

namespace reactive {

// One observed stored property of an observable object: reads register with the object's
// registrar; a write of a different value notifies the readers, and a write of an equal value
// is stored without notifying anybody.
//
//   reactive::ObservationRegistrar registrar_;
//   reactive::ObservationTracked<bool> isLoggedIn_{registrar_, "isLoggedIn", false};
template <class Value>
class ObservationTracked {
public:
    // The registrar belongs to the same object and outlives the property.
    ObservationTracked(const ObservationRegistrar& registrar, PropertyKey key, Value initial)
        : registrar_(registrar), key_(key), value_(std::move(initial)) {}
    ObservationTracked(const ObservationTracked&) = delete;
    ObservationTracked& operator=(const ObservationTracked&) = delete;

    const Value& get() const {
        registrar_.access(key_);
        return value_;
    }
    operator const Value&() const { return get(); }

    void set(Value newValue) {
        if constexpr (std::equality_comparable<Value>) {
            if (value_ == newValue) {
                value_ = std::move(newValue);
                return;
            }
        }
        registrar_.withMutation(key_, [&] { value_ = std::move(newValue); });
    }
    ObservationTracked& operator=(Value newValue) {
        set(std::move(newValue));
        return *this;
    }

    PropertyKey key() const { return key_; }

private:
    const ObservationRegistrar& registrar_;
    PropertyKey key_;
    Value value_;
};

}  // namespace reactive
