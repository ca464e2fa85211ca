// The reminder choice at the end of the onboarding: permission first, then the schedules.
#include "Presentation/UserStories/1.Onboarding/Controller/OnboardingCoordinator.hpp"
#include "Services/MetricsManager/MetricsManager.hpp"
#include "Services/NotificationsManager/NotificationsManager.hpp"

namespace zova {

// Turns off the kinds the user left off, then asks for permission if at least one is on. With only
// meditation on, off holds affirmations alone, its size is 1, and the request goes ahead.
void OnboardingCoordinator::updateReminders(const MeditationRemindersStatus& meditation,
                                            const AffirmationRemindersStatus& affirmations) {
    const auto& notifications = dependencies_.appDependency.notificationsManager;
    std::vector<NotificationsManager::Purpose> off;
    if (!meditation.localRemindersIsOn) off.push_back(NotificationsManager::Purpose::reminders);
    if (!affirmations.localAffirmationRemindersIsOn)
        off.push_back(NotificationsManager::Purpose::affirmations);
    // Done before the permission request, so a kind that was switched off stays off even if the
    // user then refuses.
    if (!off.empty() && notifications) notifications->disableReminders(off);
    // Both kinds off: on at once, without asking for permission.
    if (off.size() == 2 || !notifications) return showNextPage(std::nullopt);
    requestRemindersPermission(meditation, affirmations);
}

void OnboardingCoordinator::requestRemindersPermission(const MeditationRemindersStatus& meditation,
                                                       const AffirmationRemindersStatus& affirmations) {
    // A copy, so setting the manager here leaves the coordinator's own permission dependencies
    // unchanged.
    auto permission = dependencies_.permission;
    permission.notificationsManager = dependencies_.appDependency.notificationsManager;
    using Option = notifications::UNAuthorizationOption;
    // Kept in a member because the request outlasts this call: the user answers it later.
    permission_ = NotificationsInteraction::make(
        std::move(permission),
        notifications::UNAuthorizationOptions{Option::alert, Option::sound, Option::badge}, true, true);
    const auto metrics = dependencies_.appDependency.metrics;
    constexpr auto from = MetricsToRemindersScreen::onboarding;
    // Each callback captures its own copy of metrics, so logging works without the coordinator.
    // Without metrics the callbacks stay unset.
    if (metrics) {
        permission_->onSettings = [metrics] { metrics->logNotificationsSettings(from); };
        permission_->onCancel = [metrics] { metrics->logNotificationsCancel(from); };
        permission_->onAccept = [metrics] { metrics->logNotificationsEnabled(from); };
        permission_->onReject = [metrics] { metrics->logNotificationsDisabled(from); };
    }
    // The statuses are captured by value, as the references passed in may be gone when the user
    // answers.
    permission_->completion = [weak = weakSelf(), meditation, affirmations](bool granted) {
        auto self = weak.lock();
        if (!self) return;
        self->permission_ = nullptr;
        // A refusal schedules nothing and still moves the onboarding on.
        if (!granted) return self->showNextPage(std::nullopt);
        self->scheduleReminders(meditation, affirmations);
    };
    permission_->run(scrollViewController_);
}

// Expects a notifications manager: updateReminders has already moved on without one, so the
// pointer is used unchecked here. Affirmations are scheduled first, and the page change is tied to
// the meditation reminder.
void OnboardingCoordinator::scheduleReminders(const MeditationRemindersStatus& meditation,
                                              const AffirmationRemindersStatus& affirmations) {
    const auto& notifications = dependencies_.appDependency.notificationsManager;
    const auto& metrics = dependencies_.appDependency.metrics;
    using Purpose = NotificationsManager::Purpose;
    // Being switched on isn't enough: both ends of the time range and the count per day must be
    // present. If one is missing, affirmations are skipped without holding up the rest.
    if (affirmations.localAffirmationRemindersIsOn && affirmations.localAffirmationRemindersFromTime &&
        affirmations.localAffirmationRemindersToTime && affirmations.localAffirmationRemindersPerDay) {
        if (metrics)
            metrics->logAffirmationRemindersEnabled(*affirmations.localAffirmationRemindersFromTime,
                                                    *affirmations.localAffirmationRemindersToTime,
                                                    *affirmations.localAffirmationRemindersPerDay);
        // Passes an empty callback, since the page doesn't wait for this schedule.
        notifications->enableReminders(Purpose::affirmations, *affirmations.localAffirmationRemindersFromTime,
                                       affirmations.localAffirmationRemindersToTime,
                                       *affirmations.localAffirmationRemindersPerDay, std::nullopt, {});
    }
    // Nothing to schedule for meditation, so no callback will come and the page has to move on
    // from here.
    if (!meditation.localRemindersIsOn || !meditation.localRemindersTriggerTime)
        return showNextPage(std::nullopt);
    if (metrics)
        metrics->logRemindersEnabled(*meditation.localRemindersTriggerTime,
                                     meditation.localRemindersCalendarIsOn);
    const auto at = *meditation.localRemindersTriggerTime;
    // The same call as for affirmations, with the range shrunk to a single moment: a time of 8:00
    // gives a start of 8:00, an end of 8:00 and one reminder a day. The next page waits for the
    // callback.
    notifications->enableReminders(Purpose::reminders, at, at, 1, meditation.localRemindersCalendarIsOn,
                                   [weak = weakSelf()] {
                                       if (auto self = weak.lock()) self->showNextPage(std::nullopt);
                                   });
}

}  // namespace zova
