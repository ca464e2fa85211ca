/*
 * Starts the reminders flow from the screen it is given and stores the coordinator, which would
 * otherwise lose this owner when the call returns.
 */
#include "Presentation/UserStories/15.MeditationOverview/Presenter/MeditationOverviewReminderRouter.hpp"

namespace zova {

std::shared_ptr<MeditationOverviewReminderRouter> MeditationOverviewReminderRouter::make(
    Dependencies dependencies) {
    return std::make_shared<MeditationOverviewReminderRouter>(std::move(dependencies));
}

void MeditationOverviewReminderRouter::openReminders(const std::shared_ptr<ui::UIViewController>& screen,
                                                     std::weak_ptr<RemindersCoordinatorDelegate> delegate) {
    // When the screen or the notifications manager is missing, the call ends here and a
    // coordinator kept earlier stays as it was.
    if (!screen || !dependencies_.appDependency.notificationsManager) return;
    RemindersCoordinator::Dependencies flow;
    flow.notificationsManager = dependencies_.appDependency.notificationsManager;
    flow.metrics = dependencies_.appDependency.metrics;
    flow.remindersChanged = dependencies_.remindersChanged;
    auto coordinator =
        RemindersCoordinator::make(std::move(flow), screen, RemindersCoordinator::From::conclusion);
    // Set before `start`, so the delegate is in place for anything the flow reports while
    // starting.
    coordinator->delegate = std::move(delegate);
    coordinator->start();
    // Replaces the router's reference to an earlier coordinator.
    remindersCoordinator_ = std::move(coordinator);
}

}  // namespace zova
