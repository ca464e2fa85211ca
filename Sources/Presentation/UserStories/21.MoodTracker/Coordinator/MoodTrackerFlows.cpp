/*
 * Adapts the mood check-in coordinator to the two flow interfaces its callers use. Each maker
 * returns a closure that builds a coordinator over the presenting screen and wraps it in a flow,
 * which owns it. One flow passes the result on, the other starts the coordinator with no listener.
 */
#include "Presentation/UserStories/21.MoodTracker/Coordinator/MoodTrackerFlows.hpp"

namespace zova {

void MoodTrackerCheckInFlow::start(std::function<void(std::optional<bool>)> completion) {
    // The `moodSaved` event is dropped, since `closed` carries the same answer later: a saved
    // check-in calls `completion(true)` once.
    coordinator_->start(
        [completion = std::move(completion)](const MoodTrackerCoordinator::OutputEvent& event) {
            if (event.kind == MoodTrackerCoordinator::OutputEvent::Kind::closed && completion)
                completion(event.moodSaved);
        });
}

MoodTrackerFlowMaker moodTrackerFlowMaker(
    std::function<MoodTrackerCoordinator::Dependencies()> dependencies) {
    return [dependencies = std::move(dependencies)](std::weak_ptr<ui::UIViewController> presenting,
                                                    MetricsFrom from) -> std::shared_ptr<IMoodTrackerFlow> {
        // No flow is made when there is no screen to present over, so callers must expect null.
        if (presenting.expired() || !dependencies) return nullptr;
        return std::make_shared<MoodTrackerCheckInFlow>(
            MoodTrackerCoordinator::make(std::move(presenting), from, dependencies()));
    };
}

void OverviewCheckInFlow::start() { coordinator_->start(nullptr); }

MoodCheckInFlowMaker overviewCheckInFlowMaker(
    std::function<MoodTrackerCoordinator::Dependencies()> dependencies) {
    return [dependencies = std::move(dependencies)](std::weak_ptr<ui::UIViewController> presenting,
                                                    MetricsFrom from) -> std::shared_ptr<IMoodCheckInFlow> {
        return std::make_shared<OverviewCheckInFlow>(
            MoodTrackerCoordinator::make(std::move(presenting), from, dependencies()));
    };
}

}  // namespace zova
