/*
 * Drives the push service against a vendor SDK object, with lambdas standing in for the account:
 * one says who is signed in, the other records push ids written to it. Tests change the signed-in
 * user first and call identify() afterwards, because the service asks the lambda rather than
 * trusting the name it is given. Manual time then runs the queued SDK work.
 */
#include <gtest/gtest.h>

#include "Services/OneSignalService/OneSignalService.hpp"
#include "foundation/FileManager.hpp"
#include "testsupport/ManualTime.hpp"
#include "vendors/VendorOutbox.hpp"

using namespace zova;

TEST(OneSignalService, ThePushIdentityFollowsSignInAndSignOut) {
    testsupport::ManualTime time;
    auto sdk = vendors::OneSignal::make(vendors::VendorOutbox::shared(),
                                        foundation::FileManager::dataRoot() / "push-service.json");
    std::optional<std::string> signedIn;
    std::vector<std::string> stored;
    // The lambdas hold references to the locals above, which are declared before the service and
    // so outlive it.
    auto service = OneSignalService::make({sdk,
                                           [&] { return signedIn; },
                                           [&](const std::string& pushID) { stored.push_back(pushID); },
                                           "app",
                                           {}});
    service->start({});

    // Nobody signed in: the placeholder gets no push identity.
    service->identify("nil");
    time.runUntilIdle();
    EXPECT_FALSE(sdk->externalId());
    EXPECT_TRUE(stored.empty());

    // Signed in: the push service's id reaches the account once the state names the user.
    signedIn = "u1";
    service->identify("u1");
    time.runUntilIdle();
    EXPECT_EQ(sdk->externalId(), "u1");
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0], sdk->onesignalId());

    // Identified again with the same user: written at once, and the login follows.
    service->identify("u1");
    time.runUntilIdle();
    // A lower bound, since one write happens at once and the login may bring another.
    EXPECT_GE(stored.size(), 2u);

    // Signed out: logged out, and a late state change naming the old user writes nothing.
    const auto before = stored.size();
    signedIn.reset();
    service->identify("u1");
    time.runUntilIdle();
    EXPECT_FALSE(sdk->externalId());
    // Calls the state handler directly. The state still names u1 but nobody is signed in, so the
    // push id is dropped.
    service->onUserStateDidChange({std::string("push-1"), std::string("u1")});
    EXPECT_EQ(stored.size(), before);

    // Another user's state never reaches this account.
    signedIn = "u2";
    // Here someone is signed in, but u3 is not u2. A push id is written only when the state's user
    // matches the signed-in one.
    service->onUserStateDidChange({std::string("push-9"), std::string("u3")});
    EXPECT_EQ(stored.size(), before);
}

TEST(OneSignalService, ThePushApplicationFollowsTheBuildsExactBundleIdentifier) {
    const OneSignalService::PushAppIDs ids{"primary-id", "secondary-id"};
    struct Case {
        std::optional<std::string> bundle;
        const char* expected;
    };
    // Only the exact text selects the secondary id. Longer, shorter and differently cased
    // identifiers fall back to the primary one, and so does a missing identifier.
    const Case cases[] = {
        {std::string("app.zovahome"), "secondary-id"},
        {std::string("app.zovahome.zova"), "primary-id"},
        {std::string("app.zovahome.zova.beta"), "primary-id"},
        {std::string("app.zovahom"), "primary-id"},
        {std::string("APP.ZOVAHOME"), "primary-id"},
        {std::nullopt, "primary-id"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OneSignalService::pushAppId(c.bundle, ids), c.expected) << c.bundle.value_or("none");
}

TEST(OneSignalService, AReleasedServiceIsToldNothingMore) {
    testsupport::ManualTime time;
    auto sdk = vendors::OneSignal::make(vendors::VendorOutbox::shared(),
                                        foundation::FileManager::dataRoot() / "push-service-release.json");
    int stored = 0;
    auto service = OneSignalService::make({sdk,
                                           [] { return std::optional<std::string>("u1"); },
                                           [&](const std::string&) { ++stored; },
                                           "app",
                                           {}});
    service->start({});
    // A weak pointer watches without owning. If start() had left a strong reference in the SDK,
    // the reset would not end the service's life.
    std::weak_ptr<OneSignalService> watch = service;
    service.reset();
    EXPECT_TRUE(watch.expired()) << "the push service does not keep it alive";
    // The login comes after the release, so a callback still reaching the old service would raise
    // the counter.
    sdk->login("u1");
    time.runUntilIdle();
    EXPECT_EQ(stored, 0);
}
