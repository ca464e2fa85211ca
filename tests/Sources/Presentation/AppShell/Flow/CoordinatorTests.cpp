/*
 * Drives AppCoordinator with manual time and checks the windows, the page and the recorded calls
 * that result. start() leads to the tab bar or to onboarding depending on the stored onboarding
 * flag; onboarding also waits for the tracking step and for the sign-in pop-up to close, and its
 * finish closure leads back to the tab bar. Tests take the fixture's dependencies, override what
 * they need and then build the coordinator. The last two tests make their own shell and join the
 * coordinator with a language updater. Queued work needs settle() before its outcome can be read.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "AppShellFixture.hpp"
#include "Core/Constants/StringLocalization.hpp"
#include "Presentation/AppShell/Flow/Launch/AppCoordinator.hpp"

namespace {

using namespace appshelltest;
using namespace zova;

struct CoordinatorTest : ::testing::Test, ShellFixture {
    // Base classes are constructed before members, so the shared application already exists when
    // this initialiser asks it for a window.
    std::shared_ptr<ui::UIWindow> window = mainWindow();
    std::shared_ptr<AppCoordinator> coordinator;
    std::vector<AppCoordinator::StringMap> superProperties;
    // Read through a closure at the time of the call, so a test can change it after make().
    AppCoordinator::StringMap abValues;

    // Builds a coordinator without starting it, which leaves a test free to set flags, register
    // waits or end the tracking step first. A second call replaces the previous coordinator.
    void make() {
        auto dependencies = coordinatorDependencies();
        dependencies.abTestValues = [this] { return abValues; };
        dependencies.registerSuperProperties = [this](const auto& properties) {
            superProperties.push_back(properties);
        };
        dependencies.makeOnboarding =
            [this](std::function<void()> finish) -> AppCoordinator::OnboardingHandOver {
            // Keeps the coordinator's own closure, so the test can end onboarding by calling it as
            // the onboarding screen would.
            finishOnboarding = std::move(finish);
            return {std::make_shared<ui::UIViewController>(), nullptr};
        };
        coordinator = AppCoordinator::make(std::move(dependencies), window, SplashScreenController::make());
    }
    long count(std::string_view what) const { return std::ranges::count(calls, what); }
    std::function<void()> finishOnboarding;
};

TEST_F(CoordinatorTest, DoneOnboardingRoutesToTheFiveTabBarAndMarksPersonalisation) {
    setDoneOnboarding(true);
    make();
    coordinator->start();
    // The repeated start is deliberate: it must not add a second child coordinator, although
    // recordAppLaunch is counted for both starts and so reaches 2.
    coordinator->start();
    settle();
    ASSERT_NE(coordinator->tabBarCoordinator(), nullptr);
    EXPECT_EQ(coordinator->childCoordinators().size(), 1u)
        << "a second start keeps the one tab-bar coordinator";
    const auto& tabBar = coordinator->tabBarCoordinator()->tabBarViewController();
    EXPECT_EQ(app->windowScene()->rootViewController(*window), tabBar);
    EXPECT_EQ(app->windowScene()->keyWindow(), window);
    EXPECT_EQ(tabBar->viewControllers().size(), 5u);
    EXPECT_EQ(coordinator->topWindow(), nullptr) << "no onboarding window";
    EXPECT_TRUE(settings->personalizationCompleted.wrappedValue());
    EXPECT_EQ(count("recordAppLaunch"), 2);
    EXPECT_GE(count("warmUpFirstUse"), 1) << "the main screen shown";
    EXPECT_EQ(count("configureABTests"), 0) << "the A/B tests wait for the loaded data";
}

// Every activation starts the outside services first; the first one runs its own step, later
// ones update the account and the push identity only once personalisation is done.
TEST_F(CoordinatorTest, ActivationsStartTheServicesAndOnlyLaterOnesOfAPersonalisedAppUpdate) {
    auto dependencies = coordinatorDependencies();
    dependencies.activationServices = [this] { calls.emplace_back("services"); };
    dependencies.firstActivationStep = [this](std::function<void()> done) {
        calls.emplace_back("first");
        done();
    };
    dependencies.laterActivationStep = [this] { calls.emplace_back("later"); };
    coordinator = AppCoordinator::make(std::move(dependencies), window, SplashScreenController::make());
    // Remembered and put back at the end, since the test switches this setting both ways.
    const bool personalised = settings->personalizationCompleted.wrappedValue();
    settings->personalizationCompleted.setWrappedValue(false);
    // Drops whatever was recorded while the coordinator was being built, so the comparison below
    // covers the activations alone.
    calls.clear();
    coordinator->didBecomeActive();
    coordinator->didBecomeActive();
    // The first activation gives "services" and "first". The second gives "services" alone,
    // because the later step is held back while the flag is false.
    EXPECT_EQ(calls, (std::vector<std::string>{"services", "first", "services"})) << "not personalised yet";
    settings->personalizationCompleted.setWrappedValue(true);
    calls.clear();
    // This is the third activation of the same coordinator, so the first step stays out and the
    // flag, now true, lets the later step through.
    coordinator->didBecomeActive();
    EXPECT_EQ(calls, (std::vector<std::string>{"services", "later"}));
    settings->personalizationCompleted.setWrappedValue(personalised);
}

TEST_F(CoordinatorTest, OnboardingOpensOnlyAfterTheTrackingStepAndReturnsToTheTabBar) {
    make();
    coordinator->start();
    settle(10s);
    // The page is decided at start, while the window that shows it still waits. Ten seconds show
    // that this is a real wait and not just a pending animation.
    EXPECT_EQ(coordinator->page(), AppCoordinator::Page::onboarding);
    EXPECT_EQ(coordinator->topWindow(), nullptr) << "the tracking step has not ended";

    coordinator->didBecomeActive();  // the first activation's step ends at once here
    settle();
    ASSERT_NE(coordinator->topWindow(), nullptr);
    EXPECT_EQ(app->windowScene()->keyWindow(), coordinator->topWindow());
    EXPECT_EQ(coordinator->window(), nullptr) << "the main window goes once the fade has ended";
    // The fade must have run to its end, not merely begun, so the alpha is compared with exactly
    // 1.
    EXPECT_DOUBLE_EQ(coordinator->topWindow()->alpha(), 1);
    EXPECT_EQ(count("warmUpFirstUse"), 0) << "no main screen has shown";

    // Filled when the coordinator asks for the onboarding screen. Calling an empty std::function
    // would throw, hence the fatal check.
    ASSERT_TRUE(finishOnboarding);
    finishOnboarding();
    settle();
    EXPECT_EQ(coordinator->page(), AppCoordinator::Page::main);
    EXPECT_EQ(count("warmUpFirstUse"), 1) << "the main screen shown after onboarding";
    EXPECT_EQ(coordinator->topWindow(), nullptr);
    ASSERT_NE(coordinator->window(), nullptr);
    EXPECT_DOUBLE_EQ(coordinator->window()->alpha(), 1);
    EXPECT_NE(coordinator->tabBarCoordinator(), nullptr);
    EXPECT_TRUE(settings->doneOnboarding());
}

TEST_F(CoordinatorTest, ATrackingStepThatNeverEndsHoldsOnboardingForTwoMinutesAtMost) {
    make();
    coordinator->start();
    // The two waits bracket the limit: at 119 s onboarding is still held, and at 119 + 2 = 121 s
    // it has opened, although no activation ever ended the tracking step.
    settle(119s);
    EXPECT_EQ(coordinator->topWindow(), nullptr);
    settle(2s);
    EXPECT_NE(coordinator->topWindow(), nullptr);
}

TEST_F(CoordinatorTest, TheSignedInByLinkPopUpHoldsOnboardingUntilItCloses) {
    make();
    coordinator->showingSignedInByToken.send(true);
    // Ends the tracking step by hand, so the pop-up is the one thing left holding onboarding back.
    coordinator->completeTrackingStep();
    coordinator->start();
    settle();
    EXPECT_EQ(coordinator->topWindow(), nullptr);
    coordinator->showingSignedInByToken.send(false);
    settle();
    EXPECT_NE(coordinator->topWindow(), nullptr);
}

TEST_F(CoordinatorTest, LoadedDataConfiguresTheABTestsAndRegistersTheirPropertiesOnce) {
    struct Case {
        AppCoordinator::StringMap values;
        std::vector<AppCoordinator::StringMap> registered;
    };
    // Names gain the prefix "ab_" on registration: "paywall" with value "b" becomes "ab_paywall"
    // with "b". The empty map registers nothing at all, not even an empty set, yet the tests are
    // still configured and the reminders rescheduled once.
    const std::vector<Case> cases{
        {{{"paywall", "b"}, {"recovery_tab", "true"}}, {{{"ab_paywall", "b"}, {"ab_recovery_tab", "true"}}}},
        {{}, {}},
    };
    for (const auto& [values, registered] : cases) {
        // Each case needs a new coordinator, because one that has already handled loaded data
        // ignores the next call. The lists are cleared afterwards to drop anything recorded during
        // construction.
        make();
        calls.clear();
        superProperties.clear();
        abValues = values;
        coordinator->handleAppDataLoaded();
        coordinator->handleAppDataLoaded();
        EXPECT_EQ(superProperties, registered);
        EXPECT_EQ(count("configureABTests"), 1);
        EXPECT_EQ(count("rescheduleReminders"), 1);
    }
}

TEST_F(CoordinatorTest, WaitsRunAtOnceWhenTheirFlagAlreadyHolds) {
    make();
    int started = 0;
    int withChild = 0;
    coordinator->whenStarted([&] { ++started; });
    coordinator->whenChildCoordinatorExists([&] { ++withChild; });
    // Neither condition holds yet, so both closures are kept for later instead of being run or
    // lost.
    EXPECT_EQ(started, 0);
    setDoneOnboarding(true);
    coordinator->start();
    settle();
    coordinator->whenStarted([&] { ++started; });
    coordinator->whenChildCoordinatorExists([&] { ++withChild; });
    // One run comes from the closure registered before the start and one from the closure just
    // added. No settle() follows the second registration, so that one must have run inside the
    // call.
    EXPECT_EQ(started, 2);
    EXPECT_EQ(withChild, 2);
}

}  // namespace

// The coordinator reloads the content after a language change, unless another reloader was
// set first; a change then completes once the reload has.
TEST(CoordinatorLanguageTest, TheCoordinatorBecomesTheLanguageUpdatersReloaderOnlyWhenItHasNone) {
    ShellFixture shell;
    LanguageUpdater::Dependencies languageDependencies;
    languageDependencies.storeLanguage = [](Language) {};
    auto updater = LanguageUpdater::make(std::move(languageDependencies));
    int reloads = 0;
    auto dependencies = shell.coordinatorDependencies();
    dependencies.languageUpdater = updater;
    dependencies.reloadContent = [&](std::function<void()> done) {
        ++reloads;
        done();
    };
    // The dependencies are copied, not moved, so both coordinators get the same updater and the
    // same reload closure.
    auto first = AppCoordinator::make(dependencies, shell.mainWindow(), SplashScreenController::make());
    auto second = AppCoordinator::make(dependencies, shell.mainWindow(), SplashScreenController::make());
    // The updater holds its reloader weakly, so first has to stay in scope for the language change
    // below to reach it. The second coordinator finds the place taken and leaves it alone.
    EXPECT_EQ(updater->helperDelegate.lock(), first);
    bool completed = false;
    updater->setLanguage(Language::italian, false, [&] { completed = true; });
    shell.settle();
    // One reload shows that a single coordinator answered the change, and completed turns true
    // only because the reload closure calls done.
    EXPECT_EQ(reloads, 1);
    EXPECT_TRUE(completed);
    // The lookup is set through a free function and is not part of the shell, so it is cleared
    // here before other tests run.
    setTextLookup(nullptr);
}

// The onboarding chain's account: the server's first, the default source's without one, and the
// account's language brought together with the app's.
TEST(OnboardingChainTest, TheAccountsLanguageMeetsTheAppsBeforeOnboardingOpens) {
    using Account = AppCoordinator::OnboardingAccount;
    // One row gives the answers of both account sources, the sign-in flag and the exact steps
    // expected in order.
    struct Case {
        std::optional<Account> server;
        std::optional<Account> fallback;
        bool signedInByLink;
        bool hadLanguage;
        std::vector<std::string> steps;
    };
    // The app's language is English in every row. "en" matches, so only the reload follows. "de"
    // is stored, sent and handed to the updater, whose own reload makes the second one. "xx" is
    // not recognised, so "en" is stored and sent instead. An account without a language is sent
    // without a store step.
    const std::vector<Case> cases = {
        {Account{"en"}, std::nullopt, false, true, {"server", "reload"}},
        {Account{"de"},
         std::nullopt,
         false,
         true,
         {"server", "store de", "send", "updater de", "reload", "reload"}},
        {Account{"xx"},
         std::nullopt,
         false,
         true,
         {"server", "store en", "send", "updater en", "reload", "reload"}},
        {Account{std::nullopt}, std::nullopt, false, false, {"server", "send", "reload"}},
        {std::nullopt, Account{"en"}, false, true, {"server", "default", "reload"}},
        {std::nullopt,
         std::nullopt,
         true,
         false,
         {"server", "record fetchAccountForOnboarding: Failed to fetch user from server", "default", "send",
          "reload"}},
    };
    for (const auto& c : cases) {
        ShellFixture shell;
        std::vector<std::string> steps;
        // Only the last row sets this. With it, a server that returns no account is recorded as a
        // failure before the default source is tried; the row before it falls back without a
        // record.
        shell.settings->signedInByCustomTokenRecently.setWrappedValue(c.signedInByLink);
        LanguageUpdater::Dependencies languageDependencies;
        languageDependencies.storeLanguage = [&](Language l) {
            steps.push_back("updater " + std::string(rawValue(l)));
        };
        auto updater = LanguageUpdater::make(std::move(languageDependencies));
        auto dependencies = shell.coordinatorDependencies();
        dependencies.languageUpdater = updater;
        dependencies.fetchAccountFrom = [&](bool fromServer,
                                            std::function<void(std::optional<Account>)> done) {
            steps.push_back(fromServer ? "server" : "default");
            // Both sources answer at once, so the steps follow the chain's own order and not that
            // of any delay.
            done(fromServer ? c.server : c.fallback);
        };
        dependencies.recordNonFatal = [&](const std::string& name, const std::string& reason) {
            steps.push_back("record " + name + ": " + reason);
        };
        dependencies.sendLanguageChange = [&](std::function<void()> stored) {
            steps.push_back("send");
            // Guarded because calling an empty std::function throws. A given callback runs
            // straight away, so the updater's step follows "send" directly.
            if (stored) stored();
        };
        dependencies.storeLanguage = [&](Language l) {
            steps.push_back("store " + std::string(rawValue(l)));
        };
        // Stays English even after a store, so the comparison in each row starts from the same
        // language.
        dependencies.currentLanguage = [] { return Language::english; };
        dependencies.reloadContent = [&](std::function<void()> done) {
            steps.push_back("reload");
            done();
        };
        auto coordinator =
            AppCoordinator::make(dependencies, shell.mainWindow(), SplashScreenController::make());
        coordinator->startOnboarding();  // a changed language reloads once more, by the updater
        shell.settle();
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(coordinator->onboardingAccountHadLanguage(), c.hadLanguage);
        setTextLookup(nullptr);
    }
}
