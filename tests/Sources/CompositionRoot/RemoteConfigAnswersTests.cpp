/*
 * Writes a remote configuration template into the back end's folder, then checks that the content
 * values and the A/B tests both read from it. The template must be on disk and the load finished
 * before any value is read.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Core/Locator/Locator.hpp"
#include "Services/ABTestService/IABTestConfigurator.hpp"
#include "Services/ABTestService/IABTestService.hpp"
#include "Services/ContentItems/RemoteConfigValues.hpp"
#include "Services/RemoteConfigService/RemoteConfigService.hpp"
#include "cloud/App.hpp"
#include "cloud/RemoteConfigTemplate.hpp"
#include "foundation/FileManager.hpp"
#include "foundation/RunLoop.hpp"

namespace zova {
namespace {

TEST(RemoteConfigAnswers, OneRemoteConfigurationFeedsTheTestsAndTheContentItems) {
    auto file = cloud::RemoteConfigTemplate::defaultFile(cloud::App::app()->backendPath());
    std::filesystem::create_directories(file.parent_path());
    ASSERT_TRUE(foundation::FileManager::defaultManager().write(
        foundation::dataFromString(
            R"({"parameters": {"recovery_tab": "true", "articles_hide_course": "true"}})"),
        file));

    auto remoteConfig = Locator::shared().resolve<RemoteConfigService>();
    // Two resolves give the same object, so the load awaited next is the one shared by all who
    // resolve it.
    EXPECT_EQ(remoteConfig, Locator::shared().resolve<RemoteConfigService>());
    ASSERT_TRUE(foundation::RunLoop::main().runUntil([&] { return !remoteConfig->isLoading.value(); }));

    EXPECT_EQ(RemoteConfigValues::stringValue(RemoteConfigValues::articlesHideCourseKey), "true");
    auto abTests = Locator::shared().resolve<IABTestService>();
    // Unlike the configuration, the test service is made anew for each resolve.
    EXPECT_NE(abTests, Locator::shared().resolve<IABTestService>());
    EXPECT_TRUE(abTests->isOn(ABTest::recoveryTab));
    // The template does not name this test, so it stays off.
    EXPECT_FALSE(abTests->isOn(ABTest::stickyBanner));
    EXPECT_NE(Locator::shared().resolve<IABTestConfigurator>(), nullptr);
}

}  // namespace
}  // namespace zova
