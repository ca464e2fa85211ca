/*
 * Keeps each presented and withdrawn notice in memory and lets a caller imitate a click. One mutex
 * guards both lists and the handler, and readers get copies taken under it.
 */
#include <algorithm>

#include "notifications/NotificationPresenter.hpp"

namespace notifications {

void RecordingNotificationPresenter::present(const UNNotification& notification,
                                             UNNotificationPresentationOptions options) {
    std::lock_guard lock(mutex_);
    shown_.push_back({notification, options});
}

void RecordingNotificationPresenter::withdraw(const std::vector<std::string>& identifiers) {
    std::lock_guard lock(mutex_);
    withdrawn_.insert(withdrawn_.end(), identifiers.begin(), identifiers.end());
}

void RecordingNotificationPresenter::setActivationHandler(ActivationHandler handler) {
    std::lock_guard lock(mutex_);
    handler_ = std::move(handler);
}

std::vector<RecordingNotificationPresenter::Shown> RecordingNotificationPresenter::shown() const {
    std::lock_guard lock(mutex_);
    return shown_;
}

std::vector<std::string> RecordingNotificationPresenter::withdrawn() const {
    std::lock_guard lock(mutex_);
    return withdrawn_;
}

bool RecordingNotificationPresenter::click(const std::string& identifier) {
    ActivationHandler handler;
    {
        std::lock_guard lock(mutex_);
        // The search covers whatever was ever presented: withdraw appends to its own list and
        // takes nothing out of shown_.
        const bool onShow = std::any_of(shown_.begin(), shown_.end(), [&](const Shown& shown) {
            return shown.notification.request.identifier == identifier;
        });
        if (!onShow || !handler_) return false;
        handler = handler_;
    }
    // Runs on a copy after the lock is released, so the handler may call back into this presenter
    // without waiting on a mutex its own thread holds.
    handler(identifier);
    return true;
}

}  // namespace notifications
