/*
 * Joins several publishers into one stream. `start` gives the downstream this object as its
 * subscription, then subscribes one `Input` per publisher, each tied by index to a slot in
 * `upstreams_`. Values and completions from the inputs meet at one delivery lock, while `cancel`
 * bypasses that lock and so does not wait for a running delivery.
 */
#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "reactive/detail/Downstream.hpp"
#include "reactive/detail/Upstream.hpp"

namespace reactive::detail {

// Sends the values of all inputs as they come. It finishes when all inputs have finished and
// fails as soon as one fails (stopping the others). Inputs on different threads are delivered
// one at a time.
template <class Output, class Failure>
class Merge final : public Subscription, public std::enable_shared_from_this<Merge<Output, Failure>> {
public:
    Merge(SubscriberPtr<Output, Failure> downstream, std::size_t inputCount)
        : downstream_(std::move(downstream)), upstreams_(inputCount) {}

    // Needs an owning `shared_ptr`, and as many publishers as `inputCount`, since each index
    // selects a slot.
    template <class Publishers>
    void start(const Publishers& publishers) {
        // Comes before the inputs so the downstream can cancel even during the loop; slots already
        // cancelled then refuse late subscriptions.
        downstream_.subscription(this->shared_from_this());
        std::size_t index = 0;
        for (const auto& publisher : publishers) {
            publisher.subscribe(std::make_shared<Input>(this->shared_from_this(), index++));
        }
    }

    void cancel() override {
        downstream_.release();
        for (auto& upstream : upstreams_) upstream.cancel();
    }

private:
    class Input final : public Subscriber<Output, Failure> {
    public:
        Input(std::shared_ptr<Merge> owner, std::size_t index) : owner_(std::move(owner)), index_(index) {}
        void receive(std::shared_ptr<Subscription> subscription) override {
            owner_->upstreams_[index_].attach(std::move(subscription));
        }
        void receive(const Output& value) override {
            std::lock_guard delivery(owner_->deliveryMutex_);
            owner_->downstream_.send(value);
        }
        void receive(const Completion<Failure>& completion) override {
            owner_->receiveCompletion(index_, completion);
            // Lets go of the owner only after the call has unlocked its mutex; an input must send
            // nothing after this.
            owner_.reset();
        }

    private:
        std::shared_ptr<Merge> owner_;
        std::size_t index_;
    };

    void receiveCompletion(std::size_t index, const Completion<Failure>& completion) {
        std::lock_guard delivery(deliveryMutex_);
        upstreams_[index].clear();
        if (completion.isFailure()) {
            for (auto& upstream : upstreams_) upstream.cancel();
            downstream_.complete(completion);
            return;
        }
        // With three inputs, the first two completions are absorbed and the third is passed on.
        if (++finished_ == upstreams_.size()) downstream_.complete(completion);
    }

    Downstream<Output, Failure> downstream_;
    std::vector<Upstream> upstreams_;
    // Recursive because a subscriber may, while receiving, make another input send on the same
    // thread.
    std::recursive_mutex deliveryMutex_;
    std::size_t finished_ = 0;
};

}  // namespace reactive::detail
