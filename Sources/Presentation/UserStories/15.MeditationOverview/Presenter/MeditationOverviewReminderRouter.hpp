#pragma once

#include <functional>
#include <memory>

#include "Core/Locator/AppDependency.hpp"
#include "Presentation/UserStories/12.Reminders/Controller/RemindersCoordinator.hpp"

namespace ui {
class UIViewController;
}

namespace zova {

// The reminder offer after a session opens the reminders flow through this router: the list
// presented full screen over the offer and saved when the person confirms. The router keeps the
// running flow alive until its delegate, told that the flow closed, drops it.
class MeditationOverviewReminderRouter {
public:
    struct Dependencies {
        AppDependency appDependency;
        // The account listeners' reminders-changed notice.
        std::function<void()> remindersChanged;
    };

    static std::shared_ptr<MeditationOverviewReminderRouter> make(Dependencies dependencies);
    explicit MeditationOverviewReminderRouter(Dependencies dependencies)
        : dependencies_(std::move(dependencies)) {}

    // The screen the flow is presented from (held weakly).
    void setTransitionHandler(const std::shared_ptr<ui::UIViewController>& screen) {
        transitionHandler_ = screen;
    }
    std::shared_ptr<ui::UIViewController> transitionHandler() const { return transitionHandler_.lock(); }

    // Starts the flow from `screen` with `delegate`, keeping it; nothing opens without a screen.
    void openReminders(const std::shared_ptr<ui::UIViewController>& screen,
                       std::weak_ptr<RemindersCoordinatorDelegate> delegate);

    const std::shared_ptr<RemindersCoordinator>& remindersCoordinator() const {
        return remindersCoordinator_;
    }
    // The delegate's part once the flow has closed (and before opening it again).
    void dropRemindersCoordinator() { remindersCoordinator_.reset(); }

private:
    Dependencies dependencies_;
    std::weak_ptr<ui::UIViewController> transitionHandler_;
    std::shared_ptr<RemindersCoordinator> remindersCoordinator_;
};

}  // namespace zova
