#pragma once

#include <memory>

#include "Presentation/UserStories/15.MeditationOverview/Controller/Children/MoodTracker/MeditationOverviewMoodTrackerContracts.hpp"

namespace zova {

// Starts the mood tracker over the overview screen, as opened from the overview. The latest
// flow is kept while it runs (the flow itself holds its screen only weakly); a new tap
// replaces it.
class MeditationOverviewMoodTrackerRouter final : public IMeditationOverviewMoodTrackerRouter {
public:
    explicit MeditationOverviewMoodTrackerRouter(MoodCheckInFlowMaker makeFlow)
        : makeFlow_(std::move(makeFlow)) {}

    std::weak_ptr<ui::UIViewController> transitionHandler;

    void openMoodTracker() override;
    const std::shared_ptr<IMoodCheckInFlow>& currentFlow() const { return flow_; }

private:
    MoodCheckInFlowMaker makeFlow_;
    std::shared_ptr<IMoodCheckInFlow> flow_;
};

}  // namespace zova
