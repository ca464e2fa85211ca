/*
 * Writes a remote configuration template to the backend's default file, then checks that the one
 * shared metrics manager turns its parameters into "ab_" super properties on the Mixpanel
 * instance.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Core/Locator/Locator.hpp"
#include "Services/MetricsManager/MetricsManager.hpp"
#include "cloud/App.hpp"
#include "cloud/RemoteConfigTemplate.hpp"
#include "foundation/FileManager.hpp"
#include "foundation/RunLoop.hpp"

namespace zova {
namespace {

TEST(MetricsAnswer, OneManagerWhoseABPropertiesFollowTheRemoteConfiguration) {
    // The file has to be in place before the manager is set up and the session tracked, or the
    // fetched configuration would lack the value; its directory may not exist yet.
    auto file = cloud::RemoteConfigTemplate::defaultFile(cloud::App::app()->backendPath());
    std::filesystem::create_directories(file.parent_path());
    ASSERT_TRUE(foundation::FileManager::defaultManager().write(
        foundation::dataFromString(R"({"parameters": {"recovery_tab": "true"}})"), file));

    auto metrics = Locator::shared().resolve<MetricsManager>();
    ASSERT_EQ(metrics, Locator::shared().resolve<MetricsManager>());
    metrics->setupMixpanel();
    metrics->trackAppSession();
    auto instance = metrics->mixpanelMetric().instance();
    ASSERT_NE(instance, nullptr);
    // Looks for both the key and the value: recovery_tab set to "true" must arrive as
    // ab_recovery_tab holding the string "true", not a boolean.
    const auto registered = [&] {
        const auto properties = instance->currentSuperProperties();
        const auto found = properties.find("ab_recovery_tab");
        return found != properties.end() && found->second == vendors::MixpanelType(std::string("true"));
    };
    EXPECT_TRUE(foundation::RunLoop::main().runUntil(registered, std::chrono::seconds(30)));
    // The template written above does not name sticky_banner, yet its property is registered as
    // well.
    EXPECT_TRUE(instance->currentSuperProperties().contains("ab_sticky_banner"));
}

}  // namespace
}  // namespace zova
