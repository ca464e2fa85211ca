/*
 * Turns the promotion's answer into a call of `then`, made either at once or from the completion
 * of a flow that its own completion closure keeps alive.
 */
#include "Presentation/UserStories/1.Onboarding/MoodCheckIn/MoodTrackerPromoHandling.hpp"

#include "ui/UIViewController.hpp"

namespace zova {

void handleMoodTrackerPromoAction(MoodTrackerPromoAction action,
                                  const std::weak_ptr<ui::UIViewController>& presenting, MetricsFrom from,
                                  std::function<void(bool)> then, const MoodTrackerFlowMaker& makeFlow) {
    if (action == MoodTrackerPromoAction::continue_) {
        if (then) then(true);
        return;
    }
    if (presenting.expired() || !makeFlow) return;
    auto flow = makeFlow(presenting, from);
    if (!flow) return;
    // The completion holds the flow until it has answered, then lets it go.
    auto keep = std::make_shared<std::shared_ptr<IMoodTrackerFlow>>(flow);
    // The extra box is there because this lambda is const: it could not reset a captured flow
    // pointer, but it can empty the box.
    flow->start([keep, then = std::move(then)](std::optional<bool> answer) {
        keep->reset();
        if (answer && then) then(*answer);
    });
}

}  // namespace zova
