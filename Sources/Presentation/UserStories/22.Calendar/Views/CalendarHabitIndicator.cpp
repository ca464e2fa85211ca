/*
 * Picks the mark's image from two separate inputs, the user's goal and the day's tags. The tag
 * need not be the goal's own habit: a smoking goal with an alcohol tag still gives orange.
 */
#include "Presentation/UserStories/22.Calendar/Views/CalendarHabitIndicator.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "ui/UIImage.hpp"

namespace zova {

namespace {

// Matched exactly, so letter case counts. A new habit needs an entry here and its tag in
// hasHabitTag().
constexpr std::array<std::string_view, 3> kHabitGoals{"alcohol", "smoking", "gambling"};

}  // namespace

bool CalendarHabitIndicator::hasHabitTag(const MoodTrackerModel& mood) {
    return std::ranges::any_of(mood.tags, [](RateSessionTag tag) {
        return tag == RateSessionTag::alcohol || tag == RateSessionTag::smoking ||
               tag == RateSessionTag::gambling;
    });
}

std::optional<std::string> CalendarHabitIndicator::imageName(const std::optional<std::string>& personalGoal,
                                                             bool hasHabitTag) {
    if (!personalGoal || std::ranges::find(kHabitGoals, *personalGoal) == kHabitGoals.end())
        return std::nullopt;
    return hasHabitTag ? "habit_indicator_orange" : "habit_indicator_green";
}

void CalendarHabitIndicator::update(const std::optional<std::string>& personalGoal, bool hasHabitTag) {
    if (const auto name = imageName(personalGoal, hasHabitTag)) setImage(ui::UIImage::named(*name));
}

}  // namespace zova
