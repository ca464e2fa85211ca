// The tracking start-up: the order of the services' start, the attribution configured once
// per launch, advertiser tracking only once the question is settled (and on only when it was
// allowed), and the anonymous retry after a failed sign-in.
#include <gtest/gtest.h>

#include "../LinkTrackerService/FakeAuthService.hpp"
#include "Services/MetricsManager/MetricsManager.hpp"
#include "Services/TrackingDependenciesConfigurator/TrackingDependenciesConfigurator.hpp"
#include "testsupport/ManualTime.hpp"
#include "vendors/FacebookSettings.hpp"

using namespace zova;
using Status = tracking::ATTrackingManager::AuthorizationStatus;

namespace {

// Both fakes write into this one log, so it shows the order between the services and not only that
// each was called.
struct Calls {
    std::vector<std::string> log;
};

struct FakeAttribution : IAppsFlyerService {
    // A plain pointer to the fixture's log, which must outlive the fake.
    Calls* calls;
    explicit FakeAttribution(Calls* c) : calls(c) {}
    void configure(bool waitForATT) override {
        calls->log.push_back(waitForATT ? "attribution(wait)" : "attribution");
    }
};

struct FakePush : IOneSignalService {
    Calls* calls;
    explicit FakePush(Calls* c) : calls(c) {}
    void start(const std::map<std::string, std::string>& options) override {
        // Logs only the number of options: "push(1)" means that the single launch option was
        // passed on.
        calls->log.push_back("push(" + std::to_string(options.size()) + ")");
    }
};

struct TrackingFixture : ::testing::Test {
    testsupport::ManualTime time;
    Calls calls;
    Status status = Status::notDetermined;
    std::shared_ptr<authtest::FakeAuthService> auth = std::make_shared<authtest::FakeAuthService>();
    std::shared_ptr<MetricsManager> metrics;
    int anonymousSignIns = 0;

    // Builds the configurator on fakes. The functions handed over read the fixture at the time
    // they are called, so a test can change the status after this and the next question gets the
    // new answer.
    std::shared_ptr<TrackingDependenciesConfigurator> make() {
        MetricsManager::Dependencies metricsDependencies;
        metricsDependencies.isSandboxReceipt = [] { return false; };
        metrics = MetricsManager::make(std::move(metricsDependencies));
        TrackingDependenciesConfigurator::Dependencies dependencies;
        dependencies.appsFlyerService = std::make_shared<FakeAttribution>(&calls);
        dependencies.oneSignalService = std::make_shared<FakePush>(&calls);
        dependencies.metrics = [this] { return metrics; };
        dependencies.authService = [this] { return std::static_pointer_cast<IAuthService>(auth); };
        dependencies.trackingStatus = [this] { return status; };
        dependencies.currentUserID = [] { return std::string("user-1"); };
        dependencies.signInAnonymously = [this](auto completion) {
            // Counts the attempt and fails at once, before returning, so every anonymous sign-in
            // in these tests ends as if offline.
            ++anonymousSignIns;
            completion(std::unexpected(foundation::Error{"test", 17, "offline", {}}));
        };
        return TrackingDependenciesConfigurator::make(std::move(dependencies));
    }

    bool advertiserTracking() const {
        auto settings = vendors::FacebookSettings::shared();
        // True only when both switches are on. They belong to a shared settings object, not to
        // this fixture.
        return settings->isAdvertiserTrackingEnabled() && settings->isAdvertiserIDCollectionEnabled();
    }
};

}  // namespace

TEST_F(TrackingFixture, AFirstLaunchBeforeOnboardingWaitsForTheAnswerAndTurnsTrackingOnOnlyWhenAllowed) {
    auto configurator = make();
    EXPECT_EQ(auth->delegate.lock(), configurator) << "made as the auth service's delegate";
    // The last argument says that onboarding is not done yet. With the status still open, the
    // attribution is told to wait for the answer and the ad metric is left uninitialised.
    configurator->configure(nullptr, {{"remoteNotification", "{}"}}, false);
    EXPECT_EQ(calls.log, (std::vector<std::string>{"push(1)", "attribution(wait)"}));
    EXPECT_FALSE(metrics->facebookMetric().initialized);
    EXPECT_FALSE(advertiserTracking());

    // Denied: the question is settled, but the ad network gets no tracking.
    status = Status::denied;
    configurator->trackingAnswered();
    EXPECT_FALSE(configurator->appsflyerWaitForATT());
    EXPECT_TRUE(metrics->facebookMetric().initialized);
    EXPECT_FALSE(metrics->facebookMetric().trackingAuthorized);
    EXPECT_FALSE(advertiserTracking());

    status = Status::authorized;
    // A second answer is not ignored: the status is read again, and the tracking that stayed off
    // after the denial is switched on.
    configurator->trackingAnswered();
    EXPECT_TRUE(metrics->facebookMetric().trackingAuthorized);
    EXPECT_TRUE(advertiserTracking());
}

TEST_F(TrackingFixture, ALaunchAfterOnboardingNeverWaitsAndTheAttributionIsConfiguredOncePerLaunch) {
    auto configurator = make();
    status = Status::notDetermined;
    // The status is still undetermined here, so it is the onboarding argument alone that settles
    // the question.
    configurator->configure(nullptr, {}, true);
    EXPECT_FALSE(configurator->appsflyerWaitForATT());
    EXPECT_TRUE(metrics->facebookMetric().initialized) << "after onboarding the question counts as settled";
    // The sign-in and the second configure each come after the first configuration, and neither
    // may add another attribution entry.
    configurator->didSignIn({});
    configurator->configure(nullptr, {}, true);
    // Matches the entry with or without the wait, so a second configuration of either kind would
    // be counted.
    const auto configures = std::count_if(calls.log.begin(), calls.log.end(),
                                          [](auto& c) { return c.starts_with("attribution"); });
    EXPECT_EQ(configures, 1);
}

TEST_F(TrackingFixture,
       AFailedSignInRetriesAnonymouslyASecondLaterAndTheSecondFailureConfiguresTheAttribution) {
    auto configurator = make();
    EXPECT_FALSE(configurator->didFailSignIn(foundation::Error{"test", 1, "no", {}}));
    EXPECT_TRUE(configurator->anonymousInitializationTriedSeveralTimes());
    EXPECT_FALSE(configurator->appsflyerInitialized()) << "the first failure only retries";
    // 999 ms and then 2 ms stop on either side of the one-second delay, which shows that the retry
    // comes neither early nor late.
    time.run(std::chrono::milliseconds(999));
    EXPECT_EQ(anonymousSignIns, 0);
    time.run(std::chrono::milliseconds(2));
    EXPECT_EQ(anonymousSignIns, 1);
    ASSERT_EQ(auth->finished.size(), 1u) << "the retry's result goes to the common sign-in completion";

    // The test reports the second failure by hand. This time the attribution is configured
    // straight away, without waiting for another sign-in.
    EXPECT_FALSE(configurator->didFailSignIn(foundation::Error{"test", 1, "no", {}}));
    EXPECT_TRUE(configurator->appsflyerInitialized());
    // No push entry is here, since configure was never called, and the attribution is configured
    // without the wait.
    EXPECT_EQ(calls.log, (std::vector<std::string>{"attribution"}));
    time.run(std::chrono::seconds(1));
    // Configuring the attribution does not end the retries: the second failure also leads to an
    // anonymous sign-in one second later.
    EXPECT_EQ(anonymousSignIns, 2);
}
