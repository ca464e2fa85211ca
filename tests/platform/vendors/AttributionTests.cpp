/*
 * Checks the attribution client through a delegate that collects link results and through the rows
 * in the outbox. Results are delivered by way of the event loop, so the tests run the clock until
 * it is idle before they look at them. The cases are a link opened while running, a deferred link
 * stored in the user defaults, and a start that waits for the tracking answer.
 */
#include <gtest/gtest.h>

#include "VendorTestSupport.hpp"
#include "foundation/DispatchQueue.hpp"
#include "foundation/UserDefaults.hpp"
#include "testsupport/ManualTime.hpp"
#include "vendors/AppsFlyerLib.hpp"
#include "vendors/VendorKeys.hpp"

namespace {

using vendors::AppsFlyerLib;
using vendors::DeepLinkResult;

struct Recorder : vendors::DeepLinkDelegate {
    std::vector<DeepLinkResult> results;
    void didResolveDeepLink(const DeepLinkResult& result) override { results.push_back(result); }
};

class AttributionTest : public ::testing::Test {
protected:
    testsupport::ManualTime time;
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
    // The initialiser uses `recorder`, so it must stay declared after it; members are built in the
    // order of their declaration.
    std::shared_ptr<AppsFlyerLib> sdk = [this] {
        auto made = AppsFlyerLib::make(vendors::VendorOutbox::shared());
        made->appsFlyerDevKey = vendors::VendorKeys::attributionDevKey();
        made->appleAppID = "id1234";
        made->setDeepLinkDelegate(recorder);
        return made;
    }();
};

TEST_F(AttributionTest, AnOpenedLinkResolvesWithItsClickEventAndTheOutboxKeepsNoTokenValue) {
    sdk->start();
    time.runUntilIdle();
    ASSERT_EQ(recorder->results.size(), 1u);
    EXPECT_EQ(recorder->results[0].status, DeepLinkResult::Status::notFound)
        << "first start without a deferred link";

    auto url = foundation::URL::make(
                   "https://zova.onelink.me/abc?deep_link_value=customToken&deep_link_sub1=SECRET-TOKEN-1")
                   .value();
    EXPECT_TRUE(sdk->handleOpen(url));
    // The link with the custom scheme is refused and reports nothing, so the results grow from one
    // to two and not to three.
    EXPECT_FALSE(sdk->handleOpen(foundation::URL::make("zova://open?x=1").value()));
    time.runUntilIdle();
    ASSERT_EQ(recorder->results.size(), 2u);
    const auto& found = recorder->results[1];
    EXPECT_EQ(found.status, DeepLinkResult::Status::found);
    ASSERT_TRUE(found.deepLink);
    EXPECT_EQ(found.deepLink->deeplinkValue(), "customToken");
    EXPECT_EQ(found.deepLink->clickEvent.at("deep_link_sub1"), "SECRET-TOKEN-1");
    EXPECT_FALSE(found.deepLink->isDeferred);

    sdk->registerUninstall(foundation::dataFromString("device-token-bytes"));
    sdk->handlePushNotification(foundation::JSONObject{{"aps", foundation::JSONObject{}}, {"af", "x"}});
    // The delegate received the link's token in full above, but none of these values may appear in
    // what the outbox stores.
    const auto text = vendortest::outboxText();
    for (const char* secret : {"SECRET-TOKEN-1", "device-token-bytes", "Kq9IlUo2OaPu0DoDf1YdSp"}) {
        EXPECT_EQ(text.find(secret), std::string::npos) << secret;
    }
}

TEST_F(AttributionTest, TheDeferredLinkResolvesOnTheFirstStartOnly) {
    // The link is put in place before the first start, which is when the client looks for it.
    foundation::UserDefaults::standard()->set(
        AppsFlyerLib::kDeferredDeepLinkKey,
        std::string("https://zova.onelink.me/x?deep_link_value=googleAds&deep_link_sub1=c1"));
    sdk->start();
    // The second call adds neither a result nor a row.
    sdk->start();
    time.runUntilIdle();
    ASSERT_EQ(recorder->results.size(), 1u);
    EXPECT_TRUE(recorder->results[0].deepLink->isDeferred);
    EXPECT_EQ(recorder->results[0].deepLink->clickEvent.at("deep_link_sub1"), "c1");
    EXPECT_EQ(vendortest::rows("attribution").size(), 1u) << "one start per launch";

    // A second client on the same outbox plays the next launch. It gets no result at all, not even
    // `notFound`, because the deferred link is looked up on the first start only.
    auto nextLaunch = AppsFlyerLib::make(vendors::VendorOutbox::shared());
    auto later = std::make_shared<Recorder>();
    nextLaunch->setDeepLinkDelegate(later);
    nextLaunch->start();
    time.runUntilIdle();
    EXPECT_TRUE(later->results.empty());
}

TEST_F(AttributionTest, StartWaitsForTheTrackingAnswerOrItsTimeLimit) {
    struct Case {
        bool answer;
        int secondsUntilStart;
    };
    // One launch gets its answer after 5 seconds and starts then; the other gets none and has to
    // wait for the 120-second limit.
    for (const Case c : {Case{true, 5}, Case{false, 120}}) {
        auto launch = AppsFlyerLib::make(vendors::VendorOutbox::shared());
        launch->waitForATTUserAuthorization(120);
        launch->start();
        EXPECT_TRUE(launch->isWaitingForTrackingAnswer());
        time.run(std::chrono::seconds(5));
        if (c.answer) launch->trackingAuthorizationDidChange();
        EXPECT_EQ(launch->isStarted(), c.answer);
        // Together with the 5 seconds before, this makes 121, just past the limit. The answered
        // launch runs through it too, which shows that the expired limit does not start it a
        // second time.
        time.run(std::chrono::seconds(116));
        EXPECT_TRUE(launch->isStarted()) << c.secondsUntilStart;
    }
    auto rows = vendortest::rows("attribution");
    ASSERT_EQ(rows.size(), 2u) << "each launch starts once, also when the answer comes before the limit";
    EXPECT_TRUE(rows[0].payload.find("waitedForTrackingAnswer")->boolValue().value());
}

}  // namespace
