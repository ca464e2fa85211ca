/*
 * Checks the account and sign-in services that the shared locator hands out, using the default
 * cloud app. The calls answer through callbacks, so each test runs the main run loop until a
 * captured variable changes or a time limit passes. The steps build on each other, which is why
 * the waits are assertions that end the test.
 */
#include <gtest/gtest.h>

#include "Core/Locator/Locator.hpp"
#include "Presentation/AppShell/Flow/Launch/LaunchAuth.hpp"
#include "Services/AuthService/AuthService.hpp"
#include "Services/EmailVerificationService/IEmailVerificationService.hpp"
#include "Services/UserAccountService/UserAccountService.hpp"
#include "cloud/Auth.hpp"
#include "cloud/DocumentReference.hpp"
#include "cloud/Firestore.hpp"
#include "cloud/User.hpp"
#include "foundation/RunLoop.hpp"

namespace zova {
namespace {

// Signs in, writes the user's document, fetches the account and compares it with what was written.
// The user's id names the document, so signing in has to finish first.
TEST(AccountAnswer, OneAccountServiceOverTheDefaultAppPublishesTheAccount) {
    auto service = Locator::shared().resolve<UserAccountService>();
    ASSERT_EQ(service, Locator::shared().resolve<UserAccountService>());

    bool signedIn = false;
    cloud::Auth::auth()->signInAnonymously([&](auto result) { signedIn = result.has_value(); });
    ASSERT_TRUE(foundation::RunLoop::main().runUntil([&] { return signedIn; }, std::chrono::seconds(30)));
    const auto uid = cloud::Auth::auth()->currentUser()->uid();
    // The outer optional tells that the callback ran, the inner one carries its error. The wait
    // looks only at the outer one.
    std::optional<std::optional<foundation::Error>> written;
    cloud::Firestore::firestore()
        ->document("users/" + uid)
        .setData({{"onboarding", cloud::Value::Map{{"gender", "female"}}}}, true,
                 [&](auto error) { written = error; });
    ASSERT_TRUE(
        foundation::RunLoop::main().runUntil([&] { return written.has_value(); }, std::chrono::seconds(30)));
    bool fetched = false;
    // Asks the server, so the answer below has to come from the document just written.
    service->fetchAccount(cloud::FirestoreSource::server, [&](auto) { fetched = true; });
    ASSERT_TRUE(foundation::RunLoop::main().runUntil([&] { return fetched; }, std::chrono::seconds(30)));

    const auto account = service->accountStore()->fetchedUserAccount();
    ASSERT_TRUE(account);
    EXPECT_EQ(account->authUID, uid);
    EXPECT_EQ(account->fetchedOnboarding->at(OnboardingQuestionID::gender), "female");
}

// The launch's wait for a custom token takes the one a sign-in link hands the application's
// authentication service, also when the link came first.
TEST(AccountAnswer, TheApplicationsAuthServiceHandsALinksTokenToTheLaunchWait) {
    auto service = Locator::shared().resolve<AuthService>();
    ASSERT_EQ(service, Locator::shared().resolve<AuthService>());
    // Both routes must lead to one object: the launch below is built on the resolved service,
    // while the token goes in through appAuthService().
    ASSERT_EQ(std::static_pointer_cast<IAuthService>(service), appAuthService());
    EXPECT_EQ(Locator::shared().resolve<IEmailVerificationService>(),
              Locator::shared().resolve<IEmailVerificationService>());
    EXPECT_TRUE(Locator::shared().resolve<IChangePasswordService>());

    auto launch = makeCloudLaunchAuth(cloud::Auth::auth(), service);
    // The token arrives before anyone waits for it, so the service has to hold it until
    // waitForCustomToken asks.
    appAuthService()->signIn("link-token", MetricsDeeplinkHost::appsFlyer);
    std::optional<std::optional<std::string>> waited;
    launch->waitForCustomToken(3, [&](std::optional<std::string> token) { waited = token; });
    ASSERT_TRUE(
        foundation::RunLoop::main().runUntil([&] { return waited.has_value(); }, std::chrono::seconds(5)));
    EXPECT_EQ(*waited, "link-token");
}

}  // namespace
}  // namespace zova
