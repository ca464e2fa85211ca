/*
 * Drives the notification center and the background agent on a clock that the tests advance by
 * hand, so a due time can be approached, met and passed exactly. Most center tests start from one
 * fixture that grants permission, sets a recording delegate and only then starts delivery; they
 * add requests, run the clock and compare what the presenter and the delegate recorded. The agent
 * tests tie an app's center and an agent together through one store folder. Answers from the
 * center arrive through callbacks, so the loop is drained before a test reads them.
 */
#include <gtest/gtest.h>

#include "CenterSupport.hpp"
#include "notifications/NotificationAgent.hpp"
#include "testsupport/ManualTime.hpp"

using namespace notifications;
using namespace notifications::testing;
using namespace std::chrono_literals;

namespace {

// Members are built in this order and destroyed in reverse, so the manual time is in place before
// the center exists and outlasts it. The fixture keeps its own shared_ptr to the delegate because
// setDelegate takes a weak_ptr, which would not keep it alive.
struct Delivering {
    testsupport::ManualTime time;
    std::shared_ptr<UNUserNotificationCenter> center =
        UNUserNotificationCenter::make(UNUserNotificationCenter::defaultFolder());
    std::shared_ptr<RecordingNotificationPresenter> presenter =
        std::make_shared<RecordingNotificationPresenter>();
    std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();

    Delivering() {
        // The status is set through a static function and not on this center, so every run sets it
        // afresh instead of relying on what an earlier test, such as the one that denies
        // permission, left behind.
        UNUserNotificationCenter::setAuthorizationStatus(UNAuthorizationStatus::authorized);
        center->setDelegate(delegate);
        center->startDelivery(presenter);
    }
    std::size_t shownCount() const { return presenter->shown().size(); }
};

}  // namespace

TEST(NotificationDelivery, ARequestShowsOnceAtItsTimeAndMovesToDelivered) {
    Delivering run;
    run.center->add(inSeconds("once", 90));
    // Stops one second short of the 90 s trigger; the next run ends at 91 s. The two checks
    // together pin the showing between those moments.
    run.time.run(89s);
    EXPECT_EQ(run.shownCount(), 0u);
    run.time.run(2s);
    ASSERT_EQ(run.shownCount(), 1u);
    EXPECT_EQ(run.presenter->shown()[0].notification.request.content.title, "Title of once");
    // Ten idle minutes would bring out a second firing of a request that was not marked as
    // repeating.
    run.time.run(10min);
    EXPECT_EQ(run.shownCount(), 1u);
    EXPECT_TRUE(pendingIdentifiers(*run.center).empty());
    std::vector<UNNotification> delivered;
    run.center->getDeliveredNotifications([&](auto given) { delivered = std::move(given); });
    // The callback writes into a local by reference, so the loop has to run while that local is
    // still alive and before it is read.
    run.time.runUntilIdle();
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].request.identifier, "once");
}

TEST(NotificationDelivery, RepeatingRequestsFireAgainAndStayPending) {
    Delivering run;
    run.center->add(inSeconds("every minute", 60, true));
    // Firings at 60, 120 and 180 s fall within the 181 s; the extra second keeps the third off the
    // edge of the run.
    run.time.run(3min + 1s);
    EXPECT_EQ(run.shownCount(), 3u);
    EXPECT_EQ(pendingIdentifiers(*run.center), std::vector<std::string>{"every minute"});
}

TEST(NotificationDelivery, TheDelegatesAnswerDecidesWhatShows) {
    struct Case {
        UNNotificationPresentationOptions answer;
        std::size_t shown;
        int badge;
    };
    // Each request asks for badge 3. With banner the notice shows and the badge stays 0, with
    // badge alone it is the other way round, and an empty answer does neither.
    const Case cases[] = {
        {UNNotificationPresentationOption::banner, 1, 0},
        {UNNotificationPresentationOption::badge, 0, 3},
        {{}, 0, 0},
    };
    for (const auto& test : cases) {
        Delivering run;
        // Each turn makes a new center, but on the same default folder, so delivered notices and
        // the badge are cleared in case the turn before left some there.
        run.center->removeAllDeliveredNotifications();
        run.center->setBadgeCount(0);
        run.delegate->answer = test.answer;
        auto request = inSeconds("badged", 5);
        request.content.badge = 3;
        run.center->add(request);
        run.time.run(6s);
        // The delegate is asked once in each case, also where its answer means that nothing shows.
        EXPECT_EQ(run.delegate->presented.size(), 1u);
        EXPECT_EQ(run.shownCount(), test.shown);
        EXPECT_EQ(run.center->badgeCount(), test.badge);
    }
}

TEST(NotificationDelivery, NothingShowsWithoutPermission) {
    Delivering run;
    // The fixture has already granted permission and started delivery, so this checks that a later
    // denial still counts when the request falls due.
    UNUserNotificationCenter::setAuthorizationStatus(UNAuthorizationStatus::denied);
    run.center->add(inSeconds("quiet", 5));
    run.time.run(10s);
    EXPECT_EQ(run.shownCount(), 0u);
}

TEST(NotificationDelivery, AClickReachesDidReceiveAndRemovalTakesNoticesOffScreen) {
    Delivering run;
    run.center->add(inSeconds("tap me", 5));
    run.time.run(6s);
    EXPECT_FALSE(run.presenter->click("never shown"));
    ASSERT_TRUE(run.presenter->click("tap me"));
    // The tap is looked for only after the loop has run, since the click itself need not reach the
    // delegate at once.
    run.time.runUntilIdle();
    ASSERT_EQ(run.delegate->taps.size(), 1u);
    EXPECT_EQ(run.delegate->taps[0].notification.request.identifier, "tap me");
    EXPECT_EQ(run.delegate->taps[0].actionIdentifier, UNNotificationResponse::defaultActionIdentifier);
    run.center->removeDeliveredNotifications({"tap me"});
    EXPECT_EQ(run.presenter->withdrawn(), std::vector<std::string>{"tap me"});
}

TEST(NotificationDelivery, TapsBeforeTheDelegateArriveWhenItIsSet) {
    Delivering run;
    run.center->add(inSeconds("early", 5));
    run.time.run(6s);
    // An empty weak_ptr stands for no delegate. The recording delegate lives on in the fixture, so
    // the test can see that it hears nothing meanwhile.
    run.center->setDelegate(std::weak_ptr<UNUserNotificationCenterDelegate>());
    run.center->handleActivation("early");
    run.center->handleActivation("unknown");  // not delivered here: ignored
    EXPECT_TRUE(run.delegate->taps.empty());
    run.center->setDelegate(run.delegate);
    // The loop is not run after setDelegate, so the held tap has to be handed over within that
    // call. A count of one also shows that the unknown identifier was not kept.
    ASSERT_EQ(run.delegate->taps.size(), 1u);
    EXPECT_EQ(run.delegate->taps[0].notification.request.identifier, "early");
}

// Does without the fixture, because the requests must be stored and the clock moved before
// delivery starts.
TEST(NotificationDelivery, OverdueRequestsFromAClosedAppAreRecordedNotFlooded) {
    testsupport::ManualTime time;
    UNUserNotificationCenter::setAuthorizationStatus(UNAuthorizationStatus::authorized);
    auto center = UNUserNotificationCenter::make(UNUserNotificationCenter::defaultFolder());
    center->add(inSeconds("yesterday", 60));
    center->add(inSeconds("just now", 86400 + 3500));
    // The clock jumps 90000 s. "just now" was due at 89900 s and is 100 s late, while "yesterday"
    // was due at 60 s and is 89940 s late. Only the first is shown, yet both end up among the
    // delivered.
    time.clock().setDate(time.clock().date() + 86400 + 3600);  // the app was closed for a day
    auto presenter = std::make_shared<RecordingNotificationPresenter>();
    auto delegate = std::make_shared<RecordingDelegate>();
    center->setDelegate(delegate);
    center->startDelivery(presenter);
    time.run(1s);
    ASSERT_EQ(presenter->shown().size(), 1u);
    EXPECT_EQ(presenter->shown()[0].notification.request.identifier, "just now");
    std::vector<UNNotification> delivered;
    center->getDeliveredNotifications([&](auto given) { delivered = std::move(given); });
    time.runUntilIdle();
    EXPECT_EQ(delivered.size(), 2u);
}

TEST(NotificationAgent, DeliversOnlyWhileNoAppDoesAndHandsClicksToTheApp) {
    testsupport::ManualTime time;
    UNUserNotificationCenter::setAuthorizationStatus(UNAuthorizationStatus::authorized);
    const auto folder = UNUserNotificationCenter::defaultFolder();
    auto app = UNUserNotificationCenter::make(folder);
    app->add(inSeconds("while open", 10));
    app->add(inSeconds("while closed", 100));
    // The app gets a presenter of its own, so whatever the agent's presenter records later was
    // delivered by the agent.
    app->startDelivery(std::make_shared<RecordingNotificationPresenter>());
    EXPECT_TRUE(NotificationAgent::appIsDelivering(folder));

    auto presenter = std::make_shared<RecordingNotificationPresenter>();
    int opened = 0;
    auto agent = NotificationAgent::make({folder, presenter, [&] { ++opened; }, 30s});
    agent->start();
    time.run(20s);
    EXPECT_TRUE(presenter->shown().empty());  // the app delivered that one

    app->stopDelivery();
    EXPECT_FALSE(NotificationAgent::appIsDelivering(folder));
    // The clock now stands at 110 s, past the 100 s request that fell due after the app stopped
    // delivering.
    time.run(90s);
    ASSERT_EQ(presenter->shown().size(), 1u);
    EXPECT_EQ(presenter->shown()[0].notification.request.identifier, "while closed");

    ASSERT_TRUE(presenter->click("while closed"));
    time.runUntilIdle();
    EXPECT_EQ(opened, 1);
    auto delegate = std::make_shared<RecordingDelegate>();
    // The click went to the agent's presenter, and the agent was given the folder but not this
    // center. The tap must still be waiting when the app sets its delegate.
    app->setDelegate(delegate);  // the app, started by the click, hears of the tap
    ASSERT_EQ(delegate->taps.size(), 1u);
    EXPECT_EQ(delegate->taps[0].notification.request.identifier, "while closed");
}

namespace {

// A desktop that refuses notices (no notification service on the bus) until told otherwise.
class RefusingPresenter final : public NotificationPresenter {
public:
    // Drops the result, as this call has no way to report it; a caller that needs to know about a
    // refusal uses deliver.
    void present(const UNNotification& notification, UNNotificationPresentationOptions options) override {
        (void)deliver(notification, options);
    }
    std::expected<void, std::string> deliver(const UNNotification& notification,
                                             UNNotificationPresentationOptions options) override {
        // Counted before the refusal, so the total covers failed tries as well as successful ones.
        ++attempts;
        if (refusing) return std::unexpected("org.freedesktop.DBus.Error.ServiceUnknown");
        recording.present(notification, options);
        return {};
    }
    void withdraw(const std::vector<std::string>& identifiers) override { recording.withdraw(identifiers); }
    void setActivationHandler(ActivationHandler handler) override {
        recording.setActivationHandler(std::move(handler));
    }

    bool refusing = true;
    int attempts = 0;
    RecordingNotificationPresenter recording;
};

}  // namespace

// The agent used to mark a reminder delivered whatever the desktop answered.
TEST(NotificationAgent, AReminderTheDesktopRefusedStaysDueAndIsTriedAgainLater) {
    testsupport::ManualTime time;
    UNUserNotificationCenter::setAuthorizationStatus(UNAuthorizationStatus::authorized);
    const auto folder = UNUserNotificationCenter::defaultFolder();
    auto app = UNUserNotificationCenter::make(folder);
    app->add(inSeconds("evening", 10));
    auto presenter = std::make_shared<RefusingPresenter>();
    auto agent = NotificationAgent::make({folder, presenter, [] {}, 30s});
    agent->start();
    // The reminder falls due at 10 s, which leaves 10 s in which a tight retry loop would push the
    // count past two.
    time.run(20s);
    EXPECT_GE(presenter->attempts, 1);
    EXPECT_LE(presenter->attempts, 2) << "a refused reminder is not retried at once, over and over";
    // Asks a newly made center on the folder, not the app's own, since the agent shares the folder
    // and not the app's object.
    EXPECT_EQ(pendingIdentifiers(*UNUserNotificationCenter::make(folder)),
              std::vector<std::string>{"evening"});
    // Starts with one element, so the later check for emptiness also proves that the callback ran
    // and replaced it.
    std::vector<UNNotification> delivered{{}};
    UNUserNotificationCenter::make(folder)->getDeliveredNotifications(
        [&](std::vector<UNNotification> notices) { delivered = std::move(notices); });
    time.runUntilIdle();
    EXPECT_TRUE(delivered.empty());

    presenter->refusing = false;
    // Forty seconds is longer than the 30 s the agent was made with, which leaves room for another
    // try. It must show the reminder once and clear it from the pending ones.
    time.run(40s);
    ASSERT_EQ(presenter->recording.shown().size(), 1u);
    EXPECT_EQ(presenter->recording.shown()[0].notification.request.identifier, "evening");
    EXPECT_TRUE(pendingIdentifiers(*UNUserNotificationCenter::make(folder)).empty());
}
