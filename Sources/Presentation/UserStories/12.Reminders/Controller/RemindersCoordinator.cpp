/*
 * Runs the reminders flow between the list screen, the permission question and the notifications
 * manager. start builds the list and either pushes it or presents it in its own navigation
 * controller; the list then calls back through the delegate methods. Switching a kind off is done
 * at once, whereas switching one on goes through requestPermission before a save method hands the
 * times to the manager. Pending callbacks hold the coordinator weakly, so its owner has to keep it
 * alive until the flow ends.
 */
#include "Presentation/UserStories/12.Reminders/Controller/RemindersCoordinator.hpp"

#include "Core/Constants/StringLocalization.hpp"
#include "Presentation/AppShell/Base/Navigation/NavigationController.hpp"
#include "foundation/DispatchQueue.hpp"

namespace zova {

using Purpose = NotificationsPurpose;

std::shared_ptr<RemindersCoordinator> RemindersCoordinator::make(
    Dependencies dependencies, std::shared_ptr<ui::UIViewController> viewController, From from) {
    // Shared ownership is required: start uses shared_from_this, and the permission callbacks use
    // weak_from_this.
    return std::make_shared<RemindersCoordinator>(std::move(dependencies), std::move(viewController), from);
}

RemindersCoordinator::RemindersCoordinator(Dependencies dependencies,
                                           std::shared_ptr<ui::UIViewController> viewController, From from)
    : dependencies_(std::move(dependencies)), viewController_(std::move(viewController)), from_(from) {}

void RemindersCoordinator::log(MetricsEvent event) {
    if (dependencies_.metrics) dependencies_.metrics->logRemindersEvent(event, from_);
}

void RemindersCoordinator::start() {
    const bool fromProfile = from_ == From::profile;
    auto self = shared_from_this();
    auto model =
        RemindersListViewModel::make(fromProfile ? RemindersListViewModel::State::manageNotifications
                                                 : RemindersListViewModel::State::selectMeditationTime,
                                     *dependencies_.notificationsManager, self);
    // The cast gives null when the controller is absent or of another type. Coming from the
    // profile is therefore not enough to push: without a navigation controller the list is
    // presented, though its model still gets the manageNotifications state.
    auto navigation = std::dynamic_pointer_cast<NavigationController>(viewController_);
    list_ = RemindersListViewController::make(model, fromProfile && navigation, self);
    if (fromProfile && navigation) {
        list_->title = localized("reminders_reminders");
        navigation->show(list_);
    } else {
        auto own = NavigationController::make(list_);
        own->modalPresentationStyle = ui::UIModalPresentationStyle::fullScreen;
        // Held weakly, so the presentation decides how long the controller lives. It is set only
        // on this path and stays empty for a pushed list, which dismiss and requestPermission rely
        // on.
        navigationController_ = own;
        if (viewController_) viewController_->present(own, true, nullptr);
    }
    log(MetricsEvent::remindersShown);
}

void RemindersCoordinator::requestPermission(std::function<void(bool)> completion) {
    using Option = notifications::UNAuthorizationOption;
    auto interaction = NotificationsInteraction::make(
        {dependencies_.notificationsManager, dependencies_.settingsAlert, dependencies_.openSettings},
        {Option::badge, Option::sound, Option::alert}, true, true);
    std::weak_ptr<RemindersCoordinator> weak = weak_from_this();
    interaction->onSettings = [weak] {
        if (auto self = weak.lock()) self->log(MetricsEvent::remindersNotificationsIosSettings);
    };
    interaction->onCancel = [weak] {
        if (auto self = weak.lock()) self->log(MetricsEvent::remindersNotificationsIosCancel);
    };
    // The answer is dropped when the coordinator has gone, so callers can't count on hearing back.
    interaction->completion = [weak, completion](bool granted) {
        if (weak.lock() && completion) completion(granted);
    };
    // The list is passed only while the flow's own navigation controller is alive; a pushed list
    // leads to null here.
    interaction->run(navigationController_.lock() ? list_ : nullptr);
}

void RemindersCoordinator::updateMeditationReminders(const MeditationRemindersStatus& status,
                                                     std::function<void(bool)> completion) {
    updateOneKind(
        status.localRemindersIsOn, Purpose::reminders, MetricsEvent::remindersDisabled,
        [status](RemindersCoordinator& self) { self.saveMeditationReminders(status, {}); },
        std::move(completion));
}

void RemindersCoordinator::updateAffirmationReminders(const AffirmationRemindersStatus& status,
                                                      std::function<void(bool)> completion) {
    updateOneKind(
        status.localAffirmationRemindersIsOn, Purpose::affirmations, MetricsEvent::affirmationsDisabled,
        [status](RemindersCoordinator& self) { self.saveAffirmationReminders(status); },
        std::move(completion));
}

void RemindersCoordinator::updateOneKind(bool isOn, NotificationsPurpose purpose, MetricsEvent disabledEvent,
                                         std::function<void(RemindersCoordinator&)> save,
                                         std::function<void(bool)> completion) {
    // Switching off needs no permission, so completion hears false before this method returns.
    if (!isOn) {
        log(disabledEvent);
        dependencies_.notificationsManager->disableReminders({purpose});
        notifyAccountListeners();
        if (completion) completion(false);
        return;
    }
    std::weak_ptr<RemindersCoordinator> weak = weak_from_this();
    // A grant saves first and notifies after, so listeners are told once the save has been handed
    // over. A refusal saves nothing and passes false to completion, which lets the caller put its
    // switch back.
    requestPermission([weak, save = std::move(save), completion = std::move(completion)](bool granted) {
        auto self = weak.lock();
        if (!self) return;
        if (granted) {
            save(*self);
            self->notifyAccountListeners();
        }
        if (completion) completion(granted);
    });
}

void RemindersCoordinator::updateReminders(const MeditationRemindersStatus& meditation,
                                           const AffirmationRemindersStatus& affirmations) {
    std::vector<Purpose> disable;
    if (!meditation.localRemindersIsOn) disable.push_back(Purpose::reminders);
    if (!affirmations.localAffirmationRemindersIsOn) disable.push_back(Purpose::affirmations);
    if (!disable.empty()) {
        if (!meditation.localRemindersIsOn) log(MetricsEvent::remindersDisabled);
        if (!affirmations.localAffirmationRemindersIsOn) log(MetricsEvent::affirmationsDisabled);
        dependencies_.notificationsManager->disableReminders(disable);
    }
    // With both kinds off there is nothing to ask permission for. With meditation on and
    // affirmations off, the list holds one entry, the affirmations are disabled above, and the
    // question is still asked for the meditation reminder.
    if (disable.size() == 2) return finish();
    std::weak_ptr<RemindersCoordinator> weak = weak_from_this();
    requestPermission([weak, meditation, affirmations](bool granted) {
        auto self = weak.lock();
        if (!self) return;
        if (!granted) return self->dismiss();
        self->saveAffirmationReminders(affirmations);
        // Meditation is saved last because its completion closes the flow. A kind that is off may
        // be passed to either save method, as each returns at its own guard.
        self->saveMeditationReminders(meditation, [weak] {
            if (auto alive = weak.lock()) alive->finish();
        });
    });
}

void RemindersCoordinator::saveMeditationReminders(const MeditationRemindersStatus& status,
                                                   std::function<void()> completion) {
    if (!status.localRemindersIsOn || !status.localRemindersTriggerTime) {
        // Completion has to run on this early return too; updateReminders waits for it to close
        // the screen when only affirmations are on.
        if (completion) completion();
        return;
    }
    if (dependencies_.metrics)
        dependencies_.metrics->logRemindersEnabled(*status.localRemindersTriggerTime,
                                                   status.localRemindersCalendarIsOn);
    const auto at = *status.localRemindersTriggerTime;
    // One daily reminder is expressed as a range that starts and ends at the same moment with a
    // count of 1: for 8:00, from 8:00 to 8:00, once.
    dependencies_.notificationsManager->enableReminders(
        Purpose::reminders, at, at, 1, status.localRemindersCalendarIsOn, std::move(completion));
}

void RemindersCoordinator::saveAffirmationReminders(const AffirmationRemindersStatus& status) {
    // The values are dereferenced below, so a missing start, end or count ends the save before
    // anything is logged or scheduled.
    if (!status.localAffirmationRemindersIsOn || !status.localAffirmationRemindersFromTime ||
        !status.localAffirmationRemindersToTime || !status.localAffirmationRemindersPerDay)
        return;
    if (dependencies_.metrics)
        dependencies_.metrics->logAffirmationRemindersEnabled(*status.localAffirmationRemindersFromTime,
                                                              *status.localAffirmationRemindersToTime,
                                                              *status.localAffirmationRemindersPerDay);
    dependencies_.notificationsManager->enableReminders(
        Purpose::affirmations, *status.localAffirmationRemindersFromTime,
        status.localAffirmationRemindersToTime, *status.localAffirmationRemindersPerDay, std::nullopt, {});
}

void RemindersCoordinator::finish() {
    dismiss();
    notifyAccountListeners();
}

void RemindersCoordinator::dismiss() {
    // Does nothing for a pushed list, whose navigation controller belongs to the caller.
    if (auto navigation = navigationController_.lock()) navigation->dismiss(true);
}

void RemindersCoordinator::closeReminders() { dismiss(); }

void RemindersCoordinator::remindersDidDisappear() {
    if (auto target = delegate.lock()) target->remindersCoordinatorDidClose();
}

void RemindersCoordinator::notifyAccountListeners() {
    auto changed = dependencies_.remindersChanged;
    // The callback is copied into the block, so the notice still goes out if the coordinator is
    // released first. Being queued, it runs after the current call on the main queue has returned.
    if (changed) foundation::DispatchQueue::main()->async([changed] { changed(); });
}

}  // namespace zova
