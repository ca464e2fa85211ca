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

// The overview's check-in does not follow the flow's result; holding the flow keeps its
// coordinator alive while the sheet is up.
class OverviewCheckInFlow final : public IMoodCheckInFlow {
public:
    explicit OverviewCheckInFlow(std::shared_ptr<MoodTrackerCoordinator> coordinator)
        : coordinator_(std::move(coordinator)) {}
    void start() override { coordinator_->start(nullptr); }

private:
    std::shared_ptr<MoodTrackerCoordinator> coordinator_;
};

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
    dependencies.makeFlow = [](std::weak_ptr<ui::UIViewController> presenting,
                               MetricsFrom from) -> std::shared_ptr<IMoodCheckInFlow> {
        return std::make_shared<OverviewCheckInFlow>(
            MoodTrackerCoordinator::make(std::move(presenting), from, coordinatorDependencies()));
    };
    return MeditationOverviewMoodTrackerAssembly::build(overview, std::move(dependencies));
}

}  // namespace zova
