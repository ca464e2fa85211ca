#pragma once

#include <string>
#include <string_view>

#include "Services/MoodTracker/MoodTrackerModel.hpp"

namespace zova {

// The text key shown under or beside a mood's emoji ("moodTracker_happiness" …).
std::string_view titleKey(MoodTrackerModel::MoodEmojiTag mood);
// The mood's title in the current language.
std::string localizedTitle(MoodTrackerModel::MoodEmojiTag mood);

}  // namespace zova
