#pragma once

#include <functional>

#include "Presentation/UserStories/1.Onboarding/MoodCheckIn/MoodTrackerPromoHandling.hpp"
#include "Presentation/UserStories/15.MeditationOverview/Controller/Children/MoodTracker/MeditationOverviewMoodTrackerContracts.hpp"
#include "Presentation/UserStories/21.MoodTracker/Coordinator/MoodTrackerCoordinator.hpp"

namespace zova {

// The mood check-in before a session as the catalogue's promotion runs it: the answer is
// whether a mood was saved, given when the sheet closes.
class MoodTrackerCheckInFlow final : public IMoodTrackerFlow {
public:
    explicit MoodTrackerCheckInFlow(std::shared_ptr<MoodTrackerCoordinator> coordinator)
        : coordinator_(std::move(coordinator)) {}
    void start(std::function<void(std::optional<bool>)> completion) override;

private:
    std::shared_ptr<MoodTrackerCoordinator> coordinator_;
};

// Makes check-in flows with dependencies taken anew for each.
MoodTrackerFlowMaker moodTrackerFlowMaker(std::function<MoodTrackerCoordinator::Dependencies()> dependencies);

// The session overview's mood check-in: the overview does not follow the flow's result; holding
// the flow keeps its coordinator alive while the sheet is up.
class OverviewCheckInFlow final : public IMoodCheckInFlow {
public:
    explicit OverviewCheckInFlow(std::shared_ptr<MoodTrackerCoordinator> coordinator)
        : coordinator_(std::move(coordinator)) {}
    void start() override;

private:
    std::shared_ptr<MoodTrackerCoordinator> coordinator_;
};

// Makes the overview's check-in flows with dependencies taken anew for each.
MoodCheckInFlowMaker overviewCheckInFlowMaker(
    std::function<MoodTrackerCoordinator::Dependencies()> dependencies);

}  // namespace zova
