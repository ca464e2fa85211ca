#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "Presentation/UserStories/12.Reminders/Controller/RemindersCoordinator.hpp"
#include "Presentation/UserStories/5.Profile/Presenter/IProfileRouter.hpp"
#include "ui/UINavigationController.hpp"

namespace zova {

// Opens what the profile tab leads to on the tab's navigation controller (held weakly): pushed
// screens, the sign-in module and the sharing screens presented over it, the reminders flow kept
// here until it ends. A screen whose maker is missing is not built yet and shows nothing.
class ProfileRouter : public IProfileRouter,
                      public RemindersCoordinatorDelegate,
                      public std::enable_shared_from_this<ProfileRouter> {
public:
    using Properties = std::map<std::string, std::string>;
    using Maker = std::function<std::shared_ptr<ui::UIViewController>()>;
    struct Dependencies {
        Maker makeCalendar;
        std::function<std::shared_ptr<ui::UIViewController>(std::weak_ptr<IAccountPresenterDelegate>)>
            makeAccount;
        // The sign-in module's navigation controller; `signedIn` runs after a successful sign-in.
        std::function<std::shared_ptr<ui::UIViewController>(std::function<void()> signedIn)> makeSignIn;
        std::function<std::shared_ptr<RemindersCoordinator>(std::shared_ptr<ui::UIViewController> from)>
            makeReminders;
        Maker makeShortcuts;
        Maker makeLanguage;
        Maker makeAbout;
        Maker makeGiftSharing;
        // The statistics share screen in its own navigation stack, presented as it is.
        Maker makeStatsSharing;
        std::function<void(const std::shared_ptr<ui::UIViewController>& from)> startSupportMail;
        // Analytics events sent straight to the analytics service.
        std::function<void(const std::string& event, const Properties& properties)> track;
    };

    static std::shared_ptr<ProfileRouter> make(Dependencies dependencies);
    explicit ProfileRouter(Dependencies dependencies) : dependencies_(std::move(dependencies)) {}

    std::weak_ptr<ui::UINavigationController> transitionHandler;
    const std::shared_ptr<RemindersCoordinator>& remindersCoordinator() const { return reminders_; }
    bool offersStatsSharing() const { return static_cast<bool>(dependencies_.makeStatsSharing); }

    void openCalendar() override;
    void openAccount(std::weak_ptr<IAccountPresenterDelegate> delegate) override;
    void presentSignIn(std::function<void()> signedIn) override;
    void openReminders(std::function<void()> ended) override;
    void releaseReminders() override { reminders_.reset(); }
    void openShortcuts() override { push(dependencies_.makeShortcuts); }
    void openLanguage() override { push(dependencies_.makeLanguage); }
    void openAbout() override { push(dependencies_.makeAbout); }
    void openGiftSharing() override;
    void openStatsSharing() override;
    void startSupportMail() override;

    void remindersCoordinatorDidClose() override;

private:
    void push(const Maker& maker);
    void presentInNavigation(const Maker& maker);
    void present(const Maker& maker);
    void track(const std::string& event, const Properties& properties = {});

    Dependencies dependencies_;
    std::shared_ptr<RemindersCoordinator> reminders_;
    std::function<void()> remindersEnded_;
};

}  // namespace zova
