/*
 * Builds the tag list of a mood check-in from a fixed base, with at most one habit placed in
 * front.
 */
#include "Services/MoodTracker/MoodTags.hpp"

#include <utility>

namespace zova {

std::vector<RateSessionTag> moodTags(const std::optional<std::string>& personalGoal) {
    std::vector<RateSessionTag> tags{
        RateSessionTag::work,   RateSessionTag::school,        RateSessionTag::health,
        RateSessionTag::food,   RateSessionTag::money,         RateSessionTag::friends,
        RateSessionTag::family, RateSessionTag::relationships, RateSessionTag::mindfulness};
    if (!personalGoal) return tags;
    constexpr std::pair<std::string_view, RateSessionTag> kHabits[] = {
        {"alcohol", RateSessionTag::alcohol},
        {"smoking", RateSessionTag::smoking},
        {"gambling", RateSessionTag::gambling},
    };
    for (const auto& [goal, habit] : kHabits) {
        if (*personalGoal == goal) {
            // "smoking" gives ten tags, smoking first and the nine in their usual order. "Smoking"
            // matches nothing and leaves nine.
            tags.insert(tags.begin(), habit);
            break;
        }
    }
    return tags;
}

}  // namespace zova
