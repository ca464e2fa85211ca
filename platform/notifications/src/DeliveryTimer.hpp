#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "NotificationStore.hpp"
#include "foundation/Clock.hpp"

namespace notifications {

// Wakes the main thread when the soonest pending request of a store is due, and at the latest
// after `longestWait` (the store may change in another process, and the wall clock may move).
class DeliveryTimer : public std::enable_shared_from_this<DeliveryTimer> {
public:
    DeliveryTimer(std::shared_ptr<NotificationStore> store, std::function<void()> onDue,
                  foundation::Duration longestWait);
    ~DeliveryTimer();

    // (Re)reads the store and schedules the next wake; safe from the main thread only.
    void arm();
    void stop();
    // The next `arm` waits for what is not yet due (or `longestWait`): requests already due
    // failed to show and are tried again then, not at once.
    void backOff() { backingOff_ = true; }

private:
    std::shared_ptr<NotificationStore> store_;
    std::function<void()> onDue_;
    foundation::Duration longestWait_;
    std::shared_ptr<foundation::Clock> clock_;
    std::optional<foundation::Clock::Token> token_;
    bool stopped_ = false;
    bool backingOff_ = false;
};

// Moves the requests due at `now` from pending to delivered (repeating ones are re-armed) and
// returns those to show. Requests more than `lateLimit` overdue (nothing was running at their
// time) are recorded as delivered without being shown, so a week away brings no flood.
// With `show`, each one to show is shown under the store's lock and counts as delivered only when
// `show` says it was; the others stay due.
using ShowNotice = std::function<bool(const UNNotification& notification)>;
std::vector<UNNotification> claimDue(NotificationStore& store, foundation::Date now,
                                     foundation::TimeInterval lateLimit = 15 * 60,
                                     const ShowNotice& show = nullptr);

// When `request` fires first if added at `addedAt`; none when it never would.
std::optional<foundation::Date> firstFireDate(const UNNotificationRequest& request, foundation::Date addedAt);

}  // namespace notifications
