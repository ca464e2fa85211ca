/*
 * Runs the permission flow as a chain of callbacks: run() asks, handle() sorts the answer, and a
 * refusal may lead through the settings alert to the settings page and back to run(). The object
 * holds itself through running_ from run() until finish(), so a caller need not keep it. finish()
 * is the single place where that hold is dropped and `completion` is called.
 */
#include "Presentation/UserStories/12.Reminders/Controller/NotificationsInteraction.hpp"

#include "foundation/DispatchQueue.hpp"
#include "ui/UIApplication.hpp"

namespace zova {

using notifications::UNAuthorizationStatus;

std::shared_ptr<NotificationsInteraction> NotificationsInteraction::make(
    Dependencies dependencies, notifications::UNAuthorizationOptions options, bool withSettingsAlertOnReject,
    bool withSettingsIfStatusDenied) {
    return std::make_shared<NotificationsInteraction>(std::move(dependencies), options,
                                                      withSettingsAlertOnReject, withSettingsIfStatusDenied);
}

NotificationsInteraction::NotificationsInteraction(Dependencies dependencies,
                                                   notifications::UNAuthorizationOptions options,
                                                   bool withSettingsAlertOnReject,
                                                   bool withSettingsIfStatusDenied)
    : dependencies_(std::move(dependencies)),
      options_(options),
      withSettingsAlertOnReject_(withSettingsAlertOnReject),
      withSettingsIfStatusDenied_(withSettingsIfStatusDenied) {}

// The object must already be owned by a shared_ptr, as make() provides, or shared_from_this()
// throws. The screen is held weakly during the request; if it is gone by the answer, handle()
// receives null.
void NotificationsInteraction::run(std::shared_ptr<ui::UIViewController> from) {
    running_ = shared_from_this();
    std::weak_ptr<ui::UIViewController> weakFrom = from;
    auto self = shared_from_this();
    dependencies_.notificationsManager->requestAuthorization(
        options_, [self, weakFrom](bool granted, UNAuthorizationStatus before) {
            self->handle(granted, before, weakFrom.lock());
        });
}

void NotificationsInteraction::handle(bool granted, UNAuthorizationStatus before,
                                      std::shared_ptr<ui::UIViewController> from) {
    // `before` tells a fresh answer from an older one: onAccept and onReject run only when the
    // status was still undetermined.
    if (before == UNAuthorizationStatus::notDetermined) {
        if (granted) {
            if (onAccept) onAccept();
            return finish(true);
        }
        // onReject runs at once, even if the alert follows; `completion` then waits for the
        // outcome of the alert.
        if (onReject) onReject();
        if (withSettingsAlertOnReject_) return showSettingsAlert(std::move(from));
        return finish(false);
    }
    // An earlier refusal goes to the alert without onReject. In the remaining cases the granted
    // value is passed straight on.
    if (before == UNAuthorizationStatus::denied && withSettingsIfStatusDenied_)
        return showSettingsAlert(std::move(from));
    finish(granted);
}

void NotificationsInteraction::showSettingsAlert(std::shared_ptr<ui::UIViewController> from) {
    auto self = shared_from_this();
    dependencies_.settingsAlert(from, [self, from](bool settings) {
        if (!settings) {
            if (self->onCancel) self->onCancel();
            return self->finish(false);
        }
        // Without a settings page to open nobody can change the answer here: it stays no.
        if (!self->dependencies_.openSettings()) return self->finish(false);
        self->settingsStep(from);
    });
}

// The flow stays open here: finish() is not called, so running_ keeps the object alive while the
// person is in the settings. The observer and the stored closure capture weakly because this
// object owns both, and strong captures would form a cycle.
void NotificationsInteraction::settingsStep(std::shared_ptr<ui::UIViewController> from) {
    if (onSettings) onSettings();
    std::weak_ptr<NotificationsInteraction> weak = weak_from_this();
    activeObserver_ = foundation::NotificationCenter::defaultCenter()->addObserver(
        ui::UIApplication::didBecomeActiveNotification, [weak](const foundation::Notification&) {
            if (auto self = weak.lock()) self->applicationDidBecomeActiveNotification();
        });
    std::weak_ptr<ui::UIViewController> weakFrom = from;
    onReturnAfterSettings_ = [weak, weakFrom] {
        if (auto self = weak.lock()) self->run(weakFrom.lock());
    };
}

void NotificationsInteraction::applicationDidBecomeActiveNotification() {
    // The closure is taken out before it runs, so a further activation does nothing, and a new
    // trip to the settings can store its own closure.
    auto again = std::exchange(onReturnAfterSettings_, nullptr);
    if (again) again();
}

// running_ is emptied before `completion` runs, so a completion that calls run() again sets a new
// hold that is not cleared afterwards.
void NotificationsInteraction::finish(bool granted) {
    auto keep = std::exchange(running_, nullptr);  // alive until the callbacks have run
    if (completion) completion(granted);
}

}  // namespace zova
