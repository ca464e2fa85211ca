#pragma once

#include <memory>

#include "reactive/Subscriber.hpp"
#include "reactive/detail/Downstream.hpp"
#include "reactive/detail/Upstream.hpp"

namespace reactive::detail {

// The per-subscription object of a one-input operator: a subscriber of its upstream and the
// subscription its downstream holds. Operators override `onValue` (and `onCompletion` when
// they do more than pass it on).
template <class Input, class Output, class Failure>
class Relay : public Subscriber<Input, Failure>,
              public Subscription,
              public std::enable_shared_from_this<Relay<Input, Output, Failure>> {
public:
    explicit Relay(SubscriberPtr<Output, Failure> downstream) : downstream_(std::move(downstream)) {}

    void receive(std::shared_ptr<Subscription> subscription) final {
        if (!upstream_.attach(std::move(subscription))) return;
        downstream_.subscription(this->shared_from_this());
        onSubscribe();
    }
    void receive(const Input& value) final {
        if (downstream_.isActive()) onValue(value);
    }
    void receive(const Completion<Failure>& completion) final {
        upstream_.clear();
        onCompletion(completion);
    }
    void cancel() final {
        const bool wasActive = downstream_.release();
        if (wasActive) onCancel();
        upstream_.cancel();
    }

protected:
    virtual void onSubscribe() {}
    virtual void onValue(const Input& value) = 0;
    virtual void onCompletion(const Completion<Failure>& completion) { downstream_.complete(completion); }
    // The downstream cancelled before the stream ended (called once, before the upstream stops).
    virtual void onCancel() {}

    // A weak reference to the concrete operator, for work it schedules for later.
    template <class Self>
    std::weak_ptr<Self> weakSelf() {
        return std::static_pointer_cast<Self>(this->shared_from_this());
    }

    void emit(const Output& value) { downstream_.send(value); }
    void complete(const Completion<Failure>& completion) { downstream_.complete(completion); }
    // Ends early (`first`, `prefix`): stops the upstream, then finishes downstream.
    void finishEarly() {
        upstream_.cancel();
        downstream_.complete(Completion<Failure>::finished());
    }
    bool isActive() const { return downstream_.isActive(); }

private:
    Downstream<Output, Failure> downstream_;
    Upstream upstream_;
};

}  // namespace reactive::detail
