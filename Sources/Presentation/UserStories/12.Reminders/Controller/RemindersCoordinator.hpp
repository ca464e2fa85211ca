#pragma once

#include <functional>
#include <memory>

#include "Presentation/UserStories/12.Reminders/Controller/NotificationsInteraction.hpp"
#include "Presentation/UserStories/12.Reminders/Controller/RemindersListViewController.hpp"
#include "Services/MetricsManager/MetricsLabels.hpp"
#include "Services/MetricsManager/MetricsManager.hpp"

namespace zova {

class RemindersCoordinatorDelegate {
public:
    virtual ~RemindersCoordinatorDelegate() = default;
    virtual void remindersCoordinatorDidClose() = 0;
};

// The flow that sets up the daily meditation reminder and the affirmation reminders: from the
// profile the list is pushed and every switch is saved at once; elsewhere it is presented full
// screen and saved when the person confirms. Asks for permission first, stores and schedules
// through the reminder service, reports analytics and tells the account listeners.
class RemindersCoordinator : public RemindersViewControllerDelegate,
                             public std::enable_shared_from_this<RemindersCoordinator> {
public:
    using From = MetricsToRemindersScreen;
    struct Dependencies {
        std::shared_ptr<NotificationsManager> notificationsManager;
        std::shared_ptr<MetricsManager> metrics;  // no analytics when absent
        // The account listeners' reminders-changed notice (posted on the main queue).
        std::function<void()> remindersChanged;
        // The permission flow's alert and settings page (the app's when empty).
        NotificationsInteraction::SettingsAlert settingsAlert;
        std::function<bool()> openSettings;
    };

    static std::shared_ptr<RemindersCoordinator> make(Dependencies dependencies,
                                                      std::shared_ptr<ui::UIViewController> viewController,
                                                      From from);
    RemindersCoordinator(Dependencies dependencies, std::shared_ptr<ui::UIViewController> viewController,
                         From from);

    void start();

    void updateReminders(const MeditationRemindersStatus& meditation,
                         const AffirmationRemindersStatus& affirmations) override;
    void closeReminders() override;
    void remindersDidDisappear() override;
    void updateMeditationReminders(const MeditationRemindersStatus& status,
                                   std::function<void(bool)> completion) override;
    void updateAffirmationReminders(const AffirmationRemindersStatus& status,
                                    std::function<void(bool)> completion) override;

    std::weak_ptr<RemindersCoordinatorDelegate> delegate;
    const std::shared_ptr<RemindersListViewController>& listController() const { return list_; }

private:
    void requestPermission(std::function<void(bool)> completion);
    void saveMeditationReminders(const MeditationRemindersStatus& status, std::function<void()> completion);
    void saveAffirmationReminders(const AffirmationRemindersStatus& status);
    // One kind of reminder: off at once (logging `disabledEvent`), or saved by `save` once the
    // notification permission is granted; `completion` hears whether the kind is on.
    void updateOneKind(bool isOn, NotificationsPurpose purpose, MetricsEvent disabledEvent,
                       std::function<void(RemindersCoordinator&)> save, std::function<void(bool)> completion);
    void finish();
    void dismiss();
    void notifyAccountListeners();
    void log(MetricsEvent event);

    Dependencies dependencies_;
    std::shared_ptr<ui::UIViewController> viewController_;
    From from_;
    std::shared_ptr<RemindersListViewController> list_;
    std::weak_ptr<ui::UIViewController> navigationController_;
};

}  // namespace zova
