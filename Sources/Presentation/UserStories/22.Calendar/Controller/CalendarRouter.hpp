#pragma once

#include <functional>
#include <memory>

#include "Presentation/UserStories/1.Onboarding/MoodCheckIn/MoodTrackerPromoHandling.hpp"
#include "Presentation/UserStories/22.Calendar/Presenter/CalendarPresenter.hpp"
#include "ui/UIViewController.hpp"

namespace zova {

// Opens the mood check-in over the calendar screen (held weakly) and keeps the flow until it
// ends; a saved mood is reported back.
class CalendarRouter : public ICalendarRouter, public std::enable_shared_from_this<CalendarRouter> {
public:
    explicit CalendarRouter(MoodTrackerFlowMaker makeFlow) : makeFlow_(std::move(makeFlow)) {}

    std::weak_ptr<ui::UIViewController> transitionHandler;

    void openMoodTracker(std::function<void()> moodSaved) override;
    bool isCheckInRunning() const { return static_cast<bool>(flow_); }

private:
    MoodTrackerFlowMaker makeFlow_;
    std::shared_ptr<IMoodTrackerFlow> flow_;
};

}  // namespace zova
