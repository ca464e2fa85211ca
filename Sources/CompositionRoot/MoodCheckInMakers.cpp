/*
 * Wires the mood check-in's offer, flow and overview row to services taken from the shared
 * locator. Nothing is shown here: the functions fill dependency structs with closures, and the
 * presentation code runs those closures later. The coordinator's dependencies are passed to both
 * flow makers as a function instead of a value.
 */
#include "CompositionRoot/MoodCheckInMakers.hpp"

#include "Core/Locator/Locator.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Presentation/UserStories/15.MeditationOverview/Controller/Children/MoodTracker/MeditationOverviewMoodTrackerAssembly.hpp"
#include "Presentation/UserStories/21.MoodTracker/Coordinator/MoodTrackerCoordinator.hpp"
#include "Presentation/UserStories/21.MoodTracker/Coordinator/MoodTrackerFlows.hpp"
#include "Presentation/UserStories/25.Banner/Controller/BannerViewController.hpp"
#include "Services/MetricsManager/MetricsManager.hpp"

namespace zova {
namespace {

// Copies the registered struct on every call, so a caller may change or move its result without
// touching the registered one. The pointer is dereferenced directly, so the registration has to
// happen before a flow asks for it.
MoodTrackerCoordinator::Dependencies coordinatorDependencies() {
    return *Locator::shared().resolve<MoodTrackerCoordinator::Dependencies>();
}

}  // namespace

MoodTrackerPromoInteraction::Dependencies makeMoodTrackerPromoDependencies() {
    MoodTrackerPromoInteraction::Dependencies dependencies;
    dependencies.settings = Locator::shared().resolve<UserSettings>();
    dependencies.showBanner = [](BannerModel model, BannerAnswerClosure closure) {
        // The metrics manager is resolved inside the two logging closures, when a banner is shown
        // or answered, and not while the banner is being built.
        auto banner = BannerAssembly::build(
            std::move(model), std::move(closure),
            BannerAssembly::defaults(
                [](MetricsBannerType type) {
                    Locator::shared().resolve<MetricsManager>()->logBannerShown(type);
                },
                [](MetricsBannerType type, const std::string& answer) {
                    Locator::shared().resolve<MetricsManager>()->logBannerAnswer(type, answer);
                },
                Locator::shared().resolve<UserSettings>()));
        return BannerAssembly::present(banner);
    };
    return dependencies;
}

MoodCheckInBeforeSession makeMoodCheckInBeforeSession() {
    MoodCheckInBeforeSession gate;
    // Each call builds a new offer with newly resolved settings, so offers share no interaction
    // object.
    gate.makeOffer = [] { return MoodTrackerPromoInteraction::make(makeMoodTrackerPromoDependencies()); };
    gate.makeFlow = moodTrackerFlowMaker(coordinatorDependencies);
    return gate;
}

std::shared_ptr<ui::UIViewController> makeOverviewMoodCheckIn(
    const std::shared_ptr<ui::UIViewController>& overview) {
    MeditationOverviewMoodTrackerAssembly::Dependencies dependencies;
    dependencies.makeFlow = overviewCheckInFlowMaker(coordinatorDependencies);
    return MeditationOverviewMoodTrackerAssembly::build(overview, std::move(dependencies));
}

}  // namespace zova
