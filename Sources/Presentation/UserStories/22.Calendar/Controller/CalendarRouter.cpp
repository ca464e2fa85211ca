#include "Presentation/UserStories/22.Calendar/Controller/CalendarRouter.hpp"

namespace zova {

// A second tap while a check-in runs does nothing: the sheet is already up.
void CalendarRouter::openMoodTracker(std::function<void()> moodSaved) {
    if (flow_ || !makeFlow_ || transitionHandler.expired()) return;
    flow_ = makeFlow_(transitionHandler, MetricsFrom::calendar);
    if (!flow_) return;
    std::weak_ptr<CalendarRouter> weak = shared_from_this();
    flow_->start([weak, moodSaved = std::move(moodSaved)](std::optional<bool> saved) {
        const auto self = weak.lock();
        if (!self) return;
        self->flow_.reset();
        // The sheet took the keyboard; Escape goes back from the calendar again.
        if (auto screen = self->transitionHandler.lock()) screen->becomeFirstResponder();
        if (saved.value_or(false) && moodSaved) moodSaved();
    });
}

}  // namespace zova
