#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "CompositionRoot/PushServiceMakers.hpp"
#include "Core/Locator/Locator.hpp"
#include "Services/MetricsManager/MetricsManager.hpp"
#include "Services/OneSignalService/OneSignalService.hpp"
#include "cloud/Auth.hpp"
#include "cloud/User.hpp"
#include "foundation/JSONValue.hpp"
#include "foundation/RunLoop.hpp"
#include "foundation/UUID.hpp"
#include "foundation/UserDefaults.hpp"
#include "vendors/OneSignal.hpp"
#include "vendors/VendorKeys.hpp"
#include "vendors/VendorOutbox.hpp"

namespace zova {
namespace {

bool waitFor(const std::function<bool()>& condition) {
    return foundation::RunLoop::main().runUntil(condition, std::chrono::seconds(20));
}

std::optional<std::string> pushIdentity() { return vendors::OneSignal::shared()->externalId(); }

// Signs in with a fresh e-mail account and answers its user id.
std::string signInWithNewEmailUser() {
    bool done = false;
    cloud::Auth::auth()->createUser(foundation::UUID().uuidString() + "@example.com", "secret-Pass-1",
                                    [&](auto result) { done = result.has_value(); });
    EXPECT_TRUE(waitFor([&] { return done; }));
    const auto user = cloud::Auth::auth()->currentUser();
    return user ? user->uid() : std::string();
}

// The app's analytics identification of whoever is signed in now, as the account service does
// after a sign-in or a launch ("nil" without a user).
void identifyCurrentUser() {
    const auto user = cloud::Auth::auth()->currentUser();
    Locator::shared().resolve<MetricsManager>()->identify(user ? user->uid() : std::string("nil"));
}

// The push identity is given to real signed-in users only, whatever path identifies them, and
// follows sign-outs and account switches by itself.
TEST(PushIdentityAnswer, FollowsOnlyARealSignedInUser) {
    auto service = Locator::shared().resolve<OneSignalService>();
    ASSERT_TRUE(service);
    struct Step {
        const char* name;
        // Changes who is signed in; answers the push identity expected afterwards.
        std::function<std::optional<std::string>()> act;
    };
    const Step steps[] = {
        {"no user",
         [] {
             (void)cloud::Auth::auth()->signOut();
             return std::nullopt;
         }},
        {"anonymous user",
         []() -> std::optional<std::string> {
             bool done = false;
             cloud::Auth::auth()->signInAnonymously([&](auto result) { done = result.has_value(); });
             EXPECT_TRUE(waitFor([&] { return done; }));
             return std::nullopt;
         }},
        {"e-mail user", [] { return std::optional<std::string>(signInWithNewEmailUser()); }},
        {"sign-out",
         [] {
             (void)cloud::Auth::auth()->signOut();
             return std::nullopt;
         }},
        {"first account", [] { return std::optional<std::string>(signInWithNewEmailUser()); }},
        {"account switch", [] { return std::optional<std::string>(signInWithNewEmailUser()); }},
    };
    for (const auto& step : steps) {
        const auto expected = step.act();
        identifyCurrentUser();
        EXPECT_EQ(pushIdentity(), expected) << step.name << ": right after the identification";
        // The authentication state's own notice must agree once it has arrived.
        foundation::RunLoop::main().runUntil([] { return false; }, std::chrono::milliseconds(200));
        EXPECT_EQ(pushIdentity(), expected) << step.name;
    }
}

// A sign-out is followed without anyone identifying the placeholder.
TEST(PushIdentityAnswer, ASignOutLogsThePushServiceOutByItself) {
    auto service = Locator::shared().resolve<OneSignalService>();
    const auto uid = signInWithNewEmailUser();
    ASSERT_TRUE(waitFor([&] { return pushIdentity() == uid; }));
    ASSERT_TRUE(cloud::Auth::auth()->signOut());
    EXPECT_TRUE(waitFor([] { return !pushIdentity(); }));
}

// The push application is a deployment setting: configured, the push service starts with it
// (this build's bundle identifier picks the primary one).
TEST(PushServiceAnswer, StartsThePushServiceWithTheConfiguredApplication) {
    auto defaults = foundation::UserDefaults::standard();
    defaults->set(vendors::VendorKeys::kPushAppIDKey, std::string("3f1c9a2e-5b7d-4e8f-9a01-6c2d4b8e7f10"));
    defaults->set(vendors::VendorKeys::kPushAppIDSecondaryKey,
                  std::string("9b0e4d7a-1c2f-4a6b-8d3e-5f7a9c1b2d4e"));
    makeOneSignalService()->start({});
    defaults->removeObject(vendors::VendorKeys::kPushAppIDKey);
    defaults->removeObject(vendors::VendorKeys::kPushAppIDSecondaryKey);

    std::optional<std::string> appId;
    const auto rows = vendors::VendorOutbox::shared()->rows("push").value();
    for (const auto& row : rows) {
        const foundation::JSONValue payload(row.payload);
        if (row.kind != "initialize") continue;
        if (const auto* text = payload["appId"].stringValue()) appId = *text;
    }
    EXPECT_EQ(appId, "3f1c9a2e-5b7d-4e8f-9a01-6c2d4b8e7f10");
}

}  // namespace
}  // namespace zova
