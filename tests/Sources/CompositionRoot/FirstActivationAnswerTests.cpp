#include <gtest/gtest.h>

#include "CompositionRoot/AppShellDependencies.hpp"
#include "Core/Locator/Locator.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Services/MetricsManager/MetricsManager.hpp"
#include "Services/TrackingDependenciesConfigurator/TrackingDependenciesConfigurator.hpp"
#include "foundation/RunLoop.hpp"
#include "foundation/UserDefaults.hpp"
#include "tracking/ATTrackingManager.hpp"

namespace zova {
namespace {

// A first launch: the tracking question is asked (no prompter here, so the answer is "ask not
// to track") and its answer reaches the launch's tracking set-up before the step ends.
TEST(FirstActivationAnswer, TheTrackingAnswerReachesTheTrackingSetUp) {
    using Tracking = tracking::ATTrackingManager;
    foundation::UserDefaults::standard()->removeObject(Tracking::kStatusKey);
    auto settings = Locator::shared().resolve<UserSettings>();
    ASSERT_FALSE(settings->doneOnboarding());
    auto metrics = Locator::shared().resolve<MetricsManager>();
    auto configurator = Locator::shared().resolve<TrackingDependenciesConfigurator>();
    configurator->configure(nullptr, {}, false);
    ASSERT_FALSE(metrics->facebookMetric().initialized) << "the set-up waits for the answer";

    bool done = false;
    makeFirstActivationStep(settings)([&] { done = true; });
    ASSERT_TRUE(foundation::RunLoop::main().runUntil([&] { return done; }, std::chrono::seconds(10)));
    EXPECT_EQ(Tracking::trackingAuthorizationStatus(), Tracking::AuthorizationStatus::denied);
    EXPECT_TRUE(metrics->facebookMetric().initialized);
    EXPECT_FALSE(metrics->facebookMetric().trackingAuthorized);
    EXPECT_FALSE(configurator->appsflyerWaitForATT());
}

}  // namespace
}  // namespace zova
