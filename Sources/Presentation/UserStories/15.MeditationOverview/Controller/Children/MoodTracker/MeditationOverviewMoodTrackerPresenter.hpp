#pragma once

#include <memory>

#include "Presentation/UserStories/15.MeditationOverview/Controller/Children/MoodTracker/MeditationOverviewMoodTrackerContracts.hpp"

namespace zova {

// Fills the check-in's mood card and hands its taps to the router. It keeps no state: each tap
// starts a new check-in.
class MeditationOverviewMoodTrackerPresenter final : public IMeditationOverviewMoodTrackerPresenter {
public:
    MeditationOverviewMoodTrackerPresenter(std::shared_ptr<IMeditationOverviewMoodTrackerRouter> router,
                                           std::shared_ptr<IMeditationOverviewMoodTrackerFactory> factory)
        : router_(std::move(router)), moodTrackerFactory_(std::move(factory)) {}

    std::weak_ptr<IMeditationOverviewMoodTrackerView> view;

    void viewDidLoad() override;
    void startCheckIn() override;

private:
    std::shared_ptr<IMeditationOverviewMoodTrackerRouter> router_;
    std::shared_ptr<IMeditationOverviewMoodTrackerFactory> moodTrackerFactory_;
};

}  // namespace zova
