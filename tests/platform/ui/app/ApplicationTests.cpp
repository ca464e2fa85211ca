/*
 * Checks the application's launch, state changes and link opening by comparing a journal of
 * delegate callbacks and notifications with the exact sequence expected. The fixture's opener
 * records the links that leave the application, and the delegate records those that come back to
 * it, so a test can tell which way a link went. Opening answers through a completion on a later
 * turn, so tests run the manual time until idle before they read the result. Most tests clear or
 * avoid the launch entries, to compare only what follows.
 */
#include <gtest/gtest.h>

#include <optional>

#include "AppTestSupport.hpp"
#include "foundation/FatalError.hpp"
#include "testsupport/ManualTime.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UIWindowScene.hpp"

namespace {

using namespace ui;
using ui::testing::Journal;
using ui::testing::NotificationRecorder;
using ui::testing::RecordingDelegate;

// Dereferences without a check, so the text must be one that URL::make accepts.
foundation::URL url(const char* text) { return *foundation::URL::make(text); }

struct ApplicationFixture : ::testing::Test {
    // Declared first, so it is in place before the application is made and is destroyed after it.
    testsupport::ManualTime time;
    // Must stay above the delegate and the recorder, which both refer to it: members are destroyed
    // in reverse order.
    Journal journal;
    std::vector<std::string> opened;
    std::shared_ptr<UIApplication> app =
        std::make_shared<UIApplication>(UIScreen::make(), [this](const foundation::URL& link) {
            opened.push_back(link.absoluteString());
            return true;
        });
    std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>(journal);
    NotificationRecorder notifications{journal};

    void SetUp() override {
        app->setDelegate(delegate);
        // Links with this scheme go to the delegate instead of the opener.
        app->setOwnURLSchemes({"zova"});
    }
    // Launches and drops the launch entries, so the journal starts empty for the steps under test.
    void launched() {
        app->launch();
        journal.clear();
    }
};

TEST_F(ApplicationFixture, LaunchCallsTheDelegateThenPostsInThePlatformsOrder) {
    UIApplicationLaunchOptions options;
    options.url = url("zova://open/item");
    EXPECT_TRUE(app->launch(options));
    // The link is offered after the launch callbacks and their notification but before activation,
    // which is why its entry still says inactive.
    EXPECT_EQ(journal, (Journal{"willFinishLaunching (inactive)", "didFinishLaunching (inactive)",
                                "N:DidFinishLaunchingNotification", "open zova://open/item (inactive)",
                                "didBecomeActive (active)", "N:DidBecomeActiveNotification"}));
    EXPECT_EQ(app->windowScene()->activationState(), UISceneActivationState::foregroundActive);
}

TEST_F(ApplicationFixture, ARefusedLaunchNeverOffersItsLink) {
    delegate->acceptLaunch = false;
    UIApplicationLaunchOptions options;
    options.url = url("zova://open/item");
    EXPECT_FALSE(app->launch(options));
    EXPECT_TRUE(delegate->openedLinks.empty());
    // Refusing changes launch()'s result and withholds the link, yet the application still becomes
    // active.
    EXPECT_EQ(app->applicationState(), UIApplicationState::active);
}

TEST_F(ApplicationFixture, LaunchingTwiceIsAProgrammingError) {
    app->launch();
    // With the capture in scope the fatal error arrives as an exception that the test can expect.
    // The first launch stays outside it, as that one must succeed.
    foundation::ScopedFatalErrorCapture capture;
    EXPECT_THROW(app->launch(), foundation::FatalErrorRaised);
}

// Each step from an active, launched app: what the delegate and the observers hear, with the
// state at each callback.
TEST_F(ApplicationFixture, TransitionsBringInTheMissingStepsAndRepeatNothing) {
    struct Case {
        const char* name;
        std::function<void(UIApplication&)> steps;
        Journal expected;
        UIApplicationState after;
    };
    const std::vector<Case> cases{
        {"resign",
         [](UIApplication& a) {
             a.resignActive();
             a.resignActive();
         },
         {"willResignActive (active)", "N:WillResignActiveNotification"},
         UIApplicationState::inactive},
        {"background from active",
         [](UIApplication& a) {
             // Going to the background from active first resigns: willResignActive is heard while
             // still active, didEnterBackground once the state is already background. The second
             // call adds no entry.
             a.enterBackground();
             a.enterBackground();
         },
         {"willResignActive (active)", "N:WillResignActiveNotification", "didEnterBackground (background)",
          "N:DidEnterBackgroundNotification"},
         UIApplicationState::background},
        {"active again from the background",
         [](UIApplication& a) {
             a.enterBackground();
             // willEnterForeground still sees the background state; by didBecomeActive it is
             // active.
             a.becomeActive();
         },
         {"willResignActive (active)", "N:WillResignActiveNotification", "didEnterBackground (background)",
          "N:DidEnterBackgroundNotification", "willEnterForeground (background)",
          "N:WillEnterForegroundNotification", "didBecomeActive (active)", "N:DidBecomeActiveNotification"},
         UIApplicationState::active},
        {"terminate",
         [](UIApplication& a) {
             // Terminating from active passes through resigning and the background first. The two
             // calls after it must leave no entry and keep the state at background.
             a.terminate();
             a.becomeActive();
             a.receiveMemoryWarning();
         },
         {"willResignActive (active)", "N:WillResignActiveNotification", "didEnterBackground (background)",
          "N:DidEnterBackgroundNotification", "willTerminate (background)", "N:WillTerminateNotification"},
         UIApplicationState::background},
        {"memory warning",
         [](UIApplication& a) { a.receiveMemoryWarning(); },
         {"didReceiveMemoryWarning (active)", "N:DidReceiveMemoryWarningNotification"},
         UIApplicationState::active},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new application for each case, since one can be launched only once and a terminated
        // one no longer reacts. The fixture's delegate and recorder serve them all.
        auto fresh =
            std::make_shared<UIApplication>(UIScreen::make(), [](const foundation::URL&) { return true; });
        fresh->setDelegate(delegate);
        fresh->launch();
        // Drops this launch's entries along with those left by the case before.
        journal.clear();
        c.steps(*fresh);
        EXPECT_EQ(journal, c.expected);
        EXPECT_EQ(fresh->applicationState(), c.after);
    }
}

TEST_F(ApplicationFixture, OwnLinksComeBackToTheDelegateOnALaterTurn) {
    launched();
    // Empty until the completion runs, which tells "not answered yet" from an answer of false.
    std::optional<bool> result;
    app->open(url("zova://player/42"), {}, [&](bool ok) { result = ok; });
    EXPECT_TRUE(delegate->openedLinks.empty()) << "the link is handed back later, never inside open()";
    time.runUntilIdle();
    EXPECT_EQ(delegate->openedLinks, std::vector<std::string>{"zova://player/42"});
    EXPECT_EQ(result, true);
    EXPECT_TRUE(opened.empty());

    // The result still holds true from the first link, so reading false below proves that the
    // second completion ran and passed on the delegate's refusal.
    delegate->acceptLinks = false;
    app->open(url("zova://elsewhere"), {}, [&](bool ok) { result = ok; });
    time.runUntilIdle();
    EXPECT_EQ(result, false);
}

TEST_F(ApplicationFixture, WebLinksGoToTheDesktopAndOthersFail) {
    launched();
    struct Case {
        const char* link;
        bool handedOn;
        bool universalLinksOnly;
    };
    const std::vector<Case> cases{
        {"https://example.org/help?x=1", true, false},
        {"http://example.org", true, false},
        {"https://example.org/only-universal", false, true},
        {"mailto:someone@example.org", false, false},
        {"app-settings:", false, false},
        {"file:///etc/passwd", false, false},
        {"https:///no-host", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        opened.clear();
        auto link = foundation::URL::make(c.link);
        ASSERT_TRUE(link);
        std::optional<bool> result;
        app->open(*link, {c.universalLinksOnly}, [&](bool ok) { result = ok; });
        time.runUntilIdle();
        // An empty optional does not equal false, so a completion that never ran fails the refused
        // links too.
        EXPECT_EQ(result, c.handedOn);
        EXPECT_EQ(opened.size(), c.handedOn ? 1u : 0u);
        // canOpenURL takes no options, so the link limited to universal links counts as openable
        // there although open() reports failure for it.
        EXPECT_EQ(app->canOpenURL(*link), c.handedOn || c.universalLinksOnly);
    }
    EXPECT_TRUE(delegate->openedLinks.empty());
    EXPECT_TRUE(app->canOpenURL(url("zova://anything")));
}

TEST_F(ApplicationFixture, AnOpenerThatFailsReportsFailure) {
    // Needs its own application because the fixture's opener succeeds every time. It has no
    // delegate and is not launched, and opening still answers.
    auto failing =
        std::make_shared<UIApplication>(UIScreen::make(), [](const foundation::URL&) { return false; });
    std::optional<bool> result;
    failing->open(url("https://example.org"), {}, [&](bool ok) { result = ok; });
    time.runUntilIdle();
    EXPECT_EQ(result, false);
}

// A delegate that implements only the older callback still gets links.
TEST_F(ApplicationFixture, TheOlderOpenCallbackAnswersWhenOpenIsNotImplemented) {
    struct Old : UIApplicationDelegate {
        int handled = 0;
        // Counts the call and accepts: the count is at least 1 after the increment, so the answer
        // is true.
        bool handleOpen(UIApplication&, const foundation::URL&) override { return ++handled > 0; }
    };
    auto old = std::make_shared<Old>();
    app->setDelegate(old);
    std::optional<bool> result;
    app->open(url("zova://x"), {}, [&](bool ok) { result = ok; });
    time.runUntilIdle();
    EXPECT_EQ(old->handled, 1);
    EXPECT_EQ(result, true);
}

TEST_F(ApplicationFixture, SharedIsMadeOnFirstUseAndReplaceable) {
    // The shared application outlives a single test. Clearing it here hides one set earlier, and
    // clearing it at the end keeps this fixture's application from reaching later tests.
    UIApplication::setShared(nullptr);
    auto first = UIApplication::shared();
    EXPECT_EQ(UIApplication::shared(), first);
    UIApplication::setShared(app);
    EXPECT_EQ(UIApplication::shared(), app);
    UIApplication::setShared(nullptr);
}

}  // namespace
