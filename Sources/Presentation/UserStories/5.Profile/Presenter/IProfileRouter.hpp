#pragma once

#include <functional>
#include <memory>

#include "Presentation/UserStories/26.Account/Presenter/IAccountPresenterDelegate.hpp"

namespace zova {

// Everything the profile tab leads to. Every route shows nothing when the tab's navigation
// controller is gone.
class IProfileRouter {
public:
    virtual ~IProfileRouter() = default;
    virtual void openCalendar() = 0;
    virtual void openAccount(std::weak_ptr<IAccountPresenterDelegate> delegate) = 0;
    // The sign-in module, full screen; `signedIn` runs once after a successful sign-in only.
    virtual void presentSignIn(std::function<void()> signedIn) = 0;
    // The reminders flow, pushed; `ended` runs when the flow reports that it is over.
    virtual void openReminders(std::function<void()> ended) = 0;
    virtual void releaseReminders() = 0;
    virtual void openShortcuts() = 0;
    virtual void openLanguage() = 0;
    virtual void openAbout() = 0;
    virtual void openGiftSharing() = 0;
    virtual void openStatsSharing() = 0;
    virtual void startSupportMail() = 0;
};

}  // namespace zova
