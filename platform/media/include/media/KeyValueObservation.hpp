#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace media {

// A key-value observation, as the platform returns from `observe(_:options:changeHandler:)`.
// The handler runs until the token is invalidated or destroyed, whichever comes first; an
// invalidated handler is never called again, even by a change being delivered right now.
class KeyValueObservation {
public:
    KeyValueObservation() = default;
    explicit KeyValueObservation(std::function<void()> invalidate) : invalidate_(std::move(invalidate)) {}
    KeyValueObservation(KeyValueObservation&& other) noexcept
        : invalidate_(std::exchange(other.invalidate_, {})) {}
    KeyValueObservation& operator=(KeyValueObservation&& other) noexcept {
        if (this != &other) {
            invalidate();
            invalidate_ = std::exchange(other.invalidate_, {});
        }
        return *this;
    }
    KeyValueObservation(const KeyValueObservation&) = delete;
    KeyValueObservation& operator=(const KeyValueObservation&) = delete;
    ~KeyValueObservation() { invalidate(); }

    void invalidate() {
        if (auto invalidate = std::exchange(invalidate_, {})) invalidate();
    }
    bool isValid() const { return static_cast<bool>(invalidate_); }

private:
    std::function<void()> invalidate_;
};

}  // namespace media
