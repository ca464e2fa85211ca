#pragma once

#include <optional>
#include <utility>

#include "reactive/AnyPublisher.hpp"
#include "reactive/PassthroughSubject.hpp"

namespace zova {

// A value wrapper that passes every assigned value on to its publisher and keeps the last one.
// Unlike a current-value holder it has no value until the first assignment, and subscribers
// receive only values assigned after they subscribed.
template <class Value>
class PassThrough {
public:
    PassThrough() = default;
    PassThrough(const PassThrough&) = delete;
    PassThrough& operator=(const PassThrough&) = delete;

    void set(Value value) {
        savedLast_ = value;
        subject_.send(std::move(value));
    }
    PassThrough& operator=(Value value) {
        set(std::move(value));
        return *this;
    }

    // The last assigned value; empty until the first.
    const std::optional<Value>& savedLast() const { return savedLast_; }
    reactive::AnyPublisher<Value> projectedValue() const { return subject_.eraseToAnyPublisher(); }

private:
    std::optional<Value> savedLast_;
    reactive::PassthroughSubject<Value> subject_;
};

}  // namespace zova
