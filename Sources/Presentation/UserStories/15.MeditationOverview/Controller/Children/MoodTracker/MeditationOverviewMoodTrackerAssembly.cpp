/*
 * Builds the mood check-in as a chain of owners: the screen holds the presenter, which holds the
 * router and the factory. The links back up the chain are weak and can be set only once both ends
 * exist.
 */
#include "Presentation/UserStories/15.MeditationOverview/Controller/Children/MoodTracker/MeditationOverviewMoodTrackerAssembly.hpp"

#include "Presentation/UserStories/15.MeditationOverview/Controller/Children/MoodTracker/MeditationOverviewMoodTrackerFactory.hpp"
#include "Presentation/UserStories/15.MeditationOverview/Controller/Children/MoodTracker/MeditationOverviewMoodTrackerPresenter.hpp"
#include "Presentation/UserStories/15.MeditationOverview/Controller/Children/MoodTracker/MeditationOverviewMoodTrackerRouter.hpp"

namespace zova {

std::shared_ptr<MeditationOverviewMoodTrackerViewController> MeditationOverviewMoodTrackerAssembly::build(
    const std::shared_ptr<ui::UIViewController>& overview, Dependencies dependencies) {
    auto router = std::make_shared<MeditationOverviewMoodTrackerRouter>(std::move(dependencies.makeFlow));
    auto factory = std::make_shared<MeditationOverviewMoodTrackerFactory>();
    auto presenter = std::make_shared<MeditationOverviewMoodTrackerPresenter>(router, factory);
    auto screen = std::make_shared<MeditationOverviewMoodTrackerViewController>(presenter);
    presenter->view = screen;
    // The screen passed in starts the check-ins, not the row built here. The caller has to keep
    // the returned row, since nothing here holds it strongly.
    router->transitionHandler = overview;
    return screen;
}

}  // namespace zova
