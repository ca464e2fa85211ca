/*
 * Runs the step built by makeFirstActivationStep and the activation services of the app delegate's
 * dependencies, on services resolved from the shared locator. Each step is a callable that takes a
 * completion, so its tests turn the main run loop until a local flag is set and only then look at
 * the outcome. Outcomes are read from the metrics manager, the attribution library and the rows of
 * the vendor outbox. Stored defaults, prompters and the Facebook metric's flags outlive a single
 * test, so tests reset the ones they depend on at the start or put them back at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CompositionRoot/AppShellDependencies.hpp"
#include "Core/Locator/Locator.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Services/AppsFlyerService/AppsFlyerService.hpp"
#include "Services/MetricsManager/MetricsManager.hpp"
#include "Services/TrackingDependenciesConfigurator/TrackingDependenciesConfigurator.hpp"
#include "foundation/JSONValue.hpp"
#include "foundation/RunLoop.hpp"
#include "foundation/UserDefaults.hpp"
#include "notifications/UNUserNotificationCenter.hpp"
#include "tracking/ATTrackingManager.hpp"
#include "vendors/AppsFlyerLib.hpp"
#include "vendors/VendorOutbox.hpp"

namespace zova {
namespace {

// A first launch: the tracking question is asked (no prompter here, so the answer is "ask not
// to track") and its answer reaches the launch's tracking set-up before the step ends.
TEST(FirstActivationAnswer, TheTrackingAnswerReachesTheTrackingSetUp) {
    using Tracking = tracking::ATTrackingManager;
    // With a stored status the question would count as answered already, so the key is removed
    // before anything reads it.
    foundation::UserDefaults::standard()->removeObject(Tracking::kStatusKey);
    auto settings = Locator::shared().resolve<UserSettings>();
    ASSERT_FALSE(settings->doneOnboarding());
    auto metrics = Locator::shared().resolve<MetricsManager>();
    auto configurator = Locator::shared().resolve<TrackingDependenciesConfigurator>();
    // Configuring comes before the step on purpose: the metric is still uninitialised afterwards,
    // so its initialisation further down can only come from the step's answer.
    configurator->configure(nullptr, {}, false);
    ASSERT_FALSE(metrics->facebookMetric().initialized) << "the set-up waits for the answer";

    // The completion writes to this local by reference, so the test has to stay in scope until the
    // step has ended; the run loop is turned for at most ten seconds.
    bool done = false;
    makeFirstActivationStep(settings)([&] { done = true; });
    ASSERT_TRUE(foundation::RunLoop::main().runUntil([&] { return done; }, std::chrono::seconds(10)));
    EXPECT_EQ(Tracking::trackingAuthorizationStatus(), Tracking::AuthorizationStatus::denied);
    // A refusal still completes the set-up: the metric is initialised, and the answer shows only
    // in trackingAuthorized.
    EXPECT_TRUE(metrics->facebookMetric().initialized);
    EXPECT_FALSE(metrics->facebookMetric().trackingAuthorized);
    EXPECT_FALSE(configurator->appsflyerWaitForATT());
    EXPECT_FALSE(
        Locator::shared().resolve<AppsFlyerService>()->appsFlyerShared()->isWaitingForTrackingAnswer())
        << "the attribution SDK no longer waits for the answer";
}

// The analytics events sent so far, oldest first.
std::vector<std::string> analyticsEvents() {
    std::vector<std::string> names;
    const auto rows = vendors::VendorOutbox::shared()->rows("analytics").value();
    for (const auto& row : rows) {
        // Rows of other kinds are left out, as are payloads without a string event name and names
        // that begin with "$"; what remains keeps the order of the rows.
        if (row.kind != "track") continue;
        const foundation::JSONValue payload(row.payload);
        if (const auto* name = payload["event"].stringValue(); name && !name->starts_with("$"))
            names.push_back(*name);
    }
    return names;
}

// The first activation looks at the notification settings before the tracking question: a
// person never asked is asked once (and the choice reported), then the tracking step runs;
// anyone who answered before is not asked again. With onboarding done the step ends right
// after the notification check, without a tracking question.
TEST(FirstActivationAnswer, TheNotificationQuestionComesFirstAndOnlyWhenNeverAsked) {
    using notifications::UNAuthorizationStatus;
    using notifications::UNUserNotificationCenter;
    using Tracking = tracking::ATTrackingManager;
    // One starting state with the person's notification choice, and the order of calls it should
    // lead to. The two prompters and the completion each append their word to one list, so
    // comparing it with expected checks both which questions were asked and their order.
    struct Case {
        const char* name;
        UNAuthorizationStatus status;
        bool doneOnboarding;
        bool allow;
        std::vector<std::string> expected;
        const char* event;  // the reported choice, if any
    };
    // The allow value of the "answered before" case has no effect, because the notification
    // prompter is not expected to be called there; its null event stands for no reported choice.
    const Case cases[] = {
        {"never asked, allows",
         UNAuthorizationStatus::notDetermined,
         false,
         true,
         {"notifications", "tracking", "done"},
         "reminders_notifications_ios_enabled"},
        {"never asked, refuses",
         UNAuthorizationStatus::notDetermined,
         false,
         false,
         {"notifications", "tracking", "done"},
         "reminders_notifications_ios_disabled"},
        {"answered before", UNAuthorizationStatus::denied, false, true, {"tracking", "done"}, nullptr},
        {"onboarding done",
         UNAuthorizationStatus::notDetermined,
         true,
         true,
         {"notifications", "done"},
         "reminders_notifications_ios_enabled"},
    };
    // The same settings object serves all the cases, while doneOnboarding is written straight to
    // the defaults, so the step has to see the stored value of the current case through it.
    auto settings = Locator::shared().resolve<UserSettings>();
    Locator::shared().resolve<MetricsManager>()->setupMixpanel();
    for (const auto& c : cases) {
        // The previous case ended with a stored tracking answer, which would keep the question
        // from being asked again.
        foundation::UserDefaults::standard()->removeObject(Tracking::kStatusKey);
        foundation::UserDefaults::standard()->set("doneOnboarding",
                                                  foundation::PropertyList(c.doneOnboarding));
        UNUserNotificationCenter::setAuthorizationStatus(c.status);
        std::vector<std::string> seen;
        // Both prompters hold references to this pass's list and case, so they are replaced on
        // each pass before the step runs. They answer at once, inside the call.
        UNUserNotificationCenter::setPrompter(
            [&](notifications::UNAuthorizationOptions, std::function<void(bool)> answer) {
                seen.emplace_back("notifications");
                answer(c.allow);
            });
        Tracking::setPrompter([&](std::function<void(bool)> answer) {
            seen.emplace_back("tracking");
            answer(false);
        });
        // The outbox keeps the rows of earlier cases, so the count is taken now and only later
        // events are judged: with 5 before and 7 after, the last two are looked at.
        const auto eventsBefore = analyticsEvents().size();
        bool done = false;
        makeFirstActivationStep(settings)([&] {
            seen.emplace_back("done");
            done = true;
        });
        ASSERT_TRUE(foundation::RunLoop::main().runUntil([&] { return done; }, std::chrono::seconds(10)))
            << c.name;
        // The completion may run ahead of other work queued on the main loop, so that is finished
        // before the events are read.
        foundation::RunLoop::main().runUntilIdle();
        EXPECT_EQ(seen, c.expected) << c.name;
        const auto events = analyticsEvents();
        std::vector<std::string> reported(events.begin() + static_cast<long>(eventsBefore), events.end());
        // Only the reminder choice matters here; other events sent during the step are dropped
        // before comparing.
        std::erase_if(reported, [](const std::string& name) { return !name.starts_with("reminders_"); });
        EXPECT_EQ(reported, c.event ? std::vector<std::string>{c.event} : std::vector<std::string>{})
            << c.name;
    }
    // The installed prompters refer to locals of the finished loop, so they must not stay in
    // place. The last case also stored doneOnboarding as true, which the first test requires to be
    // false.
    UNUserNotificationCenter::setPrompter({});
    Tracking::setPrompter({});
    foundation::UserDefaults::standard()->removeObject("doneOnboarding");
}

// Counts over the whole outbox, so callers compare two readings rather than expect an absolute
// number.
long facebookActivations() {
    const auto rows = vendors::VendorOutbox::shared()->rows("facebook").value();
    return std::ranges::count_if(rows, [](const auto& row) { return row.kind == "activateApp"; });
}

// Each activation starts the attribution SDK; Facebook hears of it only with both consents.
TEST(FirstActivationAnswer, ActivationsStartAttributionAndTellFacebookOnlyWithConsent) {
    auto shell = makeAppDelegateDependencies();
    ASSERT_TRUE(shell.coordinator.activationServices);
    // A reference into the shared manager: setting the two flags here changes what the activation
    // services see, without going through the tracking set-up.
    auto& facebook = Locator::shared().resolve<MetricsManager>()->facebookMetric();
    facebook.initialized = true;
    facebook.trackingAuthorized = false;
    const auto before = facebookActivations();
    shell.coordinator.activationServices();
    EXPECT_TRUE(Locator::shared().resolve<AppsFlyerService>()->appsFlyerShared()->isStarted());
    EXPECT_EQ(facebookActivations(), before) << "tracking refused";
    facebook.trackingAuthorized = true;
    shell.coordinator.activationServices();
    // Exactly one more than before: the activation made while tracking was refused is not reported
    // later, once consent is there.
    EXPECT_EQ(facebookActivations(), before + 1);
    // The manager is shared with the other tests, and the first one requires an uninitialised
    // metric.
    facebook.initialized = false;
    facebook.trackingAuthorized = false;
}

}  // namespace
}  // namespace zova
