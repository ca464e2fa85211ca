#pragma once

#include <cstdint>
#include <memory>

#include "Presentation/UserStories/12.Reminders/Presenter/RemindersViewControllerDelegate.hpp"
#include "Services/NotificationsManager/NotificationsManager.hpp"
#include "foundation/Date.hpp"
#include "reactive/ObservationRegistrar.hpp"
#include "reactive/ObservationTracked.hpp"

namespace zova {

// The editable state of the reminders list, seeded from the stored reminder settings. While
// managing the reminders in force every change goes to the delegate at once (even a write of
// the same value), whose answer corrects the switch; while proposing reminders nothing leaves
// the model until the screen's confirm button reads the two status records. Main thread.
class RemindersListViewModel : public std::enable_shared_from_this<RemindersListViewModel> {
public:
    enum class State { manageNotifications, selectMeditationTime };

    static std::shared_ptr<RemindersListViewModel> make(
        State state, const NotificationsManager& notificationsManager,
        std::weak_ptr<RemindersViewControllerDelegate> delegate);
    RemindersListViewModel(State state, const NotificationsManager& notificationsManager,
                           std::weak_ptr<RemindersViewControllerDelegate> delegate);

    State state() const { return state_; }
    std::shared_ptr<RemindersViewControllerDelegate> delegate() const { return delegate_.get().lock(); }
    void setDelegate(std::weak_ptr<RemindersViewControllerDelegate> delegate) {
        delegate_.set(std::move(delegate));
    }

    bool remindersIsOn() const { return remindersIsOn_.get(); }
    foundation::Date remindersTriggerTime() const { return remindersTriggerTime_.get(); }
    bool remindersCalendarIsOn() const { return remindersCalendarIsOn_.get(); }
    bool affirmationsIsOn() const { return affirmationsIsOn_.get(); }
    foundation::Date affirmationsFromTime() const { return affirmationsFromTime_.get(); }
    foundation::Date affirmationsToTime() const { return affirmationsToTime_.get(); }
    std::int64_t affirmationsPerDay() const { return affirmationsPerDay_.get(); }

    void setRemindersIsOn(bool value);
    void setRemindersTriggerTime(foundation::Date value);
    void setRemindersCalendarIsOn(bool value);
    void setAffirmationsIsOn(bool value);
    void setAffirmationsFromTime(foundation::Date value);
    void setAffirmationsToTime(foundation::Date value);
    void setAffirmationsPerDay(std::int64_t value);

    MeditationRemindersStatus meditationRemindersStatus() const;
    AffirmationRemindersStatus affirmationRemindersStatus() const;

    reactive::ObservationRegistrar registrar;

private:
    enum class Kind { meditation, affirmations };
    void changed(Kind kind);

    State state_;
    reactive::ObservationTracked<std::weak_ptr<RemindersViewControllerDelegate>> delegate_;
    reactive::ObservationTracked<bool> remindersIsOn_;
    reactive::ObservationTracked<foundation::Date> remindersTriggerTime_;
    reactive::ObservationTracked<bool> remindersCalendarIsOn_;
    reactive::ObservationTracked<bool> affirmationsIsOn_;
    reactive::ObservationTracked<foundation::Date> affirmationsFromTime_;
    reactive::ObservationTracked<foundation::Date> affirmationsToTime_;
    reactive::ObservationTracked<std::int64_t> affirmationsPerDay_;
};

}  // namespace zova
