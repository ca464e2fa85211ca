#pragma once

#include <functional>

#include "Services/NotificationsManager/ReminderStatus.hpp"

namespace zova {

// What the reminders list asks of the flow that shows it.
class RemindersViewControllerDelegate {
public:
    virtual ~RemindersViewControllerDelegate() = default;
    // The confirm button: both kinds at once.
    virtual void updateReminders(const MeditationRemindersStatus& meditation,
                                 const AffirmationRemindersStatus& affirmations) = 0;
    virtual void closeReminders() = 0;
    virtual void remindersDidDisappear() = 0;
    // One kind changed while managing the reminders in force; `completion` gets whether it
    // ended up on.
    virtual void updateMeditationReminders(const MeditationRemindersStatus& status,
                                           std::function<void(bool)> completion) = 0;
    virtual void updateAffirmationReminders(const AffirmationRemindersStatus& status,
                                            std::function<void(bool)> completion) = 0;
};

}  // namespace zova
