#include "Presentation/UserStories/12.Reminders/Presenter/RemindersListViewModel.hpp"

#include "Services/NotificationsManager/ReminderDates.hpp"

namespace zova {

namespace {

using State = RemindersListViewModel::State;

bool seeded(State state, bool stored) { return state == State::selectMeditationTime ? true : stored; }

}  // namespace

std::shared_ptr<RemindersListViewModel> RemindersListViewModel::make(
    State state, const NotificationsManager& notificationsManager,
    std::weak_ptr<RemindersViewControllerDelegate> delegate) {
    return std::make_shared<RemindersListViewModel>(state, notificationsManager, std::move(delegate));
}

RemindersListViewModel::RemindersListViewModel(State state, const NotificationsManager& manager,
                                               std::weak_ptr<RemindersViewControllerDelegate> delegate)
    : state_(state),
      delegate_(registrar, "delegate", std::move(delegate)),
      remindersIsOn_(registrar, "remindersIsOn",
                     seeded(state, manager.localNotificationsManager().userSettings().localRemindersIsOn())),
      remindersTriggerTime_(
          registrar, "remindersTriggerTime",
          manager.reminderTriggerTime().value_or(roundedDownToFiveMinutes(foundation::Date::now()))),
      remindersCalendarIsOn_(
          registrar, "remindersCalendarIsOn",
          state == State::selectMeditationTime
              ? false
              : manager.localNotificationsManager().userSettings().localRemindersCalendarIsOn()),
      affirmationsIsOn_(
          registrar, "affirmationsIsOn",
          seeded(state, manager.localNotificationsManager().userSettings().affirmationRemindersIsOn())),
      affirmationsFromTime_(
          registrar, "affirmationsFromTime",
          manager.affirmationFromTime().value_or(settingTime(foundation::Date::now(), 9, 0))),
      affirmationsToTime_(registrar, "affirmationsToTime",
                          manager.affirmationToTime().value_or(settingTime(foundation::Date::now(), 21, 0))),
      affirmationsPerDay_(
          registrar, "affirmationsPerDay",
          manager.localNotificationsManager().userSettings().affirmationRemindersPerDay().value_or(5)) {}

void RemindersListViewModel::setRemindersIsOn(bool value) {
    remindersIsOn_.set(value);
    changed(Kind::meditation);
}
void RemindersListViewModel::setRemindersTriggerTime(foundation::Date value) {
    remindersTriggerTime_.set(value);
    changed(Kind::meditation);
}
void RemindersListViewModel::setRemindersCalendarIsOn(bool value) {
    remindersCalendarIsOn_.set(value);
    changed(Kind::meditation);
}
void RemindersListViewModel::setAffirmationsIsOn(bool value) {
    affirmationsIsOn_.set(value);
    changed(Kind::affirmations);
}
void RemindersListViewModel::setAffirmationsFromTime(foundation::Date value) {
    affirmationsFromTime_.set(value);
    changed(Kind::affirmations);
}
void RemindersListViewModel::setAffirmationsToTime(foundation::Date value) {
    affirmationsToTime_.set(value);
    changed(Kind::affirmations);
}
void RemindersListViewModel::setAffirmationsPerDay(std::int64_t value) {
    affirmationsPerDay_.set(value);
    changed(Kind::affirmations);
}

MeditationRemindersStatus RemindersListViewModel::meditationRemindersStatus() const {
    return {remindersIsOn(), remindersTriggerTime(), remindersCalendarIsOn()};
}

AffirmationRemindersStatus RemindersListViewModel::affirmationRemindersStatus() const {
    return {affirmationsIsOn(), affirmationsFromTime(), affirmationsToTime(), affirmationsPerDay()};
}

// Sends the kind's status to the delegate; its answer puts the switch where the reminder ended
// up (a refused permission turns it off again). An answer after the model has gone does nothing.
void RemindersListViewModel::changed(Kind kind) {
    if (state_ == State::selectMeditationTime) return;
    auto delegate = this->delegate();
    if (!delegate) return;
    std::weak_ptr<RemindersListViewModel> weak = weak_from_this();
    if (kind == Kind::meditation) {
        delegate->updateMeditationReminders(meditationRemindersStatus(), [weak](bool isOn) {
            if (auto model = weak.lock(); model && model->remindersIsOn() != isOn)
                model->setRemindersIsOn(isOn);
        });
        return;
    }
    delegate->updateAffirmationReminders(affirmationRemindersStatus(), [weak](bool isOn) {
        if (auto model = weak.lock(); model && model->affirmationsIsOn() != isOn)
            model->setAffirmationsIsOn(isOn);
    });
}

}  // namespace zova
