#pragma once

#include <utility>

#include "reactive/CurrentValueSubject.hpp"

namespace reactive {

// A property held in a current-value subject: reads give the current value, every write
// publishes the new value to subscribers at once (on the writing thread), and
// `projectedValue()` is the subject itself, which new subscribers hear from first with the
// current value.
template <class Value>
class ValueSubject {
public:
    explicit ValueSubject(Value initial) : subject_(std::move(initial)) {}
    ValueSubject(const ValueSubject&) = delete;
    ValueSubject& operator=(const ValueSubject&) = delete;

    Value get() const { return subject_.value(); }
    operator Value() const { return subject_.value(); }

    void set(Value value) { subject_.send(std::move(value)); }
    ValueSubject& operator=(Value value) {
        set(std::move(value));
        return *this;
    }

    CurrentValueSubject<Value>& projectedValue() { return subject_; }
    const CurrentValueSubject<Value>& projectedValue() const { return subject_; }

private:
    CurrentValueSubject<Value> subject_;
};

}  // namespace reactive
