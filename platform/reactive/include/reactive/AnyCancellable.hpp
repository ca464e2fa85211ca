#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <unordered_set>
#include <vector>

#include "reactive/Cancellable.hpp"

namespace reactive {

class CancellableSet;

// Owns one subscription (or any cancellable activity) and cancels it when destroyed, so a
// subscription lives exactly as long as the object that keeps its token. Move-only; a moved-from
// token is empty. Two tokens are equal when they hold the same activity.
class [[nodiscard]] AnyCancellable {
public:
    AnyCancellable() = default;
    explicit AnyCancellable(std::shared_ptr<Cancellable> cancellable);
    // Runs `cancel` once, on `cancel()` or destruction.
    explicit AnyCancellable(std::move_only_function<void()> cancel);

    AnyCancellable(AnyCancellable&& other) noexcept;
    AnyCancellable& operator=(AnyCancellable&& other) noexcept;
    AnyCancellable(const AnyCancellable&) = delete;
    AnyCancellable& operator=(const AnyCancellable&) = delete;
    ~AnyCancellable();

    void cancel();
    bool isEmpty() const { return cancellable_ == nullptr; }

    // Hands the token to a collection that owns it from now on.
    void store(CancellableSet& set) &&;
    void store(std::vector<AnyCancellable>& list) &&;
    void store(std::unordered_set<AnyCancellable>& set) &&;

    bool operator==(const AnyCancellable& other) const { return cancellable_ == other.cancellable_; }
    std::size_t hashValue() const { return std::hash<const Cancellable*>{}(cancellable_.get()); }

private:
    std::shared_ptr<Cancellable> cancellable_;
};

}  // namespace reactive

template <>
struct std::hash<reactive::AnyCancellable> {
    std::size_t operator()(const reactive::AnyCancellable& token) const noexcept { return token.hashValue(); }
};
