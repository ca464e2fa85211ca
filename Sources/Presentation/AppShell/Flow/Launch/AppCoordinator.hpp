#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Core/Settings/UserSettings.hpp"
#include "Presentation/AppShell/Base/Splash/SplashScreenController.hpp"
#include "Presentation/AppShell/Flow/Launch/Coordinator.hpp"
#include "Presentation/AppShell/Flow/TabBar/TabBarCoordinator.hpp"
#include "Services/LanguageUpdater/LanguageUpdater.hpp"
#include "foundation/URL.hpp"
#include "foundation/UserActivity.hpp"
#include "reactive/CancellableSet.hpp"
#include "ui/UIWindow.hpp"

namespace zova {

// The root flow: once the user is known it routes to the tab bar (onboarding done) or opens
// the onboarding window; it runs the activation steps and, once, the step after the user's
// data has loaded (A/B tests, their analytics properties, reminders).
class AppCoordinator final : public Coordinator,
                             public TabBarCoordinatorDelegate,
                             public LanguageHelperDelegate {
public:
    enum class Page { onboarding, main };
    using StringMap = std::map<std::string, std::string>;
    // The wait for the tracking step before onboarding opens is bounded: a step that never
    // ends must not keep the user on the splash for ever.
    static constexpr std::chrono::seconds trackingStepTimeout{120};
    static constexpr double onboardingFade = 0.5;
    static constexpr double onboardingFinishDelay = 0.1;

    // What the links the app is opened with lead to.
    struct LinkDependencies {
        // The app's own scheme: the attribution service's open-URL handler.
        std::function<void(const foundation::URL&)> openAttributionURL;
        // The Google sign-in redirect: whether the sign-in took it.
        std::function<bool(const foundation::URL&)> handleGoogleSignIn;
        // A web page the app did not act on: the attribution service's user activity.
        std::function<void(const foundation::URL&)> continueAttributionActivity;
        // Applies an e-mail verification code; calls back with the error text on failure.
        std::function<void(const std::string& code, std::function<void(std::optional<std::string>)>)>
            applyEmailVerificationCode;
        std::function<void()> showWindowLoader;
        std::function<void()> hideWindowLoader;
        // The error style of the progress overlay.
        std::function<void(const std::string&)> showError;
        // The "e-mail verified" pop-up; the closure runs when it closes.
        std::function<void(std::function<void()>)> showEmailVerifiedPopup;
        std::function<void()> notifyEmailVerified;
        std::function<void()> notifyPasswordChanged;
        // A texted sign-in code handed in by its link ("zovahome://phone-code?code=123456"): goes
        // to the code screen that waits for one; false when none does.
        std::function<bool(const std::string& code)> enterPhoneCode;
        std::function<void(const std::string&)> log;
    };

    // The account as the onboarding chain reads it: its language ("lang"), when it has one.
    struct OnboardingAccount {
        std::optional<std::string> language;
    };
    struct OnboardingHandOver {
        std::shared_ptr<ui::UIViewController> root;
        std::shared_ptr<Coordinator> coordinator;
    };
    struct Dependencies {
        std::shared_ptr<UserSettings> userSettings;
        // Launch-time services: analytics, link tracking, tracking set-up, feature flags, tips.
        std::function<void()> startServices;
        // Fetches the account; calls back in every case (with or without one).
        std::function<void(std::function<void()>)> fetchAccount;
        // The account change sent at every start unless the launch had to sign in anonymously.
        std::function<void()> sendAppLaunched;
        std::function<void()> configureABTests;
        std::function<StringMap()> abTestValues;
        std::function<void(const StringMap&)> registerSuperProperties;
        std::function<void()> rescheduleReminders;
        // Records a launch in analytics (the install on the first one).
        std::function<void()> recordAppLaunch;
        // Each time the main screen shows: starts preparing, on idle steps once it has drawn,
        // what the first screen opened from it would otherwise pay for the first time (fonts,
        // symbols). Starts once however often it is called.
        std::function<void()> warmUpFirstUse;
        std::function<void()> logOnboardingCompleted;
        // Every activation, before its own step: the attribution start, the Facebook activation
        // when both consents are there, and the language updater made.
        std::function<void()> activationServices;
        // The first activation's step (notification settings, then the tracking question);
        // calls back when it has ended.
        std::function<void(std::function<void()>)> firstActivationStep;
        // Every later activation (account and push-service updates).
        std::function<void()> laterActivationStep;
        TabBarCoordinator::Dependencies tabBar;
        // The app's one tab-bar controller, asked for when the main screen first shows.
        std::function<std::shared_ptr<ZovaTabBarController>()> tabBarController;
        // The onboarding flow: the onboarding window's root and the flow's coordinator (kept as a
        // child and started once the window shows), which calls `finish` when the flow has ended.
        std::function<OnboardingHandOver(std::function<void()> finish)> makeOnboarding;
        // Whether the first tab shows what it is for (its catalogue arrived, or will not); none:
        // as soon as the tab bar is there.
        std::function<bool()> isFirstTabReady;
        // Whether the first tab has its content to draw, before anything that follows it (cover
        // images) has had time to arrive; none: as `isFirstTabReady`.
        std::function<bool()> hasFirstTabContent;
        // Offers the new cards not offered yet over the given screen; false when there are
        // none (or the catalogue is not there), so a later chance may still offer them.
        std::function<bool(const std::shared_ptr<ui::UIViewController>&)> presentNewContent;
        LinkDependencies links;
        // The run-time language changes: the coordinator becomes their content reloader unless
        // one is set already.
        std::shared_ptr<LanguageUpdater> languageUpdater;
        // The onboarding chain's account: from the server (true) or the default source; calls
        // back in every case, with nothing when there is no account or the fetch failed.
        std::function<void(bool fromServer, std::function<void(std::optional<OnboardingAccount>)>)>
            fetchAccountFrom;
        // A non-fatal error for the crash-report service.
        std::function<void(const std::string& name, const std::string& reason)> recordNonFatal;
        // The account change `language` (the app's current language); calls back when stored.
        std::function<void(std::function<void()>)> sendLanguageChange;
        // Makes a language the app's and the over-the-air strings' locale (not as default).
        std::function<void(Language)> storeLanguage;
        std::function<Language()> currentLanguage;
        // Reloads the catalogue (in the current language); calls back when it has ended.
        std::function<void(std::function<void()>)> reloadContent;
    };

    static std::shared_ptr<AppCoordinator> make(Dependencies dependencies,
                                                std::shared_ptr<ui::UIWindow> window,
                                                std::shared_ptr<SplashScreenController> splash);
    AppCoordinator(Dependencies dependencies, std::shared_ptr<ui::UIWindow> window,
                   std::shared_ptr<SplashScreenController> splash);

    // Called once right after construction.
    void start(bool launchedWithOptions);
    void start() override;

    Page page() const { return page_; }
    const std::shared_ptr<ui::UIWindow>& window() const { return window_; }
    const std::shared_ptr<ui::UIWindow>& topWindow() const { return topWindow_; }
    const std::shared_ptr<TabBarCoordinator>& tabBarCoordinator() const { return tabBarCoordinator_; }
    bool isStarted() const { return isStarted_.value(); }
    // The tab bar is on screen, or the onboarding window has faded in over a dropped main window.
    bool hasSettledOnFirstScreen() const {
        if (page_ != Page::main) return topWindow_ != nullptr && window_ == nullptr;
        return tabBarCoordinator_ != nullptr &&
               (!dependencies_.isFirstTabReady || dependencies_.isFirstTabReady());
    }
    // As `hasSettledOnFirstScreen`, but the first tab counts once its content is there.
    bool hasFirstScreenContent() const {
        if (page_ != Page::main || !dependencies_.hasFirstTabContent) return hasSettledOnFirstScreen();
        return tabBarCoordinator_ != nullptr && dependencies_.hasFirstTabContent();
    }
    bool userSignedAtStart = false;
    reactive::CurrentValueSubject<bool, reactive::Never> showingSignedInByToken{false};

    void showMain(bool logLaunch, bool selectingTab);
    void showMainScreen(bool selecting);
    void startOnboarding();
    // Whether the account onboarding started with already had a language.
    bool onboardingAccountHadLanguage() const { return accountHadLanguage_; }
    void finishOnboarding();
    void didBecomeActive();
    void handleAppDataLoaded();
    // After a language change: the catalogue again.
    void reloadContent(std::function<void()> completion) override;
    void completeTrackingStep() { idfaStepCompleted_.send(true); }

    // A link the app is opened with, by its scheme: whether it was handled.
    bool handle(const foundation::URL& url);
    // A web page of the app's link hosts: an e-mail verification, a finished password change,
    // or else the attribution service's. Always true.
    bool continueUserActivity(const foundation::UserActivity& activity);
    // With the error text of a failed verification, or none after a successful one.
    void handleEmailVerificationResult(const std::optional<std::string>& errorText);

    void whenStarted(std::function<void()> work);
    void whenTrackingStepCompleted(std::function<void()> work);
    void whenChildCoordinatorExists(std::function<void()> work);

    bool presentNewContentTriedToBeShown() const override { return presentNewContentTriedToBeShown_; }
    void presentPendingContentIfNeeded() override;

private:
    Dependencies dependencies_;
    Page page_ = Page::main;
    bool accountHadLanguage_ = false;
    std::shared_ptr<ui::UIWindow> window_;
    std::shared_ptr<ui::UIWindow> topWindow_;
    std::shared_ptr<SplashScreenController> splash_;
    std::shared_ptr<TabBarCoordinator> tabBarCoordinator_;
    std::weak_ptr<Coordinator> onboardingCoordinator_;
    reactive::CurrentValueSubject<bool, reactive::Never> isStarted_{false};
    reactive::CurrentValueSubject<bool, reactive::Never> idfaStepCompleted_{false};
    bool isFirstBecomeActive_ = true;
    bool isAppDataLoaded_ = false;
    bool presentNewContentTriedToBeShown_ = false;
    reactive::CancellableSet cancelables_;

    std::weak_ptr<AppCoordinator> weakSelf();
    void routeAfterAccountFetch();
    void waitThenShowOnboarding();
    void fetchAccountForOnboarding(std::function<void(std::optional<OnboardingAccount>)> completion);
    // Brings the account's language and the app's together; calls back with whether the account
    // had one.
    void applyAccountLanguage(const std::optional<OnboardingAccount>& account,
                              std::function<void(bool)> completion);
    void showOnboarding();
    void registerABTestProperties();
    std::shared_ptr<ui::UIWindow> makeWindow() const;
};

}  // namespace zova
