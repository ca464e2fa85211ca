#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Services/MoodTracker/RateSessionTag.hpp"

namespace zova {

// The life areas a mood check-in offers: nine, led by the habit the user wants to leave when
// the onboarding goal (`personalGoal`, matched exactly) is "alcohol", "smoking" or "gambling".
std::vector<RateSessionTag> moodTags(const std::optional<std::string>& personalGoal);

}  // namespace zova
