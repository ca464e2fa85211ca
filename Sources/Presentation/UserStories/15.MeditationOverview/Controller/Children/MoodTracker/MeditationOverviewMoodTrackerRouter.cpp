/*
 * Asks the maker for a new flow on each call, keeps it alive and starts it.
 */
#include "Presentation/UserStories/15.MeditationOverview/Controller/Children/MoodTracker/MeditationOverviewMoodTrackerRouter.hpp"

namespace zova {

void MeditationOverviewMoodTrackerRouter::openMoodTracker() {
    auto overview = transitionHandler.lock();
    if (!overview || !makeFlow_) return;
    auto flow = makeFlow_(overview, MetricsFrom::meditationOverview);
    // Without a new flow the earlier one stays in `flow_`.
    if (!flow) return;
    flow_ = std::move(flow);
    flow_->start();
}

}  // namespace zova
