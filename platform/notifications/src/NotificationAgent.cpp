/*
 * Delivers due notices on a timer while the app itself is not doing so. A round goes ahead only if
 * the app does not hold its lock and the user has allowed notices; it then claims due requests
 * from the store and hands them to the presenter. Clicks take the opposite way: they are recorded
 * in the store, and then the app is opened.
 */
#include "notifications/NotificationAgent.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "DeliveryTimer.hpp"
#include "NotificationStore.hpp"
#include "foundation/RunLoop.hpp"
#include "notifications/UNUserNotificationCenter.hpp"

namespace notifications {

namespace {

// Requests overdue by more than this (nothing ran at their time) are recorded, not shown.
constexpr foundation::TimeInterval kLateLimit = 15 * 60;

}  // namespace

// start takes a weak pointer to the agent, which works only when a shared pointer owns it; with
// any other ownership its callbacks would do nothing.
std::shared_ptr<NotificationAgent> NotificationAgent::make(Options options) {
    return std::make_shared<NotificationAgent>(std::move(options));
}

NotificationAgent::NotificationAgent(Options options)
    : options_(std::move(options)), store_(std::make_shared<NotificationStore>(options_.folder)) {}

NotificationAgent::~NotificationAgent() { stop(); }

bool NotificationAgent::appIsDelivering(const std::filesystem::path& folder) {
    const auto path = folder / "app.lock";
    const int descriptor = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (descriptor < 0) return false;  // no app has ever delivered here
    // A lock that cannot be taken at once means that another holder, the running app, has it.
    // Other failures count as not held.
    const bool held = ::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(descriptor);  // also drops the lock if this call took it
    return held;
}

void NotificationAgent::start() {
    std::weak_ptr<NotificationAgent> weak = weak_from_this();
    if (options_.presenter) {
        // The presenter may call from a thread of its own, so the click is moved to the main run
        // loop. The weak pointer lets the agent go while a click is on its way.
        options_.presenter->setActivationHandler([weak](const std::string& identifier) {
            foundation::RunLoop::main().perform([weak, identifier] {
                if (auto agent = weak.lock()) agent->activated(identifier);
            });
        });
    }
    timer_ = std::make_shared<DeliveryTimer>(
        store_,
        [weak] {
            if (auto agent = weak.lock()) agent->deliverDue();
        },
        options_.pollInterval);
    timer_->arm();
}

// Can be called more than once, as the destructor calls it again after an explicit stop.
void NotificationAgent::stop() {
    if (timer_) timer_->stop();
    timer_.reset();
    if (options_.presenter) options_.presenter->setActivationHandler({});
}

void NotificationAgent::deliverDue() {
    if (appIsDelivering(options_.folder)) return;
    const auto status = UNUserNotificationCenter::authorizationStatus();
    if (status != UNAuthorizationStatus::authorized && status != UNAuthorizationStatus::provisional) return;
    using Option = UNNotificationPresentationOption;
    const UNNotificationPresentationOptions shown{Option::banner, Option::list, Option::sound};
    bool failed = false;
    // A notice counts as delivered only once the presenter's service accepted it; one it refused
    // stays due and is tried again on the next round.
    claimDue(*store_, foundation::Clock::shared()->date(), kLateLimit,
             [&](const UNNotification& notification) {
                 // With no presenter the notice is taken as delivered without being shown.
                 if (!options_.presenter) return true;
                 const bool accepted = options_.presenter->deliver(notification, shown).has_value();
                 failed = failed || !accepted;
                 return accepted;
             });
    // One refusal in a round is enough to slow the timer down.
    if (failed && timer_) timer_->backOff();
}

void NotificationAgent::activated(const std::string& identifier) {
    // Recorded before the app is opened, so the app can find the tap when it starts.
    store_->update([&](StoreContents& contents) {
        contents.taps.push_back(identifier);
        return true;
    });
    if (options_.openApp) options_.openApp();
}

}  // namespace notifications
