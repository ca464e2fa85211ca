// The app rating prompt under the manual clock: it asks 0.3 s after it is called when it has never
// asked, then not again until more than three days have passed, whoever calls.
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "Core/Settings/UserSettingsKey.hpp"
#include "Services/RateAppService/RateAppService.hpp"
#include "foundation/DispatchQueue.hpp"
#include "testsupport/ManualTime.hpp"

namespace zova {
namespace {

using namespace std::chrono_literals;

// The clock comes first so that the service is built under manual time. Counters and settings
// precede the service, whose callbacks reach the counters through this.
struct RateAppFixture : ::testing::Test {
    testsupport::ManualTime time;
    std::shared_ptr<UserSettings> settings = std::make_shared<UserSettings>();
    int tries = 0, requests = 0;
    std::shared_ptr<RateAppService> service = RateAppService::make({
        .settings = settings,
        .mainQueue = foundation::DispatchQueue::main(),
        .trackTry = [this] { ++tries; },
        .requestReview = [this] { ++requests; },
    });
};

TEST_F(RateAppFixture, AsksAtMostOnceInThreeDays) {
    struct Step {
        const char* name;
        foundation::Duration checkAt;  // since the first check
        int requestsAfter;
    };
    // Each check asks 0.3 s after its call, so the delays cancel out: the call at 72h finds
    // exactly three days gone and stays silent, one second more asks. At 96h only about a day has
    // passed since that second request.
    const Step steps[] = {
        {"the first overview asks", 0s, 1},
        {"a second overview the same day does not", 1h, 1},
        {"nor one at exactly three days", 72h, 1},
        {"one just past three days does", 72h + 1s, 2},
        {"and the pause starts again from there", 96h, 2},
    };
    const auto start = foundation::Clock::shared()->now();
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        // Runs only the time still missing, because the previous step already used 300 ms. The
        // second step thus advances 1h less 0.3 s.
        time.run(start + step.checkAt - foundation::Clock::shared()->now());
        service->requestReviewIfNeeded(0.3);
        time.run(300ms);
        EXPECT_EQ(requests, step.requestsAfter);
        EXPECT_EQ(tries, step.requestsAfter) << "every request sends its event";
    }
}

TEST_F(RateAppFixture, TheCheckRunsOnceItsDelayHasPassed) {
    service->requestReviewIfNeeded(0.3);
    time.run(299ms);
    EXPECT_EQ(requests, 0);
    time.run(1ms);
    EXPECT_EQ(requests, 1);
    ASSERT_TRUE(settings->lastRateUsAskingDate());
    // Exact equality works because the manual clock stands still between the request and this
    // line.
    EXPECT_EQ(*settings->lastRateUsAskingDate(), foundation::Date::now());
}

TEST_F(RateAppFixture, AStoredValueThatIsNotADateCountsAsAbsent) {
    settings->set(foundation::PropertyList(std::string("yesterday")), UserSettingsKey::lastRateUsAskingDate);
    service->requestReviewIfNeeded(0.3);
    time.run(300ms);
    EXPECT_EQ(requests, 1);
}

TEST_F(RateAppFixture, AGoneServiceAsksNothing) {
    service->requestReviewIfNeeded(0.3);
    // Drops the fixture's reference while the check is pending. The waiting work must not keep the
    // service alive, nor store a date.
    service.reset();
    time.run(1s);
    EXPECT_EQ(requests, 0);
    EXPECT_FALSE(settings->lastRateUsAskingDate());
}

}  // namespace
}  // namespace zova
