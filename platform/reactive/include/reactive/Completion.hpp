#pragma once

#include <optional>
#include <utility>

#include "reactive/Never.hpp"

namespace reactive {

// How a publisher ended: finished normally, or failed with an error. A publisher sends at most
// one completion and no values after it.
template <class Failure>
class Completion {
public:
    static Completion finished() { return Completion{}; }
    static Completion failure(Failure error) { return Completion{std::move(error)}; }

    bool isFinished() const { return !error_.has_value(); }
    bool isFailure() const { return error_.has_value(); }
    // The error of a failure; nullptr when finished.
    const Failure* error() const { return error_ ? &*error_ : nullptr; }

    bool operator==(const Completion&) const = default;

private:
    Completion() = default;
    explicit Completion(Failure error) : error_(std::move(error)) {}
    std::optional<Failure> error_;
};

// A publisher that cannot fail only ever finishes.
template <>
class Completion<Never> {
public:
    static Completion finished() { return Completion{}; }

    bool isFinished() const { return true; }
    bool isFailure() const { return false; }
    const Never* error() const { return nullptr; }

    bool operator==(const Completion&) const = default;

private:
    Completion() = default;
};

}  // namespace reactive
