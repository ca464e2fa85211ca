#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>

#include "foundation/Clock.hpp"
#include "foundation/Date.hpp"
#include "foundation/DispatchQueue.hpp"
#include "foundation/Executor.hpp"
#include "reactive/AnyPublisher.hpp"

namespace reactive {

// A repeating timer as a publisher: it sends the current date every `interval`, on `executor`
// (the main queue unless told otherwise), timed on the shared clock. Ticks keep to a fixed grid
// from the moment of subscribing, so a late tick does not push the later ones back.
class TimerPublisher {
public:
    explicit TimerPublisher(foundation::Duration interval, std::shared_ptr<foundation::Executor> executor =
                                                               foundation::DispatchQueue::main())
        : interval_(interval), executor_(std::move(executor)) {}

    // Starts a timer for each subscriber as it attaches; cancelling stops that timer.
    AnyPublisher<foundation::Date, Never> autoconnect() const {
        return AnyPublisher<foundation::Date, Never>(
            [interval = interval_, executor = executor_](SubscriberPtr<foundation::Date, Never> subscriber) {
                auto ticks = std::make_shared<Ticks>(std::move(subscriber), interval, executor);
                ticks->start();
            });
    }

private:
    class Ticks final : public Subscription, public std::enable_shared_from_this<Ticks> {
    public:
        Ticks(SubscriberPtr<foundation::Date, Never> subscriber, foundation::Duration interval,
              std::shared_ptr<foundation::Executor> executor)
            : subscriber_(std::move(subscriber)), interval_(interval), executor_(std::move(executor)) {}

        void start() {
            origin_ = foundation::Clock::shared()->now();
            subscriber_.subscription(shared_from_this());
            scheduleNext();
        }
        void cancel() override { subscriber_.release(); }

    private:
        void scheduleNext() {
            if (!subscriber_.isActive()) return;
            const auto deadline = origin_ + interval_ * static_cast<std::int64_t>(++tick_);
            const auto delay =
                std::max(foundation::Duration::zero(), deadline - foundation::Clock::shared()->now());
            // Held strongly until the subscriber cancels: the timer runs as long as it is wanted.
            executor_->executeAfter(delay, [self = shared_from_this()] { self->fire(); });
        }
        void fire() {
            if (!subscriber_.isActive()) return;
            subscriber_.send(foundation::Date::now());
            scheduleNext();
        }

        detail::Downstream<foundation::Date, Never> subscriber_;
        foundation::Duration interval_;
        std::shared_ptr<foundation::Executor> executor_;
        foundation::Clock::TimePoint origin_{};
        std::uint64_t tick_ = 0;
    };

    foundation::Duration interval_;
    std::shared_ptr<foundation::Executor> executor_;
};

}  // namespace reactive
