/*
 * Takes App Check tokens from the request to the check: a token is fetched for a device's app and
 * then given to the verifier, which works on the same shared back end. Fetching is a callback call
 * that cloudtest::wait turns into a plain return value. The clock is moved by hand, so renewal and
 * expiry are reached without sleeping. The provider factory and two environment variables belong
 * to the whole process, and TearDown resets them after each test.
 */
#include <gtest/gtest.h>

#include "../CloudTestSupport.hpp"
#include "cloud/AppCheck.hpp"
#include "cloud/AppCheckDebugProvider.hpp"
#include "foundation/FileManager.hpp"
#include "testsupport/ManualTime.hpp"

namespace {

using TokenResult = std::expected<cloud::AppCheckToken, foundation::Error>;

class AppCheckTest : public ::testing::Test {
protected:
    void TearDown() override {
        // A factory left registered would apply to the next test in this process, which expects
        // the default one.
        cloud::AppCheck::setAppCheckProviderFactory(nullptr);
        ::unsetenv("ZOVA_CLOUD_OFFLINE");
        ::unsetenv("ZOVA_APP_CHECK_DEBUG_TOKEN");
    }
    TokenResult token(cloud::AppCheck& appCheck, bool force) {
        return cloudtest::wait<TokenResult>([&](auto done) { appCheck.token(force, std::move(done)); });
    }
    void registerDebugToken(const std::string& secret) {
        std::filesystem::create_directories(cloudtest::sharedBackend().parent_path());
        // The secret goes on the second line, after an unrelated entry, so a match has to work
        // line by line. ASSERT_TRUE only returns from this helper, and the calling test goes on.
        ASSERT_TRUE(foundation::FileManager::defaultManager().write(
            foundation::dataFromString("other\n" + secret + "\n"),
            cloudtest::sharedBackend().parent_path() / "appcheck-debug-tokens.txt"));
    }
    // Declared before `device` so that the manual clock is already in place when the device is
    // made and outlives it.
    testsupport::ManualTime time;
    cloudtest::Device device = cloudtest::Device::make("phone");
};

TEST_F(AppCheckTest, AttestationTokensAreCachedVerifiedAndExpire) {
    auto appCheck = std::make_shared<cloud::AppCheck>(device.app);
    auto first = token(*appCheck, false);
    ASSERT_TRUE(first);
    EXPECT_EQ(cloud::AppCheckTokenVerifier::verify(cloudtest::sharedBackend(), first->token).value(),
              "app.zovahome.zova");
    EXPECT_EQ(token(*appCheck, false)->token, first->token);
    EXPECT_NE(token(*appCheck, true)->token, first->token);

    // Within five minutes of the end a new token is fetched; past the end the old one is refused.
    time.clock().setDate(first->expirationDate - 200);
    // 200 seconds before the end the first token would still verify, but it is inside the 300
    // second window, so an unforced call has to fetch.
    auto renewed = token(*appCheck, false);
    EXPECT_NE(renewed->token, first->token);
    time.clock().setDate(first->expirationDate + 1);
    auto expired = cloud::AppCheckTokenVerifier::verify(cloudtest::sharedBackend(), first->token);
    ASSERT_FALSE(expired);
    EXPECT_EQ(expired.error().code, static_cast<long>(cloud::AppCheck::ErrorCode::permissionDenied));
    EXPECT_TRUE(cloud::AppCheckTokenVerifier::verify(cloudtest::sharedBackend(), renewed->token));
}

TEST_F(AppCheckTest, ForgedTokensAndAnOfflineBackEndAreRefused) {
    auto appCheck = std::make_shared<cloud::AppCheck>(device.app);
    auto genuine = token(*appCheck, false).value();
    auto forged = genuine.token;
    // Swaps one character in the middle for 'A', or for 'B' if it already was 'A', so the forged
    // text differs whatever the token was.
    forged[forged.size() / 2] = forged[forged.size() / 2] == 'A' ? 'B' : 'A';
    for (const std::string& bad : {forged, std::string(), std::string("a.b.c")}) {
        EXPECT_FALSE(cloud::AppCheckTokenVerifier::verify(cloudtest::sharedBackend(), bad)) << bad;
    }
    ::setenv("ZOVA_CLOUD_OFFLINE", "1", 1);
    // Forced, because an unforced call could be answered from the cached genuine token without
    // reaching the back end.
    auto offline = token(*appCheck, true);
    ASSERT_FALSE(offline);
    EXPECT_EQ(offline.error().code, static_cast<long>(cloud::AppCheck::ErrorCode::serverUnreachable));
}

TEST_F(AppCheckTest, TheDebugProviderNeedsADebugTokenTheBackEndKnows) {
    // The factory is registered before the AppCheck object is made, so that object gets its tokens
    // from the debug provider.
    cloud::AppCheck::setAppCheckProviderFactory(std::make_shared<cloud::AppCheckDebugProviderFactory>());
    ::setenv("ZOVA_APP_CHECK_DEBUG_TOKEN", "dev-secret-1", 1);
    auto appCheck = std::make_shared<cloud::AppCheck>(device.app);
    auto unknown = token(*appCheck, true);
    ASSERT_FALSE(unknown);
    EXPECT_EQ(unknown.error().code, static_cast<long>(cloud::AppCheck::ErrorCode::permissionDenied));
    // Only the back end's list changes between the two calls, so the same AppCheck object must
    // recover from a refusal.
    registerDebugToken("dev-secret-1");
    auto accepted = token(*appCheck, true);
    ASSERT_TRUE(accepted);
    EXPECT_TRUE(cloud::AppCheckTokenVerifier::verify(cloudtest::sharedBackend(), accepted->token));
    // The debug secret must not appear in clear text inside the token it was exchanged for.
    EXPECT_EQ(accepted->token.find("dev-secret-1"), std::string::npos);
}

TEST_F(AppCheckTest, WithoutASettingTheDebugTokenIsMadeOnceAndKept) {
    const auto made = cloud::AppCheckDebugProvider::debugToken();
    EXPECT_GE(made.size(), 32u);
    EXPECT_EQ(cloud::AppCheckDebugProvider::debugToken(), made);
}

}  // namespace
