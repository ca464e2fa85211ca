/*
 * Makes the mood card's model afresh on each call, from a localized title, an empty middle field
 * and a named image.
 */
#include "Presentation/UserStories/15.MeditationOverview/Controller/Children/MoodTracker/MeditationOverviewMoodTrackerFactory.hpp"

#include "Core/Constants/StringLocalization.hpp"

namespace zova {

MoodTrackerView::ConfigurationModel MeditationOverviewMoodTrackerFactory::moodCard() const {
    return {localized(titleKey), {}, ui::UIImage::named(imageName)};
}

}  // namespace zova
