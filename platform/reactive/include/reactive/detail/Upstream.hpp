#pragma once

#include <memory>
#include <mutex>
#include <utility>

#include "reactive/Subscription.hpp"

namespace reactive::detail {

// A subscriber's hold on the subscription it was given. Cancelling before the subscription
// arrives is remembered: the late subscription is cancelled as soon as it comes.
class Upstream {
public:
    // Keeps `subscription`; false (and the subscription cancelled) when already cancelled.
    bool attach(std::shared_ptr<Subscription> subscription) {
        {
            std::lock_guard lock(mutex_);
            if (!cancelled_) {
                subscription_ = std::move(subscription);
                return true;
            }
        }
        subscription->cancel();
        return false;
    }
    // The upstream ended by itself: forget it without cancelling.
    void clear() {
        std::lock_guard lock(mutex_);
        cancelled_ = true;
        subscription_.reset();
    }
    void cancel() {
        std::shared_ptr<Subscription> subscription;
        {
            std::lock_guard lock(mutex_);
            cancelled_ = true;
            subscription = std::exchange(subscription_, nullptr);
        }
        if (subscription) subscription->cancel();
    }
    bool isCancelled() const {
        std::lock_guard lock(mutex_);
        return cancelled_;
    }

private:
    mutable std::mutex mutex_;
    bool cancelled_ = false;
    std::shared_ptr<Subscription> subscription_;
};

}  // namespace reactive::detail
