#pragma once

#include <memory>
#include <mutex>
#include <utility>

#include "reactive/Subscriber.hpp"

namespace reactive::detail {

// An operator's hold on the subscriber it feeds. Completion and cancellation release the
// subscriber, so nothing reaches it afterwards. Every call out is made on a local strong
// reference, outside the lock: the subscriber may cancel (and so release itself) while it runs.
template <class Output, class Failure>
class Downstream {
public:
    explicit Downstream(SubscriberPtr<Output, Failure> subscriber) : subscriber_(std::move(subscriber)) {}

    SubscriberPtr<Output, Failure> get() const {
        std::lock_guard lock(mutex_);
        return subscriber_;
    }
    bool isActive() const { return get() != nullptr; }

    void subscription(std::shared_ptr<Subscription> subscription) const {
        if (auto subscriber = get()) subscriber->receive(std::move(subscription));
    }
    void send(const Output& value) const {
        if (auto subscriber = get()) subscriber->receive(value);
    }
    // Delivers the completion once; later values and completions go nowhere.
    void complete(const Completion<Failure>& completion) {
        if (auto subscriber = take()) subscriber->receive(completion);
    }
    // Drops the subscriber; true when it was still there (not yet completed or released).
    bool release() { return take() != nullptr; }

private:
    SubscriberPtr<Output, Failure> take() {
        std::lock_guard lock(mutex_);
        return std::exchange(subscriber_, nullptr);
    }

    mutable std::mutex mutex_;
    SubscriberPtr<Output, Failure> subscriber_;
};

}  // namespace reactive::detail
