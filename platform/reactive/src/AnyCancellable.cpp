/*
 * Ties a cancellation to the lifetime of a movable token. A token wraps either a given cancellable
 * or a closure, and cancels it on request, on destruction or when another token is assigned over
 * it. Moving or storing a token hands that duty on and leaves the source empty.
 */
#include "reactive/AnyCancellable.hpp"

#include <atomic>
#include <utility>

#include "reactive/CancellableSet.hpp"

namespace reactive {
namespace {

// Runs a closure once, however often it is cancelled and from whichever thread.
class ClosureCancellable final : public Cancellable {
public:
    explicit ClosureCancellable(std::move_only_function<void()> action) : action_(std::move(action)) {}
    void cancel() override {
        // Only the first caller sees false here, so a single thread touches `action_` and no lock
        // is needed.
        if (done_.exchange(true)) return;
        // Moved to a local so that the closure's captures are freed when this call ends.
        auto action = std::exchange(action_, nullptr);
        if (action) action();
    }

private:
    std::atomic<bool> done_{false};
    std::move_only_function<void()> action_;
};

}  // namespace

AnyCancellable::AnyCancellable(std::shared_ptr<Cancellable> cancellable)
    : cancellable_(std::move(cancellable)) {}

AnyCancellable::AnyCancellable(std::move_only_function<void()> cancel)
    : cancellable_(std::make_shared<ClosureCancellable>(std::move(cancel))) {}

AnyCancellable::AnyCancellable(AnyCancellable&& other) noexcept
    : cancellable_(std::move(other.cancellable_)) {}

AnyCancellable& AnyCancellable::operator=(AnyCancellable&& other) noexcept {
    if (this != &other) {
        auto previous = std::move(cancellable_);
        cancellable_ = std::move(other.cancellable_);
        // Cancelled last, when this token already holds its new content, because cancelling may
        // run code that looks at it.
        if (previous) previous->cancel();
    }
    return *this;
}

AnyCancellable::~AnyCancellable() { cancel(); }

void AnyCancellable::cancel() {
    // Taken out first: cancelling may run code that destroys or reassigns this token.
    auto cancellable = std::move(cancellable_);
    if (cancellable) cancellable->cancel();
}

void AnyCancellable::store(CancellableSet& set) && { set.insert(std::move(*this)); }

void AnyCancellable::store(std::vector<AnyCancellable>& list) && { list.push_back(std::move(*this)); }

void AnyCancellable::store(std::unordered_set<AnyCancellable>& set) && { set.insert(std::move(*this)); }

}  // namespace reactive
