/*
 * Drives the Facebook event, settings and URL-opening classes and checks what they leave behind.
 * Events go from AppEvents into the shared outbox, and the test reads them back through the
 * vendortest helpers, so row order and row count both matter. The deferred link and the
 * application id travel the other way, from UserDefaults into the vendor classes, so they are set
 * before the call that reads them.
 */
#include <gtest/gtest.h>

#include "VendorTestSupport.hpp"
#include "cloud/SecureFile.hpp"
#include "foundation/UserDefaults.hpp"
#include "testsupport/ManualTime.hpp"
#include "vendors/AppEvents.hpp"
#include "vendors/FacebookApplicationDelegate.hpp"
#include "vendors/FacebookSettings.hpp"

namespace {

using vendors::AppEventUserDataType;

TEST(FacebookEventsTest, UserDataIsKeptHashedAndRowsCarryTheTrackingSwitches) {
    vendors::AppEvents events(vendors::VendorOutbox::shared());
    // Set before the first event, because the loop below expects the switch to be true in all
    // rows, including the first.
    vendors::FacebookSettings::shared()->setAdvertiserTrackingEnabled(true);
    struct Case {
        std::optional<std::string> value;
        AppEventUserDataType type;
        std::optional<std::string> hash;
    };
    const Case cases[] = {
        {" Ada@Example.com ", AppEventUserDataType::email, cloud::SecureFile::sha256Hex("ada@example.com")},
        {"m", AppEventUserDataType::gender, cloud::SecureFile::sha256Hex("m")},
        {"", AppEventUserDataType::gender, std::nullopt},
        {std::nullopt, AppEventUserDataType::firstName, std::nullopt}};
    for (const auto& c : cases) {
        events.setUserData(c.value, c.type);
        EXPECT_EQ(events.userDataHash(c.type), c.hash);
    }
    events.setUserID("uid-1");
    events.activateApp();

    auto rows = vendortest::rows("facebook");
    // Four setUserData calls, two of them with nothing to hash, then setUserID and activateApp: 4
    // + 1 + 1 = 6.
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(*rows[0].payload.find("type")->stringValue(), "em");
    EXPECT_EQ(rows[4].kind, "userID");
    EXPECT_EQ(rows[5].kind, "activateApp");
    for (const auto& row : rows)
        EXPECT_TRUE(row.payload.find("advertiserTrackingEnabled")->boolValue().value());
    // Both spellings are searched for, since a leak could happen before or after the address is
    // normalised.
    EXPECT_EQ(vendortest::outboxText().find("Ada@Example.com"), std::string::npos);
    EXPECT_EQ(vendortest::outboxText().find("ada@example.com"), std::string::npos);
}

TEST(FacebookEventsTest, TheDeferredAppLinkIsHandedOutOnce) {
    testsupport::ManualTime time;
    foundation::UserDefaults::standard()->set(vendors::AppLinkUtility::kDeferredAppLinkKey,
                                              std::string("zova://meditation?id=5"));
    using Result = std::optional<foundation::URL>;
    auto fetch = [] {
        return vendortest::wait<Result>([](auto done) {
            vendors::AppLinkUtility::fetchDeferredAppLink(
                [done = std::move(done)](auto url, auto) mutable { done(std::move(url)); });
        });
    };
    EXPECT_EQ(fetch()->absoluteString(), "zova://meditation?id=5");
    // The first fetch used up the stored link, so the second completes without a URL.
    EXPECT_FALSE(fetch());
}

TEST(FacebookEventsTest, TheSDKTakesOnlyItsOwnURLs) {
    // The accepted scheme is "fb" followed by this id, here "fb123".
    foundation::UserDefaults::standard()->set("FacebookAppID", std::string("123"));
    auto delegate = vendors::FacebookApplicationDelegate::shared();
    EXPECT_TRUE(
        delegate->open(foundation::URL::make("fb123://authorize").value(), std::nullopt, std::nullopt));
    EXPECT_FALSE(
        delegate->open(foundation::URL::make("zova://open").value(), std::string("x"), std::nullopt));
}

}  // namespace
