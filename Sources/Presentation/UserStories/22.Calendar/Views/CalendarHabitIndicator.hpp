#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Services/MoodTracker/MoodTrackerModel.hpp"
#include "ui/UIImageView.hpp"

namespace zova {

// The small mark of a day in the calendar and the history for users whose goal is to break a
// habit: orange on a day whose mood record names the habit (alcohol, smoking or gambling),
// green on a day with a mood record without one. Its image is its whole state.
class CalendarHabitIndicator : public ui::UIImageView {
public:
    static constexpr ui::CGFloat side = 10;

    static std::shared_ptr<CalendarHabitIndicator> make() {
        return std::make_shared<CalendarHabitIndicator>();
    }

    // Whether a mood record's tags name one of the tracked habits.
    static bool hasHabitTag(const MoodTrackerModel& mood);
    // The image for a day, when the user's goal is a habit; none otherwise.
    static std::optional<std::string> imageName(const std::optional<std::string>& personalGoal,
                                                bool hasHabitTag);

    // Sets the day's mark; a user without a habit goal keeps the image as it was (an owner that
    // reuses the view clears it first).
    void update(const std::optional<std::string>& personalGoal, bool hasHabitTag);
    void clear() { setImage(std::nullopt); }
};

}  // namespace zova
