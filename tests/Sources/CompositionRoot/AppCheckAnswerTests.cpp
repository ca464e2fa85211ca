/*
 * Resolves the app check factory twice to show that it is one object, installs it, and has the
 * back end's verifier accept a token it made.
 */
#include <gtest/gtest.h>

#include "Core/Locator/Locator.hpp"
#include "Services/AppCheck/ZovaAppCheckProviderFactory.hpp"
#include "cloud/App.hpp"
#include "cloud/AppCheck.hpp"
#include "foundation/RunLoop.hpp"

namespace zova {
namespace {

TEST(AppCheckAnswer, OneFactoryWhoseTokensTheBackEndAccepts) {
    auto factory = Locator::shared().resolve<ZovaAppCheckProviderFactory>();
    EXPECT_EQ(factory, Locator::shared().resolve<ZovaAppCheckProviderFactory>());
    cloud::AppCheck::setAppCheckProviderFactory(factory);

    // The outer optional marks that an answer came, the inner one whether it holds a token, hence
    // the double dereference below.
    std::optional<std::optional<std::string>> answer;
    factory->appCheckToken(false, [&](std::optional<std::string> token) { answer = std::move(token); });
    ASSERT_TRUE(foundation::RunLoop::main().runUntil([&] { return answer.has_value(); }));
    ASSERT_TRUE(*answer);
    EXPECT_TRUE(cloud::AppCheckTokenVerifier::verify(cloud::App::app()->backendPath(), **answer));
    // The installed factory is process-wide state, so it is taken out again for later tests.
    cloud::AppCheck::setAppCheckProviderFactory(nullptr);
}

}  // namespace
}  // namespace zova
