/*
 * Checks which failures are retried, when the retries go out and how a load ends. `start` begins a
 * load with a backoff strategy, after which each test moves manual time and compares the number of
 * requests the stub has seen. `result` stays empty while a retry is still to come, so it also
 * tells a waiting load from a finished one.
 */
#include <gtest/gtest.h>

#include "ImageLoaderFixture.hpp"
#include "foundation/URLError.hpp"
#include "imageloader/BackoffRetryStrategy.hpp"

using namespace imageloader;
using namespace imageloader::testing;
using namespace std::chrono_literals;

namespace {

struct Retrying : ImageLoaderFixture {
    std::optional<RetrieveResult> result;
    std::shared_ptr<RetrieveTask> task;

    void start(const std::string& address, int maxRetries = 4) {
        auto options = this->options();
        options.retryStrategy = std::make_shared<BackoffRetryStrategy>(maxRetries);
        // The completion writes through `this`, so the fixture has to stay in place until the load
        // has ended.
        task = ImageManager::shared()->retrieveImage(resource(address), options,
                                                     [this](RetrieveResult r) { result = r; });
        // Runs what is due now without advancing the clock, so that the times in the tests count
        // from the first request.
        time.run(0s);
    }
    std::size_t requests() const { return stub->requests().size(); }
};

}  // namespace

TEST(RetryTest, ServerErrorsBackOffOneTwoFourEightSecondsThenFail) {
    Retrying f;
    f.stub->stub("https://media.zova.app/a.png", 503, "busy");
    f.start("https://media.zova.app/a.png");
    // Requests go out at 0, 1, 3, 7 and 15 seconds.
    struct Step {
        std::chrono::milliseconds run;
        std::size_t requests;
    } steps[] = {{999ms, 1}, {1ms, 2}, {1999ms, 2}, {1ms, 3}, {3999ms, 3}, {1ms, 4}, {7999ms, 4}, {1ms, 5}};
    auto elapsed = 0ms;
    // The steps stop one millisecond before each retry and then exactly on it: 999 ms shows 1
    // request, 1000 ms 2, 2999 ms still 2, 3000 ms 3, and so on up to the fifth at 15000 ms.
    for (const auto& step : steps) {
        f.time.run(step.run);
        elapsed += step.run;
        EXPECT_EQ(f.requests(), step.requests) << "at " << elapsed.count() << " ms";
    }
    // Four retries after the first request make five; the failure of the fifth is the one
    // reported.
    ASSERT_TRUE(f.result);
    ASSERT_FALSE(*f.result);
    EXPECT_EQ(f.result->error().reason, ImageLoadError::Reason::badHTTPStatus);
    EXPECT_EQ(f.result->error().statusCode, 503);
    f.time.run(60s);
    EXPECT_EQ(f.requests(), 5u);
}

TEST(RetryTest, ClientErrorsStopAtOnce) {
    for (const int status : {400, 403, 404, 410, 429}) {
        Retrying f;
        f.stub->stub("https://media.zova.app/a.png", status, "no");
        f.start("https://media.zova.app/a.png");
        // Longer than the whole 15-second backoff schedule, so a retry of any step would have been
        // counted.
        f.time.run(30s);
        EXPECT_EQ(f.requests(), 1u) << status;
        ASSERT_TRUE(f.result && !*f.result) << status;
        EXPECT_EQ(f.result->error().statusCode, status);
    }
}

TEST(RetryTest, TransferFailuresAreRetriedAndASuccessEndsTheRetries) {
    Retrying f;
    const std::string address = "https://media.zova.app/a.png";
    foundation::StubURLProtocol::Response failing;
    failing.failure = foundation::URLError::make(foundation::URLError::networkConnectionLost);
    f.stub->stub(address, failing);
    f.start(address);
    // At 1.5 seconds the requests of 0 and 1 seconds have failed and the next is due at 3, so the
    // answer can be swapped during the wait.
    f.time.run(1500ms);
    EXPECT_EQ(f.requests(), 2u);
    EXPECT_FALSE(f.result);
    f.servePNG(address);
    f.time.run(2s);
    EXPECT_EQ(f.requests(), 3u);
    ASSERT_TRUE(f.result && *f.result);
    EXPECT_EQ((*f.result)->cacheType, CacheType::none);
}

TEST(RetryTest, CancellingDuringTheWaitEndsTheLoadAtOnce) {
    Retrying f;
    f.stub->stub("https://media.zova.app/a.png", 500, "down");
    f.start("https://media.zova.app/a.png");
    // Falls between the failed first request and the retry due at 1 second.
    f.time.run(500ms);
    f.task->cancel();
    // Lets the cancellation be delivered without moving the clock, which shows that it does not
    // wait for the retry's time.
    f.time.run(0s);
    ASSERT_TRUE(f.result && !*f.result);
    EXPECT_EQ(f.result->error().reason, ImageLoadError::Reason::cancelled);
    f.time.run(60s);
    EXPECT_EQ(f.requests(), 1u);
}
