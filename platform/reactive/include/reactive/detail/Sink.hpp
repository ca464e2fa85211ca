#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <utility>

#include "reactive/Cancellable.hpp"
#include "reactive/Subscriber.hpp"

namespace reactive::detail {

// The subscriber behind `sink`: calls the user's closures until cancelled or completed. Once it
// stops it drops the closures (and whatever they captured), but never while one of them runs:
// a closure that cancels its own subscription finishes first.
template <class Input, class Failure>
class Sink final : public Subscriber<Input, Failure>, public Cancellable {
public:
    using ValueHandler = std::move_only_function<void(const Input&)>;
    using CompletionHandler = std::move_only_function<void(const Completion<Failure>&)>;

    Sink(CompletionHandler onCompletion, ValueHandler onValue)
        : onCompletion_(std::move(onCompletion)), onValue_(std::move(onValue)) {}

    void receive(std::shared_ptr<Subscription> subscription) override {
        {
            std::lock_guard lock(mutex_);
            if (!stopped_) {
                upstream_ = std::move(subscription);
                return;
            }
        }
        subscription->cancel();
    }

    void receive(const Input& value) override {
        {
            std::lock_guard lock(mutex_);
            if (stopped_ || !onValue_) return;
            ++running_;
        }
        onValue_(value);
        leave();
    }

    void receive(const Completion<Failure>& completion) override {
        std::shared_ptr<Subscription> upstream;
        {
            std::lock_guard lock(mutex_);
            if (stopped_) return;
            stopped_ = true;
            upstream = std::move(upstream_);
            ++running_;
        }
        if (onCompletion_) onCompletion_(completion);
        leave();
    }

    void cancel() override {
        std::shared_ptr<Subscription> upstream;
        Handlers released;
        {
            std::lock_guard lock(mutex_);
            if (stopped_) return;
            stopped_ = true;
            upstream = std::move(upstream_);
            if (running_ == 0) released = takeHandlers();
        }
        if (upstream) upstream->cancel();
        // `released` is destroyed here, outside the lock: captured objects may run any code.
    }

private:
    struct Handlers {
        CompletionHandler onCompletion;
        ValueHandler onValue;
    };

    Handlers takeHandlers() {
        return Handlers{std::exchange(onCompletion_, nullptr), std::exchange(onValue_, nullptr)};
    }

    void leave() {
        Handlers released;
        {
            std::lock_guard lock(mutex_);
            if (--running_ == 0 && stopped_) released = takeHandlers();
        }
    }

    std::mutex mutex_;
    bool stopped_ = false;
    int running_ = 0;
    std::shared_ptr<Subscription> upstream_;
    CompletionHandler onCompletion_;
    ValueHandler onValue_;
};

}  // namespace reactive::detail
