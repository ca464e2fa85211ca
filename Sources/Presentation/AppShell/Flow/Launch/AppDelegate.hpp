#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "Presentation/AppShell/Flow/Launch/AppCoordinator.hpp"
#include "Presentation/AppShell/Flow/Launch/LaunchAuth.hpp"
#include "ui/UIApplicationDelegate.hpp"

namespace zova {

// The application delegate: runs the launch in its fixed order, lets the app coordinator
// route only once a user exists (signing in anonymously when no sign-in link token arrives in
// time), re-checks the user on each activation and hands links to the coordinator.
class AppDelegate : public ui::UIApplicationDelegate, public std::enable_shared_from_this<AppDelegate> {
public:
    static constexpr double customTokenWait = 3.0;

    struct Dependencies {
        std::shared_ptr<LaunchAuth> auth;
        std::shared_ptr<UserSettings> userSettings;
        AppCoordinator::Dependencies coordinator;
        // The platform steps of every launch that come before the first window.
        std::function<void()> beforeLaunch;
        // Language sync into the app-group suite.
        std::function<void()> syncWidgetLanguage;
        std::function<void()> sendUnsentCrashReports;
        // A missing user on activation ("currentUser is nil when App become active").
        std::function<void()> recordMissingUser;
        // The Facebook SDK sees every link first; whether it took it (the coordinator then does not).
        std::function<bool(const foundation::URL&, const ui::UIApplicationOpenURLOptions&)> offerToFacebook;
        std::function<void()> willTerminate;
        std::function<void(const std::string&)> log;
    };

    static std::shared_ptr<AppDelegate> make(Dependencies dependencies);
    explicit AppDelegate(Dependencies dependencies);

    // Made on first use: the window with the splash as root, key and visible, and the coordinator.
    const std::shared_ptr<AppCoordinator>& appCoordinator();
    // The coordinator when it has been made (null before the launch).
    const std::shared_ptr<AppCoordinator>& currentAppCoordinator() const { return coordinator_; }
    const std::shared_ptr<SplashScreenController>& splashScreenController() const { return splash_; }
    bool isListening() const { return listenerHandle_.has_value(); }

    // Settled once the coordinator shows the tab bar or the onboarding window has faded in.
    bool isLaunchSettled() const override { return coordinator_ && coordinator_->hasSettledOnFirstScreen(); }
    bool hasFirstScreenContent() const override {
        return coordinator_ && coordinator_->hasFirstScreenContent();
    }

    bool didFinishLaunching(ui::UIApplication& application,
                            const ui::UIApplicationLaunchOptions& options) override;
    void didBecomeActive(ui::UIApplication& application) override;
    void didEnterBackground(ui::UIApplication& application) override;
    void willEnterForeground(ui::UIApplication& application) override;
    void willTerminate(ui::UIApplication& application) override;
    bool open(ui::UIApplication& application, const foundation::URL& url,
              const ui::UIApplicationOpenURLOptions& options) override;
    bool continueUserActivity(ui::UIApplication& application,
                              const foundation::UserActivity& activity) override;
    // The older open-URL entry answers true and routes nothing.
    bool handleOpen(ui::UIApplication&, const foundation::URL&) override { return true; }

private:
    Dependencies dependencies_;
    std::shared_ptr<SplashScreenController> splash_;
    std::shared_ptr<AppCoordinator> coordinator_;
    std::optional<LaunchAuth::Handle> listenerHandle_;

    void installListener(bool atStart);
    void handleAuthStateAtStart(const std::optional<std::string>& userID);
    void handleAuthStateOnBecomeActive();
    void checkCurrentUserOnBecomeActive();
    void signInWithCustomToken(const std::string& token);
    void log(const std::string& line) const;
};

}  // namespace zova
