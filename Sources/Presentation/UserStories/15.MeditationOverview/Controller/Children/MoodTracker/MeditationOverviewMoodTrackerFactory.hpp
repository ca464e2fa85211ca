#pragma once

#include "Presentation/UserStories/15.MeditationOverview/Controller/Children/MoodTracker/MeditationOverviewMoodTrackerContracts.hpp"

namespace zova {

// The mood card of the check-in: the mood tracker's title over its illustration.
class MeditationOverviewMoodTrackerFactory final : public IMeditationOverviewMoodTrackerFactory {
public:
    static constexpr const char* titleKey = "moodTracker_title";
    static constexpr const char* imageName = "mood_illustration_image";

    MoodTrackerView::ConfigurationModel moodCard() const override;
};

}  // namespace zova
