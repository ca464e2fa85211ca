#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Presentation/UserStories/1.Onboarding/MoodCheckIn/MoodTrackerPromoHandling.hpp"
#include "Presentation/UserStories/22.Calendar/Controller/CalendarRouter.hpp"
#include "Presentation/UserStories/22.Calendar/Controller/CalendarViewController.hpp"
#include "Presentation/UserStories/22.Calendar/Presenter/CalendarDataSourceFactory.hpp"

namespace zova {

// Builds the calendar screen: its data source factory, presenter, router and screen, wired
// together. The screen hides the tab bar when pushed on a phone.
class CalendarAssembly {
public:
    struct Dependencies {
        CalendarDataSourceFactory::Dependencies factory;
        foundation::Calendar calendar;
        std::shared_ptr<UserSettings> userSettings;
        MoodTrackerFlowMaker makeMoodTracker;
        std::function<std::optional<std::string>()> personalGoal;
        std::function<void(const std::string&)> debugLog;
        bool isPad = false;
        // What the screen's base is given.
        ScreenServices screen = {};
    };
    struct Module {
        std::shared_ptr<CalendarViewController> screen;
        std::shared_ptr<CalendarPresenter> presenter;
        std::shared_ptr<CalendarRouter> router;
        std::shared_ptr<CalendarDataSourceFactory> factory;
    };

    static Module build(Dependencies dependencies);
};

}  // namespace zova
