#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <variant>
#include <vector>

#include "reactive/Subscriber.hpp"

namespace reactive::detail {

template <class Output, class Failure>
class SubjectCore;

// One subscriber's place in a subject's list.
template <class Output, class Failure>
class SubjectSubscription final : public Subscription,
                                  public std::enable_shared_from_this<SubjectSubscription<Output, Failure>> {
public:
    SubjectSubscription(std::weak_ptr<SubjectCore<Output, Failure>> core,
                        SubscriberPtr<Output, Failure> subscriber)
        : core_(std::move(core)), subscriber_(std::move(subscriber)) {}

    void cancel() override {
        SubscriberPtr<Output, Failure> released;
        {
            std::lock_guard lock(mutex_);
            released = std::exchange(subscriber_, nullptr);
        }
        if (auto core = core_.lock()) core->remove(this);
    }

    void deliver(const Output& value) {
        if (auto subscriber = current()) subscriber->receive(value);
    }
    void deliver(const Completion<Failure>& completion) {
        SubscriberPtr<Output, Failure> subscriber;
        {
            std::lock_guard lock(mutex_);
            subscriber = std::exchange(subscriber_, nullptr);
        }
        if (subscriber) subscriber->receive(completion);
    }
    void begin() {
        if (auto subscriber = current())
            subscriber->receive(std::shared_ptr<Subscription>(this->shared_from_this()));
    }

    // Events numbered up to this one were queued before the subscriber joined.
    std::uint64_t joinedAfter = 0;

private:
    SubscriberPtr<Output, Failure> current() {
        std::lock_guard lock(mutex_);
        return subscriber_;
    }

    std::weak_ptr<SubjectCore<Output, Failure>> core_;
    std::mutex mutex_;
    SubscriberPtr<Output, Failure> subscriber_;
};

// The shared state of a subject: its subscribers, its current value (for a current-value
// subject) and its completion.
//
// Delivery is serialised: one thread at a time holds the subject's turn and delivers. Values
// sent while the turn's holder is delivering (re-entrant sends from inside a subscriber) are
// queued and delivered in order once the current value has reached every subscriber. A send
// from another thread waits for the turn and then delivers on its own thread. A subscriber that
// blocks waiting for another thread which sends on the same subject therefore deadlocks, as it
// would on the platform.
template <class Output, class Failure>
class SubjectCore final : public std::enable_shared_from_this<SubjectCore<Output, Failure>> {
public:
    using Subscription = SubjectSubscription<Output, Failure>;

    // `current` empty: a pass-through subject, which keeps nothing for later subscribers.
    explicit SubjectCore(std::optional<Output> current) : current_(std::move(current)) {}

    std::optional<Output> current() const {
        std::lock_guard lock(stateMutex_);
        return current_;
    }

    void sendValue(Output value) {
        withTurn([&] {
            std::lock_guard lock(stateMutex_);
            if (completion_) return;
            if (current_) *current_ = value;
            pending_.push_back(Event{++lastSequence_, std::move(value)});
        });
    }

    void sendCompletion(Completion<Failure> completion) {
        withTurn([&] {
            std::lock_guard lock(stateMutex_);
            if (completion_) return;
            completion_ = completion;
            pending_.push_back(Event{++lastSequence_, std::move(completion)});
        });
    }

    void subscribe(SubscriberPtr<Output, Failure> subscriber) {
        auto subscription = std::make_shared<Subscription>(this->weak_from_this(), std::move(subscriber));
        withTurn([&] {
            std::optional<Output> initial;
            std::optional<Completion<Failure>> ended;
            {
                std::lock_guard lock(stateMutex_);
                if (completion_) {
                    ended = completion_;
                } else {
                    subscription->joinedAfter = lastSequence_;
                    subscriptions_.push_back(subscription);
                    initial = current_;
                }
            }
            subscription->begin();
            if (ended) {
                subscription->deliver(*ended);
            } else if (initial) {
                subscription->deliver(*initial);
            }
        });
    }

    void remove(const Subscription* subscription) {
        std::shared_ptr<Subscription> removed;
        std::lock_guard lock(stateMutex_);
        auto found = std::find_if(subscriptions_.begin(), subscriptions_.end(),
                                  [&](const auto& entry) { return entry.get() == subscription; });
        if (found == subscriptions_.end()) return;
        removed = std::move(*found);
        subscriptions_.erase(found);
    }

    bool hasSubscribers() const {
        std::lock_guard lock(stateMutex_);
        return !subscriptions_.empty();
    }

private:
    struct Event {
        std::uint64_t sequence;
        std::variant<Output, Completion<Failure>> payload;
    };

    template <class Body>
    void withTurn(Body&& body) {
        const auto me = std::this_thread::get_id();
        if (turnHolder_.load() == me) {
            body();  // the delivery already running on this thread picks it up
            return;
        }
        std::lock_guard turn(turnMutex_);
        turnHolder_.store(me);
        struct Release {
            std::atomic<std::thread::id>& holder;
            ~Release() { holder.store(std::thread::id{}); }
        } release{turnHolder_};
        body();
        drain();
    }

    void drain() {
        for (;;) {
            std::optional<Event> event;
            std::vector<std::shared_ptr<Subscription>> targets;
            {
                std::lock_guard lock(stateMutex_);
                if (pending_.empty()) return;
                event.emplace(std::move(pending_.front()));
                pending_.pop_front();
                targets = subscriptions_;
                if (std::holds_alternative<Completion<Failure>>(event->payload)) subscriptions_.clear();
            }
            for (const auto& target : targets) {
                if (target->joinedAfter >= event->sequence) continue;
                std::visit([&](const auto& payload) { target->deliver(payload); }, event->payload);
            }
        }
    }

    mutable std::mutex stateMutex_;
    std::mutex turnMutex_;
    std::atomic<std::thread::id> turnHolder_{};
    std::optional<Output> current_;
    std::optional<Completion<Failure>> completion_;
    std::vector<std::shared_ptr<Subscription>> subscriptions_;
    std::deque<Event> pending_;
    std::uint64_t lastSequence_ = 0;
};

}  // namespace reactive::detail
