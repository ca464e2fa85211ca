#include "CompositionRoot/MoodCheckInMakers.hpp"

#include "Core/Locator/Locator.hpp"
#include "Presentation/UserStories/15.MeditationOverview/Controller/Children/MoodTracker/MeditationOverviewMoodTrackerAssembly.hpp"
#include "Presentation/UserStories/21.MoodTracker/Coordinator/MoodTrackerCoordinator.hpp"
#include "Presentation/UserStories/21.MoodTracker/Coordinator/MoodTrackerFlows.hpp"

namespace zova {
namespace {

MoodTrackerCoordinator::Dependencies coordinatorDependencies() {
    return *Locator::shared().resolve<MoodTrackerCoordinator::Dependencies>();
}

}  // namespace

MoodCheckInBeforeSession makeMoodCheckInBeforeSession() {
    MoodCheckInBeforeSession gate;
    gate.makeOffer = [] {
        return MoodTrackerPromoInteraction::make(MoodTrackerPromoInteraction::defaults());
    };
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
