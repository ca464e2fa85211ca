#pragma once

#include "Presentation/UserStories/21.MoodTracker/Promotion/MoodCheckInBeforeSession.hpp"

namespace zova {

// The mood-tracker offer in front of a session opened from the catalogue, with the app's mood
// tracker behind its check-in answer.
MoodCheckInBeforeSession makeMoodCheckInBeforeSession();

}  // namespace zova
