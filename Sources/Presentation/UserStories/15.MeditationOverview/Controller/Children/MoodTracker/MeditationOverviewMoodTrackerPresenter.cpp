/*
 * Copies the factory's model into the card the screen lends it, and passes taps on to the router.
 * Both steps are skipped once the weakly held screen has gone.
 */
#include "Presentation/UserStories/15.MeditationOverview/Controller/Children/MoodTracker/MeditationOverviewMoodTrackerPresenter.hpp"

namespace zova {

void MeditationOverviewMoodTrackerPresenter::viewDidLoad() {
    auto screen = view.lock();
    if (!screen) return;
    auto card = screen->moodTrackerView();
    const auto model = moodTrackerFactory_->moodCard();
    card->titleLabel()->setText(model.title);
    card->emojiImageView()->setImage(model.image);
    card->layoutIfNeeded();
}

void MeditationOverviewMoodTrackerPresenter::startCheckIn() {
    if (view.expired()) return;
    router_->openMoodTracker();
}

}  // namespace zova
