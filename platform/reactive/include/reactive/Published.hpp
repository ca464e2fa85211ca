#pragma once

#include <utility>

#include "reactive/AnyPublisher.hpp"
#include "reactive/CurrentValueSubject.hpp"
#include "reactive/ObservableObject.hpp"

namespace reactive {

// A property that publishes its changes. Every assignment is announced before it takes effect:
// first the owner's `objectWillChange()` (when the property belongs to an `ObservableObject`),
// then `projectedValue()` sends the new value, and only then is it stored, so a subscriber that
// reads the property during delivery still sees the old value. Equal values are published too.
// A new subscriber of `projectedValue()` receives the current value first.
//
// The property lives inside its owner and is used from the owner's thread.
template <class Value>
class Published {
public:
    explicit Published(Value initial) : value_(initial), subject_(std::move(initial)) {}
    Published(const ObservableObject& owner, Value initial) : Published(std::move(initial)) {
        owner_ = &owner;
    }
    Published(const Published&) = delete;
    Published& operator=(const Published&) = delete;

    const Value& get() const { return value_; }
    operator const Value&() const { return value_; }

    void set(Value newValue) {
        if (owner_ != nullptr) owner_->objectWillChange().send();
        subject_.send(newValue);
        value_ = std::move(newValue);
    }
    Published& operator=(Value newValue) {
        set(std::move(newValue));
        return *this;
    }

    // The property's publisher (the platform's `$property`).
    AnyPublisher<Value, Never> projectedValue() const { return subject_.eraseToAnyPublisher(); }

private:
    // The owner outlives the property: the property is one of its members.
    const ObservableObject* owner_ = nullptr;
    Value value_;
    CurrentValueSubject<Value> subject_;
};

}  // namespace reactive
