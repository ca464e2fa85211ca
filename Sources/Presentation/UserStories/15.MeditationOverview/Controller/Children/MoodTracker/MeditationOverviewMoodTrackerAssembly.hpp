#pragma once

#include <memory>

#include "Presentation/UserStories/15.MeditationOverview/Controller/Children/MoodTracker/MeditationOverviewMoodTrackerViewController.hpp"

namespace zova {

// Builds the overview's mood check-in: its router starts check-ins over `overview`.
struct MeditationOverviewMoodTrackerAssembly {
    struct Dependencies {
        MoodCheckInFlowMaker makeFlow;
    };
    static std::shared_ptr<MeditationOverviewMoodTrackerViewController> build(
        const std::shared_ptr<ui::UIViewController>& overview, Dependencies dependencies);
};

}  // namespace zova
