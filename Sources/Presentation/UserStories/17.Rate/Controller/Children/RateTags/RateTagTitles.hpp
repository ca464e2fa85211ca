#pragma once

#include <string>
#include <string_view>

#include "Services/MoodTracker/RateSessionTag.hpp"

namespace zova {

// The text key a tag chip shows: "player_…" for the three session tags, "moodTracker_…" for the
// life areas.
std::string_view titleKey(RateSessionTag tag);
// The tag's title in the current language.
std::string localizedTitle(RateSessionTag tag);

}  // namespace zova
