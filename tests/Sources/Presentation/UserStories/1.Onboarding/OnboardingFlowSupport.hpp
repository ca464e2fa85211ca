/*
 * Runs the onboarding in a test window so that tests can tap through it and read back what it did.
 * FlowRun owns the settings, manager and pager; start() builds the coordinator from dependencies()
 * and lets the first page settle. Tests then look views up in the current page, tap them and let
 * time pass with settle(). The replaced services answer at once and leave their traces in
 * FlowRun's counters and lists. Options that shape the dependencies must be set before start().
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Core/Settings/AppConfiguration.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Presentation/SharedElements/ScrollViewController/ScrollViewController.hpp"
#include "Presentation/SharedElements/Views/BottomButton/BottomButton.hpp"
#include "Presentation/UserStories/1.Onboarding/Controller/OnboardingCoordinator.hpp"
#include "Presentation/UserStories/1.Onboarding/Model/OnboardingManager.hpp"
#include "Services/NotificationsManager/NotificationsManager.hpp"
#include "ShellTestSupport.hpp"
#include "notifications/UNUserNotificationCenter.hpp"
#include "testsupport/FreshSettings.hpp"
#include "ui/TouchDriver.hpp"
#include "ui/UILabel.hpp"

namespace onboardingtest {

using namespace zova;

// The first view under `view` (itself included) that `match` accepts, depth first, front last.
template <class View>
std::shared_ptr<View> find(const std::shared_ptr<ui::UIView>& view, const std::function<bool(View&)>& match) {
    // A hidden or fully transparent view ends the search for its whole subtree, so a test cannot
    // find, and then tap, something that is not visible.
    if (!view || view->isHidden() || view->alpha() <= 0) return nullptr;
    // Going backwards tries the siblings drawn on top first. The view itself comes after its
    // children, so an inner match wins over the container around it.
    for (auto it = view->subviews().rbegin(); it != view->subviews().rend(); ++it)
        if (auto found = find<View>(*it, match)) return found;
    auto typed = std::dynamic_pointer_cast<View>(view);
    return typed && match(*typed) ? typed : nullptr;
}

// The text must match exactly; without a match the result is null, which tap() reports as a
// failure.
inline std::shared_ptr<ui::UILabel> label(const std::shared_ptr<ui::UIView>& root, const std::string& text) {
    return find<ui::UILabel>(root, [&](ui::UILabel& label) { return label.text() == text; });
}

// A first launch's onboarding in the app's window: the pager, the coordinator with the services
// replaced where they would reach outside, the reminder permission answered by `allow`.
struct FlowRun {
    // Members are initialised in the order they are declared, and later ones use earlier ones: the
    // manager needs `notifications` and `settings`, the touch driver needs the app's window. Keep
    // that order.
    shelltest::AppFixture app;
    std::shared_ptr<NotificationsManager> notifications =
        NotificationsManager::make({.userSettings = testsupport::freshSettings()});
    std::shared_ptr<UserSettings> settings = std::make_shared<UserSettings>();
    std::shared_ptr<OnboardingManager> manager =
        OnboardingManager::make({nullptr, notifications, settings, {}});
    std::shared_ptr<ScrollViewController> pager = ScrollViewController::make();
    std::shared_ptr<OnboardingCoordinator> coordinator;
    ui::TouchDriver touch{app.window};
    int finished = 0;
    int catalogueLoads = 0;
    int accountLanguageWrites = 0;
    int permissionAlerts = 0;
    std::vector<Language> languagesSet;
    std::vector<Language> preferred{Language::english};
    bool anonymous = true;
    std::optional<UserAccount> fetched;
    // Read once, while dependencies() builds the set, so a change after start() has no effect.
    // `anonymous`, `preferred` and `fetched` are read at each call and may change during a run.
    bool offersSignIn = false;
    int verificationPages = 0;
    std::optional<OnboardingPage> debugFirstPage;
    // Last changes to the dependencies before the coordinator is made (the real sign-in screens).
    std::function<void(OnboardingCoordinator::Dependencies&)> customize;

    explicit FlowRun(bool allow = true) {
        // Status, prompter and pending requests are shared by all runs in the process. Each run
        // therefore starts undecided, with its own answer to the prompt and with no requests left
        // from an earlier test.
        notifications::UNUserNotificationCenter::setAuthorizationStatus(
            notifications::UNAuthorizationStatus::notDetermined);
        notifications::UNUserNotificationCenter::setPrompter(
            [allow](notifications::UNAuthorizationOptions, std::function<void(bool)> answer) {
                answer(allow);
            });
        notifications::UNUserNotificationCenter::current()->removeAllPendingNotificationRequests();
    }
    // A test may have set a prompter that refers to its own locals, so none may stay behind after
    // the run.
    ~FlowRun() { notifications::UNUserNotificationCenter::setPrompter({}); }

    // Most of these functions capture `this`: the FlowRun must not be moved or copied once they
    // are handed out, and must outlive their use.
    OnboardingCoordinator::Dependencies dependencies() {
        OnboardingCoordinator::Dependencies dependencies;
        dependencies.appDependency.notificationsManager = notifications;
        dependencies.appDependency.onboardingManager = manager;
        dependencies.userSettings = settings;
        dependencies.isAnonymous = [this] { return anonymous; };
        dependencies.genderAgeAvailable = [] { return false; };
        dependencies.extendedQuestions = [] { return false; };
        dependencies.preferredLanguages = [this] { return preferred; };
        dependencies.currentLanguage = [] { return AppConfiguration::currentLanguage(); };
        dependencies.languagesForChoice = [] { return AppConfiguration::languagesForChoice(); };
        // The language is noted and also really changed in the app configuration before `done`
        // runs, so whatever follows sees the new one.
        dependencies.setLanguage = [this](Language language, std::function<void()> done) {
            languagesSet.push_back(language);
            AppConfiguration::setLanguage(language);
            done();
        };
        dependencies.updateAccountLanguage = [this](std::function<void()> done) {
            ++accountLanguageWrites;
            if (done) done();
        };
        dependencies.fetchAccount = [this](std::function<void(std::optional<UserAccount>)> done) {
            done(fetched);
        };
        // Sign-in succeeds within the call, without showing a screen. When it is not offered, the
        // field keeps its default.
        if (offersSignIn)
            dependencies.presentSignIn = [](const std::shared_ptr<ui::UIViewController>&,
                                            std::function<void()> signedIn) { signedIn(); };
        dependencies.makeEmailVerification = [this](std::function<void()>) {
            ++verificationPages;
            return std::make_shared<ui::UIViewController>();
        };
        dependencies.startCatalogueLoad = [this] { ++catalogueLoads; };
        dependencies.debugScenarioFirstPage = [this] { return debugFirstPage; };
        // The alert is not shown: the call is counted and answered with false, so the flow goes on
        // without a tap.
        dependencies.permission = {
            notifications,
            [this](const std::shared_ptr<ui::UIViewController>&, std::function<void(bool)> answer) {
                ++permissionAlerts;
                answer(false);
            },
            [] { return false; }};
        // Runs last so that a test can override anything set above.
        if (customize) customize(dependencies);
        return dependencies;
    }

    void start(std::optional<UserAccount> account = std::nullopt, double settling = 4) {
        app.show(pager);
        coordinator = OnboardingCoordinator::make(dependencies(), pager, std::move(account), false);
        // Set before start(), so a finish during the first steps is counted too.
        coordinator->onboardingDidFinish = [this] { ++finished; };
        coordinator->start();
        settle(settling);
    }
    // Time passes first and layout follows, so that the frames used by the next tap are up to
    // date.
    void settle(double seconds) {
        touch.wait(seconds);
        app.window->layoutIfNeeded();
    }
    // Takes the pager's last controller as the page on screen. The pager must hold one, so call
    // start() first.
    const std::shared_ptr<ui::UIView>& current() const { return pager->viewControllers().back()->view(); }
    // Taps the middle of the view, as a finger would.
    void tap(const std::shared_ptr<ui::UIView>& view) {
        // A failed ASSERT returns from this function only: the test is marked as failed but
        // carries on after the missed tap.
        ASSERT_TRUE(view);
        const auto frame = view->convert(view->bounds(), app.window.get());
        touch.tap({frame.origin.x + frame.size.width / 2, frame.origin.y + frame.size.height / 2});
    }
    void tapText(const std::string& text) { tap(label(current(), text)); }
    void tapButton() {
        tap(find<BottomButton>(current(), [](BottomButton&) { return true; }));
    }
    void savePNG(const std::string& name) {
        // ZOVA_HOME has to be set even when ZOVA_SCREEN_PNG_DIR names another folder, because it
        // is read first.
        auto folder = std::filesystem::path(std::getenv("ZOVA_HOME"));
        if (const char* wanted = std::getenv("ZOVA_SCREEN_PNG_DIR")) folder = wanted;
        const auto png = app.window->renderedImage(3).pngData();
        ASSERT_TRUE(png.has_value());
        std::ofstream(folder / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
    }
};

}  // namespace onboardingtest
