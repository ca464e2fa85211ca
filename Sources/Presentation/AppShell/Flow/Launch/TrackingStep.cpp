/*
 * Decides whether the tracking question is needed and ends the step either at once or from the
 * question's callback.
 */
#include "Presentation/AppShell/Flow/Launch/TrackingStep.hpp"

namespace zova {
namespace {

// An unset flag function counts as false, so a missing doneOnboarding does not suppress the
// question.
bool holds(const std::function<bool()>& flag) { return flag && flag(); }

}  // namespace

void TrackingStep::run(const Dependencies& dependencies, std::function<void()> done) {
    const auto finish = [done = std::move(done)] {
        if (done) done();
    };
    if (holds(dependencies.doneOnboarding) || holds(dependencies.requestATTSelected) ||
        !dependencies.requestTracking)
        return finish();
    // An answer already stored although the app never asked is worth knowing about.
    if (const auto status =
            dependencies.determinedTrackingStatus ? dependencies.determinedTrackingStatus() : std::nullopt;
        status && !holds(dependencies.requestATTShown) && dependencies.recordNonFatal)
        dependencies.recordNonFatal("ATTStatus", "ATTStatus is equal " + *status + " at start");
    // The callbacks are captured by value because the answer may come after `dependencies` has
    // gone. trackingAnswered runs before the step ends, so what follows finds the set-up already
    // told.
    dependencies.requestTracking([answered = dependencies.trackingAnswered, finish] {
        if (answered) answered();
        finish();
    });
}

}  // namespace zova
