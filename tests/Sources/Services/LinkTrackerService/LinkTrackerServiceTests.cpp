// The link tracker: one question to the back end on the first launch, the token handed over
// after its record is set, and one report only when a token source delivered.
#include <gtest/gtest.h>

#include <atomic>

#include "FakeAuthService.hpp"
#include "MetricsTestSupport.hpp"
#include "Services/AuthServiceContract/AuthError.hpp"
#include "Services/LinkTrackerService/LinkTrackerService.hpp"
#include "foundation/DispatchQueue.hpp"
#include "foundation/RunBlocking.hpp"

using namespace zova;
using foundation::JSONValue;
using Answer = std::expected<JSONValue, foundation::Error>;

namespace {

// Holds both sides that the report waits for: the tracker's own statistics and the attribution
// subject, which the test settles by hand. The two flags are read through the fixture at the
// moment the tracker asks, so a test can set them at any time before that.
struct LinkTrackerFixture : ::testing::Test {
    std::shared_ptr<MetricsManager> metrics;
    std::shared_ptr<vendors::MixpanelInstance> instance;
    std::shared_ptr<authtest::FakeAuthService> auth = std::make_shared<authtest::FakeAuthService>();
    // No value means that this side has not settled yet. A value with `false` means that it has
    // settled without a token, which is enough to let the report go on.
    std::shared_ptr<LinkTrackerStatisticsSubject> attribution =
        std::make_shared<LinkTrackerStatisticsSubject>(std::nullopt);
    // Atomic because the coroutine that raises it need not run on the thread that reads it.
    std::atomic<int> calls{0};
    bool launchedBefore = false;
    bool accountSignedIn = false;

    void SetUp() override {
        MetricsManager::Dependencies dependencies;
        // Fixed, so the metrics don't depend on the receipt of the machine that runs the tests.
        dependencies.isSandboxReceipt = [] { return false; };
        metrics = MetricsManager::make(std::move(dependencies));
        vendors::MixpanelOptions options;
        options.token = "test";
        instance = vendors::Mixpanel::initialize(options);
        metrics->mixpanelMetric().setInstance(instance);
    }

    // The answer, the authentication service, the metrics and the attribution subject are captured
    // as they are at this call. A test that wants another subject has to assign it before calling
    // `make`; a later assignment does not reach the tracker.
    std::shared_ptr<LinkTrackerService> make(Answer answer) {
        LinkTrackerService::Dependencies dependencies;
        // A coroutine lambda reads its captures through the lambda object, so the stored function
        // has to stay alive until the task has finished.
        dependencies.callResolve = [this, answer]() -> foundation::Task<Answer> {
            ++calls;
            co_return answer;
        };
        // The report task waits on the pool and can outlive the test: what it reaches later is
        // held by value, not through the fixture.
        dependencies.authService = [auth = auth] { return std::static_pointer_cast<IAuthService>(auth); };
        dependencies.metrics = [metrics = metrics] { return metrics; };
        dependencies.appWasLaunching = [this] { return launchedBefore; };
        dependencies.attributionStatistics = [attribution = attribution] { return attribution; };
        dependencies.mayUseCustomToken = [this] { return !accountSignedIn; };
        return LinkTrackerService::make(std::move(dependencies));
    }

    // Runs the main loop until the tracker's own side has a value, and returns false if none came
    // in time. It says nothing about the report, which also needs the attribution side.
    static bool settled(const LinkTrackerService& tracker) {
        return foundation::RunLoop::main().runUntil(
            [&] { return tracker.resolvingStatistics()->value().has_value(); });
    }
    // Lets the report task (on the pool) finish what it would do.
    static void drain() {
        // Twenty turns of 5 ms, about 100 ms of real time. It is used where something must not
        // happen, since there is no condition to wait for then.
        for (int i = 0; i < 20; ++i) foundation::RunLoop::main().runFor(std::chrono::milliseconds(5));
    }
    // Picks the report out by its event name, so other tracked events don't disturb the counts.
    std::vector<metricstest::TrackedEvent> reports() const {
        std::vector<metricstest::TrackedEvent> found;
        for (auto& event : metricstest::trackedEvents()) {
            if (event.name == "auth_token_received") found.push_back(event);
        }
        return found;
    }
};

}  // namespace

TEST_F(LinkTrackerFixture, ATokenIsRecordedThenHandedOverAndReportedOnceTheAttributionSettles) {
    auto tracker = make(JSONValue(JSONValue::Object{{"customToken", "tok-1"}, {"other", 3}}));
    // Taken before the start, so the comparison below shows that the resolving time was set during
    // this run.
    const auto before = foundation::Date::now();
    tracker->start();
    ASSERT_TRUE(settled(*tracker));
    const auto record = *tracker->resolvingStatistics()->value();
    EXPECT_TRUE(record.resolved);
    ASSERT_TRUE(record.resolvingTime);
    EXPECT_GE(record.resolvingTime->timeIntervalSince1970, before.timeIntervalSince1970);
    ASSERT_EQ(auth->customTokens.size(), 1u);
    EXPECT_EQ(auth->customTokens[0], (AuthCustomToken{"tok-1", MetricsDeeplinkHost::linkTracker}));

    // The report waits for the attribution side, however long it takes.
    drain();
    EXPECT_TRUE(reports().empty());
    // Settles the attribution without resolving it. The report goes out all the same, because the
    // tracker's side has a token.
    attribution->send(LinkTrackerStatistics{false, std::nullopt});
    ASSERT_TRUE(foundation::RunLoop::main().runUntil([&] { return !reports().empty(); }));
    // Gives a second report the time to appear before the count is checked.
    drain();
    const auto events = reports();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].properties, (metricstest::Params{{"linkTracker_resolved", "<flag:true>"},
                                                         {"appsFlyer_resolved", "<flag:false>"}}));
}

TEST_F(LinkTrackerFixture, AnswersWithoutATokenAndFailuresResolveNothingAndHandNothingOver) {
    struct Case {
        const char* name;
        Answer answer;
    };
    // Only an object with a text under `customToken` counts as a token; each row misses that in a
    // different way, and the last has no answer at all.
    const Case cases[] = {
        {"empty object", JSONValue(JSONValue::Object{})},
        {"token as a number", JSONValue(JSONValue::Object{{"customToken", 42}})},
        {"a list", JSONValue(JSONValue::Array{"customToken"})},
        {"plain text", JSONValue("tok")},
        {"failed call", std::unexpected(foundation::Error{"test", 14, "offline", {}})},
    };
    for (const auto& c : cases) {
        // The subject of the previous row already holds a value, so each row needs a new one that
        // has not settled, assigned before `make` captures it.
        attribution = std::make_shared<LinkTrackerStatisticsSubject>(std::nullopt);
        auto tracker = make(c.answer);
        tracker->start();
        ASSERT_TRUE(settled(*tracker)) << c.name;
        // The record is present but unresolved and has no time: the question was answered, only
        // not with a token.
        EXPECT_EQ(*tracker->resolvingStatistics()->value(), (LinkTrackerStatistics{false, std::nullopt}))
            << c.name;
        // Now both sides have settled, so nothing holds a report back any more and its absence
        // means something.
        attribution->send(LinkTrackerStatistics{false, std::nullopt});
        drain();
    }
    // The fake service is shared by all the rows, so one check at the end covers every one of
    // them.
    EXPECT_TRUE(auth->customTokens.empty());
    EXPECT_TRUE(reports().empty()) << "neither side resolved: no event";
}

TEST_F(LinkTrackerFixture, OnlyTheAttributionResolvedStillReportsAndLaterLaunchesStayIdle) {
    // The subject keeps its current value, so a tracker made afterwards still finds it.
    attribution->send(LinkTrackerStatistics{true, foundation::Date::now()});  // before the tracker's own
    auto tracker = make(JSONValue(JSONValue::Object{}));
    tracker->start();
    ASSERT_TRUE(foundation::RunLoop::main().runUntil([&] { return !reports().empty(); }));
    EXPECT_EQ(reports()[0].properties, (metricstest::Params{{"linkTracker_resolved", "<flag:false>"},
                                                            {"appsFlyer_resolved", "<flag:true>"}}));

    // From here on the app counts as launched before, so the second tracker must not ask the back
    // end, although its answer would contain a token.
    launchedBefore = true;
    auto later = make(JSONValue(JSONValue::Object{{"customToken", "tok-2"}}));
    // The first tracker has already raised the counter, so the check compares with this value and
    // not with zero.
    const int callsBefore = calls;
    later->start();
    drain();
    EXPECT_EQ(calls, callsBefore);
    // An idle tracker leaves its statistics without a value, which differs from the unresolved
    // record that an answer without a token leaves.
    EXPECT_FALSE(later->resolvingStatistics()->value());
    EXPECT_TRUE(auth->customTokens.empty());
    // The one report is that of the first tracker; the second adds none.
    EXPECT_EQ(reports().size(), 1u);
}

TEST_F(LinkTrackerFixture, ATokenNeverReplacesASignedInAccount) {
    accountSignedIn = true;
    auto tracker = make(JSONValue(JSONValue::Object{{"customToken", "tok-3"}}));
    tracker->start();
    ASSERT_TRUE(settled(*tracker));
    // The record tells that a token arrived, not that it was used: it is resolved, yet nothing is
    // handed over while an account is signed in.
    EXPECT_TRUE(tracker->resolvingStatistics()->value()->resolved);
    EXPECT_TRUE(auth->customTokens.empty());
}
