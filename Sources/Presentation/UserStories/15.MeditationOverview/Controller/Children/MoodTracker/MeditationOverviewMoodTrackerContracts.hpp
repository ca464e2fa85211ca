#pragma once

#include <functional>
#include <memory>

#include "Presentation/UserStories/21.MoodTracker/Views/MoodTrackerView/MoodTrackerView.hpp"
#include "Services/MetricsManager/MetricsLabels.hpp"

namespace ui {
class UIViewController;
}

namespace zova {

// The overview's mood check-in, as its presenter sees the screen: the mood card it fills.
class IMeditationOverviewMoodTrackerView {
public:
    virtual ~IMeditationOverviewMoodTrackerView() = default;
    virtual std::shared_ptr<MoodTrackerView> moodTrackerView() = 0;
};

class IMeditationOverviewMoodTrackerPresenter {
public:
    virtual ~IMeditationOverviewMoodTrackerPresenter() = default;
    // Fills the mood card once the screen has laid itself out.
    virtual void viewDidLoad() = 0;
    // The card or the button was tapped.
    virtual void startCheckIn() = 0;
};

// One mood check-in flow, presenting over a screen it holds weakly.
class IMoodCheckInFlow {
public:
    virtual ~IMoodCheckInFlow() = default;
    virtual void start() = 0;
};

// Makes the mood tracker flow over a screen (held weakly) for where it was opened from; none
// while the app has no mood tracker.
using MoodCheckInFlowMaker =
    std::function<std::shared_ptr<IMoodCheckInFlow>(std::weak_ptr<ui::UIViewController>, MetricsFrom)>;

class IMeditationOverviewMoodTrackerRouter {
public:
    virtual ~IMeditationOverviewMoodTrackerRouter() = default;
    // Starts a mood check-in over the overview screen; nothing once that screen has gone.
    virtual void openMoodTracker() = 0;
};

class IMeditationOverviewMoodTrackerFactory {
public:
    virtual ~IMeditationOverviewMoodTrackerFactory() = default;
    // What the mood card shows.
    virtual MoodTrackerView::ConfigurationModel moodCard() const = 0;
};

}  // namespace zova
