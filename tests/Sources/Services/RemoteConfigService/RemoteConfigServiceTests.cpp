/*
 * Runs the remote config service against a back end local to the test, under manual time. A test
 * publishes a template, makes the service, and lets time pass so that fetches and retries can run.
 * A recorder subscribed before that keeps the published states with their times, which is how the
 * retry waits are measured. Going offline is a process-wide switch, so the fixture turns it back
 * on the way out.
 */
#include <gtest/gtest.h>

#include <vector>

#include "RemoteConfigFixture.hpp"
#include "Services/RemoteConfigService/RemoteConfigService.hpp"
#include "foundation/Date.hpp"
#include "testsupport/ManualTime.hpp"

namespace zova {
namespace {

using testing::elapse;
using testing::RemoteConfigDevice;
using testing::settle;
using Kind = RemoteConfigDataState::Kind;

// Everything the service published, with the manual time of each state.
struct Recorder {
    // The first entry is the state already held at subscription, so results of fetches start at
    // index 1.
    std::vector<RemoteConfigDataState> states;
    std::vector<double> stateTimes;
    std::vector<bool> loading;
    int fetchedSignals = 0;
    // Declared after the data they write to: the lists exist before the first callback, and the
    // subscriptions end before the lists are destroyed. The callbacks hold this, so a recorder
    // must stay where it was built.
    reactive::AnyCancellable a, b, c;

    explicit Recorder(RemoteConfigService& service)
        : a(service.remoteConfigFetched.sink([this](const RemoteConfigDataState& state) {
              states.push_back(state);
              stateTimes.push_back(foundation::Date::now().timeIntervalSince1970);
          })),
          b(service.isLoading.sink([this](bool value) { loading.push_back(value); })),
          c(service.fetched.sink([this](reactive::Void) { ++fetchedSignals; })) {}
};

class RemoteConfigServiceTest : public ::testing::Test {
protected:
    // The switch is an environment variable; left set by a failed test, it would take the tests
    // after it offline.
    void TearDown() override { RemoteConfigDevice::setOffline(false); }
    testsupport::ManualTime time;
    RemoteConfigDevice device = RemoteConfigDevice::make();
};

TEST_F(RemoteConfigServiceTest, ActivatesAtStartWithItsSettings) {
    ASSERT_TRUE(device.publish(R"({"parameters": {"recovery_tab": "true", "sticky_banner": "false"}})"));
    auto client = device.client();
    auto service = RemoteConfigService::make(client);
    EXPECT_EQ(client->configSettings(), (cloud::RemoteConfigSettings{1.0, 10.0}));
    // Checked before any time passes: making the service starts the loading, but no result is in
    // yet.
    EXPECT_TRUE(service->isLoading.value());
    EXPECT_EQ(service->remoteConfigFetched.value(), RemoteConfigDataState::undefined());
    EXPECT_EQ(service->stringValue("recovery_tab"), "");

    // Subscribes before the fetch can finish, so the signal is not missed.
    Recorder recorder(*service);
    settle();
    EXPECT_EQ(recorder.fetchedSignals, 1);
    EXPECT_FALSE(service->isLoading.value());
    EXPECT_EQ(service->remoteConfigFetched.value(), RemoteConfigDataState::fetched());
    EXPECT_EQ(service->stringValue("recovery_tab"), "true");
    EXPECT_EQ(service->stringValue("sticky_banner"), "false");
    EXPECT_EQ(service->stringValue("never_set"), "");
    EXPECT_EQ(service->remoteKeys(), (std::vector<std::string>{"recovery_tab", "sticky_banner"}));

    // Success ends the attempts: no further fetch, no further signal.
    elapse(600);
    EXPECT_EQ(recorder.fetchedSignals, 1);
}

// The fetch itself succeeds, so the signal fires and loading ends. Only the state tells that no
// data came with it.
TEST_F(RemoteConfigServiceTest, AServerWithoutKeysLeavesTheDataUndefined) {
    ASSERT_TRUE(device.publish(R"({"parameters": {}})"));
    auto service = RemoteConfigService::make(device.client());
    Recorder recorder(*service);
    settle();
    EXPECT_EQ(recorder.fetchedSignals, 1);
    EXPECT_FALSE(service->isLoading.value());
    EXPECT_EQ(service->remoteConfigFetched.value(), RemoteConfigDataState::undefined());
}

TEST_F(RemoteConfigServiceTest, OfflineFirstLaunchRetriesWithGrowingWaitsUntilOneSucceeds) {
    ASSERT_TRUE(device.publish(R"({"parameters": {"recovery_tab": "true"}})"));
    RemoteConfigDevice::setOffline(true);
    auto service = RemoteConfigService::make(device.client());
    Recorder recorder(*service);
    const double start = foundation::Date::now().timeIntervalSince1970;
    elapse(120);

    // Each failed attempt shows its error, every switch reads off, and the attempt goes on.
    ASSERT_GE(recorder.states.size(), 4u);
    // Skips the state held at subscription. At least four states mean at least three failed
    // attempts, which also makes front() and the gaps below valid.
    for (std::size_t i = 1; i < recorder.states.size(); ++i) {
        EXPECT_EQ(recorder.states[i].kind, Kind::error) << i;
        EXPECT_TRUE(recorder.states[i].error) << i;
    }
    EXPECT_EQ(service->stringValue("recovery_tab"), "");
    EXPECT_TRUE(service->isLoading.value());
    EXPECT_EQ(recorder.fetchedSignals, 0);
    // Retries back off: never closer than 0.5 s, each wait at least as long as the one before,
    // and far fewer than one every half second over two minutes.
    std::vector<double> failures(recorder.stateTimes.begin() + 1, recorder.stateTimes.end());
    // The first attempt is made at once; the half-second wait applies only between attempts.
    EXPECT_LT(failures.front() - start, 0.5);
    // Starts at the shortest permitted wait, so the first gap is checked against it and each later
    // one against its predecessor.
    double previousGap = 0.5;
    for (std::size_t i = 1; i < failures.size(); ++i) {
        const double gap = failures[i] - failures[i - 1];
        EXPECT_GE(gap, previousGap - 1e-6) << i;
        previousGap = gap;
    }
    // Waits of 0.5, 1, 2, 4, 8, 16 and 32 s add up to 63.5 s, and the next, 64 s, would end past
    // 120 s. That makes about eight failures.
    EXPECT_LE(failures.size(), 10u);

    // Back online: the next retry activates, the signal fires once and the data is in force.
    RemoteConfigDevice::setOffline(false);
    // No wait exceeds the maximum, so one second more is sure to include a retry, whatever the
    // back-off has reached.
    elapse(RemoteConfigService::kMaximumRetryDelay + 1);
    EXPECT_EQ(recorder.fetchedSignals, 1);
    EXPECT_FALSE(service->isLoading.value());
    EXPECT_EQ(service->remoteConfigFetched.value(), RemoteConfigDataState::fetched());
    EXPECT_EQ(service->stringValue("recovery_tab"), "true");
    EXPECT_EQ(recorder.loading.back(), false);
}

TEST_F(RemoteConfigServiceTest, ALaterLaunchStartsFromTheDataActivatedBefore) {
    ASSERT_TRUE(device.publish(R"({"parameters": {"profile_dayCounters": "true"}})"));
    {
        // The inner scope ends the first service, as a closed app would; what it activated stays
        // with the device.
        auto first = RemoteConfigService::make(device.client());
        settle();
        ASSERT_EQ(first->remoteConfigFetched.value(), RemoteConfigDataState::fetched());
    }
    // Past the minimum fetch interval, so the next launch really asks the server.
    elapse(5);
    RemoteConfigDevice::setOffline(true);
    auto next = RemoteConfigService::make(device.client());
    // Read before settle, so this can only come from the data stored by the earlier launch.
    EXPECT_EQ(next->remoteConfigFetched.value(), RemoteConfigDataState::fetched());
    EXPECT_EQ(next->stringValue("profile_dayCounters"), "true");
    settle();
    // The fetch of this launch fails; the earlier data still answers.
    EXPECT_EQ(next->remoteConfigFetched.value().kind, Kind::error);
    // The error replaces the state but not the values.
    EXPECT_EQ(next->stringValue("profile_dayCounters"), "true");
}

TEST(RemoteConfigServiceRetryTest, WaitsDoubleFromHalfASecondUpToTheCap) {
    // From the first failure on, the delay is 0.5 doubled failures - 1 times: ten give 0.5 * 512 =
    // 256, and eleven would give 512 but are cut to 300. Zero failures wait as long as one. A
    // count of 1000 checks that the cap holds when the doubling becomes huge.
    const std::pair<int, double> cases[] = {{0, 0.5}, {1, 0.5},  {2, 1},    {3, 2},
                                            {4, 4},   {10, 256}, {11, 300}, {1000, 300}};
    for (auto [failures, delay] : cases)
        EXPECT_DOUBLE_EQ(RemoteConfigService::retryDelay(failures), delay) << failures;
}

}  // namespace
}  // namespace zova
