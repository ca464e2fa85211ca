#pragma once

#include <memory>

#include "Presentation/UserStories/21.MoodTracker/Promotion/MoodCheckInBeforeSession.hpp"
#include "Presentation/UserStories/21.MoodTracker/Promotion/MoodTrackerPromoInteraction.hpp"

namespace ui {
class UIViewController;
}

namespace zova {

// The offer's settings and its banner screen, whose showing and answer go to analytics.
MoodTrackerPromoInteraction::Dependencies makeMoodTrackerPromoDependencies();

// The mood-tracker offer in front of a session opened from the catalogue, with the app's mood
// tracker behind its check-in answer.
MoodCheckInBeforeSession makeMoodCheckInBeforeSession();

// The session overview's mood check-in row for `overview`: its card and button start the app's
// mood tracker over the overview, as opened from the overview.
std::shared_ptr<ui::UIViewController> makeOverviewMoodCheckIn(
    const std::shared_ptr<ui::UIViewController>& overview);

}  // namespace zova
