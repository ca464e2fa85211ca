/*
 * Finds a tag's text key by its position in a table, then looks that key up in the current
 * language.
 */
#include "Presentation/UserStories/17.Rate/Controller/Children/RateTags/RateTagTitles.hpp"

#include <array>

#include "Core/Constants/StringLocalization.hpp"

namespace zova {

std::string_view titleKey(RateSessionTag tag) {
    // The order must follow the enum's values, because the value is the index: 0 reads the first
    // key and 3 reads "moodTracker_work". Too many keys do not compile, but a missing one leaves
    // an empty key at the end.
    static constexpr std::array<std::string_view, kRateSessionTags.size()> keys{
        "player_mentorVoice",   "player_voiceFlow",     "player_sessionContent",
        "moodTracker_work",     "moodTracker_school",   "moodTracker_family",
        "moodTracker_friends",  "moodTracker_vacation", "moodTracker_relationships",
        "moodTracker_money",    "moodTracker_food",     "moodTracker_mindfulness",
        "moodTracker_health",   "moodTracker_alcohol",  "moodTracker_smoking",
        "moodTracker_gambling",
    };
    return keys[static_cast<std::size_t>(tag)];
}

std::string localizedTitle(RateSessionTag tag) { return localized(titleKey(tag)); }

}  // namespace zova
