/*
 * Maps a mood to its text key and looks up the localized title through that key.
 */
#include "Presentation/UserStories/21.MoodTracker/Presenter/MoodTitles.hpp"

#include <array>

#include "Core/Constants/StringLocalization.hpp"

namespace zova {

// The mood's numeric value is the index, so this order must match the enum's: value 4 gives
// `moodTracker_calm`. Values must stay within 0 to 11.
std::string_view titleKey(MoodTrackerModel::MoodEmojiTag mood) {
    static constexpr std::array<std::string_view, 12> keys{
        "moodTracker_happiness", "moodTracker_delight", "moodTracker_love",   "moodTracker_joy",
        "moodTracker_calm",      "moodTracker_fatigue", "moodTracker_doubt",  "moodTracker_boredom",
        "moodTracker_anxiety",   "moodTracker_anger",   "moodTracker_stress", "moodTracker_sadness",
    };
    return keys[static_cast<std::size_t>(mood)];
}

std::string localizedTitle(MoodTrackerModel::MoodEmojiTag mood) { return localized(titleKey(mood)); }

}  // namespace zova
