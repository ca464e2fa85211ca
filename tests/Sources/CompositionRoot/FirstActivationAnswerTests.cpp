#include <gtest/gtest.h>

#include <algorithm>

#include "CompositionRoot/AppShellDependencies.hpp"
#include "Core/Locator/Locator.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Services/AppsFlyerService/AppsFlyerService.hpp"
#include "Services/MetricsManager/MetricsManager.hpp"
#include "Services/TrackingDependenciesConfigurator/TrackingDependenciesConfigurator.hpp"
#include "foundation/RunLoop.hpp"
#include "foundation/UserDefaults.hpp"
#include "tracking/ATTrackingManager.hpp"
#include "vendors/AppsFlyerLib.hpp"
#include "vendors/VendorOutbox.hpp"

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
    EXPECT_FALSE(
        Locator::shared().resolve<AppsFlyerService>()->appsFlyerShared()->isWaitingForTrackingAnswer())
        << "the attribution SDK no longer waits for the answer";
}

long facebookActivations() {
    const auto rows = vendors::VendorOutbox::shared()->rows("facebook").value();
    return std::ranges::count_if(rows, [](const auto& row) { return row.kind == "activateApp"; });
}

// Each activation starts the attribution SDK; Facebook hears of it only with both consents.
TEST(FirstActivationAnswer, ActivationsStartAttributionAndTellFacebookOnlyWithConsent) {
    auto shell = makeAppDelegateDependencies();
    ASSERT_TRUE(shell.coordinator.activationServices);
    auto& facebook = Locator::shared().resolve<MetricsManager>()->facebookMetric();
    facebook.initialized = true;
    facebook.trackingAuthorized = false;
    const auto before = facebookActivations();
    shell.coordinator.activationServices();
    EXPECT_TRUE(Locator::shared().resolve<AppsFlyerService>()->appsFlyerShared()->isStarted());
    EXPECT_EQ(facebookActivations(), before) << "tracking refused";
    facebook.trackingAuthorized = true;
    shell.coordinator.activationServices();
    EXPECT_EQ(facebookActivations(), before + 1);
    facebook.initialized = false;
    facebook.trackingAuthorized = false;
}

}  // namespace
}  // namespace zova
