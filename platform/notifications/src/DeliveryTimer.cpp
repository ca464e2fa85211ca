/*
 * Works out when requests fire, wakes the main thread for them and moves the due ones from pending
 * to delivered. Each wake runs the owner's callback and then arms again from a fresh read of the
 * store, so the cycle goes on until the timer is stopped or destroyed. A callback that leaves due
 * requests pending should call `backOff` before it returns, since the arm that follows reads that
 * flag.
 */
#include "DeliveryTimer.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "foundation/RunLoop.hpp"

namespace notifications {

DeliveryTimer::DeliveryTimer(std::shared_ptr<NotificationStore> store, std::function<void()> onDue,
                             foundation::Duration longestWait)
    : store_(std::move(store)), onDue_(std::move(onDue)), longestWait_(longestWait) {}

DeliveryTimer::~DeliveryTimer() { stop(); }

void DeliveryTimer::arm() {
    if (stopped_) return;
    // Drops the earlier wake, so that arming again replaces it instead of adding a second one.
    if (clock_ && token_) clock_->cancel(*token_);
    clock_ = foundation::Clock::shared();
    auto wait = longestWait_;
    const auto contents = store_->read();
    const auto now = clock_->date();
    // Reading the flag also clears it, so one `backOff` affects one arm only.
    const bool skipDue = std::exchange(backingOff_, false);
    for (const auto& entry : contents.pending) {
        // After a failed delivery the due ones wait for the next round, not for no time at all.
        if (skipDue && entry.fireDate <= now) continue;
        // An overdue request counts as 0 seconds, not a negative wait. With a longest wait of 30
        // seconds and a request due in 12, the wait is 12.
        wait = std::min(wait, foundation::seconds(std::max(0.0, entry.fireDate - now)));
    }
    // A weak pointer, so a scheduled wake does not keep the timer alive.
    std::weak_ptr<DeliveryTimer> weak = weak_from_this();
    token_ = clock_->scheduleAfter(wait, [weak] {
        // The clock calls from its own thread: the work belongs on the main thread.
        foundation::RunLoop::main().perform([weak] {
            // The timer may have been stopped or destroyed while this work was queued, so both are
            // checked again here.
            auto timer = weak.lock();
            if (!timer || timer->stopped_) return;
            timer->token_.reset();
            timer->onDue_();
            timer->arm();
        });
    });
}

// Stopping is final: nothing clears `stopped_`, and a later `arm` returns at once.
void DeliveryTimer::stop() {
    stopped_ = true;
    if (clock_ && token_) clock_->cancel(*token_);
    token_.reset();
}

std::optional<foundation::Date> firstFireDate(const UNNotificationRequest& request,
                                              foundation::Date addedAt) {
    if (!request.trigger) return addedAt;
    if (const auto* calendar = std::get_if<UNCalendarNotificationTrigger>(&*request.trigger))
        return calendar->nextTriggerDate(addedAt);
    const auto& interval = std::get<UNTimeIntervalNotificationTrigger>(*request.trigger);
    // Written as a negated test so that NaN is refused along with zero and negative intervals; the
    // upper bound is 100 years of 365 days.
    if (!(interval.timeInterval > 0) || interval.timeInterval > 100.0 * 365 * 86400) return std::nullopt;
    return addedAt + interval.timeInterval;
}

namespace {

// The next fire date of a repeating request that fired at `fired`, past `now`.
std::optional<foundation::Date> nextRepeat(const UNNotificationRequest& request, foundation::Date fired,
                                           foundation::Date now) {
    const auto from = std::max(fired, now);
    if (const auto* calendar = std::get_if<UNCalendarNotificationTrigger>(&*request.trigger))
        return calendar->nextTriggerDate(from);
    const double step = std::get<UNTimeIntervalNotificationTrigger>(*request.trigger).timeInterval;
    if (!(step > 0)) return std::nullopt;
    // Whole steps after the last fire date, so the rhythm holds after a pause.
    const double steps = std::floor((from - fired) / step) + 1;
    // Fired at 1000 with a step of 60 and now at 1130: floor(130 / 60) + 1 = 3 steps, so the next
    // date is 1180, and the missed ones are skipped.
    return fired + steps * step;
}

}  // namespace

std::vector<UNNotification> claimDue(NotificationStore& store, foundation::Date now,
                                     foundation::TimeInterval lateLimit, const ShowNotice& show) {
    std::vector<UNNotification> toShow;
    store.update([&](StoreContents& contents) {
        bool changed = false;
        std::vector<PendingRequest> kept;
        for (auto& entry : contents.pending) {
            if (entry.fireDate > now) {
                kept.push_back(std::move(entry));
                continue;
            }
            UNNotification notification{entry.request, now};
            // With the default limit of 900 seconds, a request 900 seconds late is still shown,
            // while one 901 seconds late skips `show` and is only recorded.
            const bool inTime = now - entry.fireDate <= lateLimit;
            if (inTime && show && !show(notification)) {
                kept.push_back(std::move(entry));  // not shown: still due
                continue;
            }
            changed = true;
            if (inTime) toShow.push_back(notification);
            // A newer notice replaces the delivered one with the same identifier, so each
            // identifier delivered here is listed once.
            std::erase_if(contents.delivered, [&](const auto& old) {
                return old.request.identifier == entry.request.identifier;
            });
            contents.delivered.push_back(notification);
            // One-shot requests, and repeating ones with no further date, are not kept and so
            // leave the pending list.
            if (entry.request.trigger && repeats(*entry.request.trigger)) {
                if (auto next = nextRepeat(entry.request, entry.fireDate, now))
                    kept.push_back({std::move(entry.request), *next});
            }
        }
        // New notices are appended, so trimming from the front drops those delivered longest ago.
        if (contents.delivered.size() > NotificationStore::kMaximumDelivered)
            contents.delivered.erase(contents.delivered.begin(),
                                     contents.delivered.end() - NotificationStore::kMaximumDelivered);
        // A repeat gets a later date than it had, so the order is restored here; requests with
        // equal dates keep their relative order.
        std::stable_sort(kept.begin(), kept.end(),
                         [](const auto& a, const auto& b) { return a.fireDate < b.fireDate; });
        contents.pending = std::move(kept);
        return changed;
    });
    return toShow;
}

}  // namespace notifications
