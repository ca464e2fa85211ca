/*
 * Runs the application delegate from launch to a started coordinator, with a fake sign-in source
 * and manual time. A stored user lets the coordinator start almost at once; otherwise the splash
 * stays while a link token may arrive, and an anonymous sign-in follows if none does or if it
 * fails. The recorded "fetchAccount" call serves as the sign that the coordinator has started, so
 * its count also shows that it started just once.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "AppShellFixture.hpp"
#include "Presentation/AppShell/Flow/Launch/AppDelegate.hpp"

namespace {

using namespace appshelltest;
using namespace zova;

struct LaunchTest : ::testing::Test, ShellFixture {
    std::shared_ptr<FakeLaunchAuth> auth = std::make_shared<FakeLaunchAuth>();
    std::shared_ptr<AppDelegate> delegate;

    // Finishing the launch comes before becoming active. Flags, the stored user and the fake must
    // be set before this call, since the delegate gets its own pointer to the current fake.
    void launch() {
        AppDelegate::Dependencies dependencies;
        dependencies.auth = auth;
        dependencies.userSettings = settings;
        dependencies.coordinator = coordinatorDependencies();
        dependencies.beforeLaunch = [this] { calls.push_back("beforeLaunch"); };
        delegate = AppDelegate::make(std::move(dependencies));
        app->setDelegate(delegate);
        delegate->didFinishLaunching(*app, {});
        delegate->didBecomeActive(*app);
    }
    long count(std::string_view what) const { return std::ranges::count(calls, what); }
    bool showsSplash() const {
        // Reads the delegate and its window, so it may be used only after launch().
        return app->windowScene()->rootViewController(*delegate->window) ==
               delegate->splashScreenController();
    }
};

TEST_F(LaunchTest, WithoutAUserTheSplashStaysUntilTheAnonymousSignInAfterThreeSeconds) {
    setDoneOnboarding(true);
    launch();
    EXPECT_EQ(calls.front(), "beforeLaunch");
    EXPECT_EQ(calls.at(1), "startServices") << "the coordinator's launch services come right after";
    // This stops 100 ms short of the three seconds. The next second carries the clock to 3.9 s,
    // past the sign-in and the listener call that follows it.
    settle(2900ms);
    EXPECT_TRUE(showsSplash());
    EXPECT_EQ(auth->anonymousSignIns, 0) << "a sign-in link's token may still arrive";
    EXPECT_EQ(count("fetchAccount"), 0);

    settle(1s);
    EXPECT_EQ(auth->anonymousSignIns, 1);
    EXPECT_EQ(count("fetchAccount"), 1) << "the coordinator starts once, when the new user arrives";
    EXPECT_EQ(count("appLaunched"), 0) << "a launch that had to sign in sends no launch change";
    EXPECT_TRUE(settings->appWasLaunching.wrappedValue());
    EXPECT_FALSE(delegate->isListening());
    EXPECT_FALSE(showsSplash());
    EXPECT_TRUE(delegate->isLaunchSettled());

    // The extra time shows that no late timer or leftover listener starts the coordinator again.
    settle(10s);
    EXPECT_EQ(count("fetchAccount"), 1);
}

TEST_F(LaunchTest, AStoredUserStartsTheCoordinatorAtOnceAndTheListenerGoes) {
    setDoneOnboarding(true);
    auth->user = "stored";
    launch();
    // Far less than the three-second wait, so a start seen here must come from the stored user and
    // not from a sign-in.
    settle(100ms);
    EXPECT_EQ(count("fetchAccount"), 1);
    EXPECT_EQ(count("appLaunched"), 1);
    EXPECT_EQ(auth->anonymousSignIns, 0);
    EXPECT_EQ(auth->removed.size(), 1u);
    EXPECT_FALSE(delegate->appCoordinator()->userSignedAtStart);
}

// A launch timing ends at the first frame with the first tab's content, which comes before the
// launch counts as settled (its cover images have had their moment); without the content, at
// neither; and a coordinator that gives no content test falls back to the settled one.
TEST_F(LaunchTest, TheFirstScreenHasItsContentBeforeTheLaunchHasSettled) {
    struct Case {
        bool content, ready;
        bool hasContentTest;
        bool expectedContent;
    };
    // The last row has content but offers no test for it, so the answer falls back to ready, which
    // is false. In the second row the same content is reported through the test and the answer is
    // true.
    for (const auto& [content, ready, hasContentTest, expectedContent] :
         {Case{false, false, true, false}, Case{true, false, true, true}, Case{true, true, true, true},
          Case{true, false, false, false}}) {
        SCOPED_TRACE(testing::Message() << content << ready << hasContentTest);
        setDoneOnboarding(true);
        auth->user = "stored";
        AppDelegate::Dependencies dependencies;
        dependencies.auth = auth;
        dependencies.userSettings = settings;
        dependencies.coordinator = coordinatorDependencies();
        // The launch is written out here because these closures must be in place before the
        // dependencies are moved into the delegate.
        dependencies.coordinator.isFirstTabReady = [&ready] { return ready; };
        if (hasContentTest) dependencies.coordinator.hasFirstTabContent = [&content] { return content; };
        delegate = AppDelegate::make(std::move(dependencies));
        app->setDelegate(delegate);
        EXPECT_FALSE(delegate->hasFirstScreenContent()) << "before the launch";
        delegate->didFinishLaunching(*app, {});
        settle(100ms);
        EXPECT_EQ(delegate->hasFirstScreenContent(), expectedContent);
        EXPECT_EQ(delegate->isLaunchSettled(), ready);
    }
}

TEST_F(LaunchTest, ALinkTokenSignsInWithItAndAFailedOneFallsBackToAnonymous) {
    struct Case {
        bool succeeds;
        int anonymous;
    };
    for (const auto& [succeeds, anonymous] : {Case{true, 0}, Case{false, 1}}) {
        SCOPED_TRACE(succeeds);
        // A new fake per case resets the counters and removes the user signed in by the case
        // before, who would otherwise make the token unnecessary.
        auth = std::make_shared<FakeLaunchAuth>();
        auth->tokenToDeliver = "token";
        auth->customTokenSucceeds = succeeds;
        calls.clear();
        setDoneOnboarding(true);
        launch();
        settle(4s);
        EXPECT_EQ(auth->customTokenSignIns, std::vector<std::string>{"token"});
        // With a working token no anonymous sign-in happens. With a failing one the token is still
        // tried once, then one anonymous sign-in takes over.
        EXPECT_EQ(auth->anonymousSignIns, anonymous);
        EXPECT_EQ(count("fetchAccount"), 1);
    }
}

TEST_F(LaunchTest, ActivationRechecksTheUserOnlyOnceTheCoordinatorHasStarted) {
    launch();
    delegate->didBecomeActive(*app);
    settle(100ms);
    EXPECT_TRUE(delegate->isListening()) << "the launch's own listener only";
    EXPECT_EQ(auth->listeners.size(), 1u) << "no activation listener before the start";

    settle(4s);
    ASSERT_TRUE(delegate->appCoordinator()->isStarted());
    delegate->didBecomeActive(*app);
    // The fake keeps removed listeners in its list, so 2 means the launch's listener plus one
    // added by this activation.
    EXPECT_EQ(auth->listeners.size(), 2u);
    // The listener's first call is still queued and reads the user when it runs, so it reports
    // that there is none. That leads to a second anonymous sign-in after the launch's own.
    auth->user.reset();
    settle(100ms);
    EXPECT_FALSE(delegate->isListening());
    EXPECT_EQ(auth->anonymousSignIns, 2) << "a user lost meanwhile is replaced";
}

TEST_F(LaunchTest, TheOlderOpenURLEntryAnswersTrueForAnyLink) {
    launch();
    // No time has run since the launch, so the answer depends on neither a signed-in user nor a
    // started coordinator.
    EXPECT_TRUE(delegate->handleOpen(*app, *foundation::URL::make("https://example.com/anything")));
}

}  // namespace
