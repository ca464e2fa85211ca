#pragma once

#include <functional>
#include <memory>

#include "Presentation/AppShell/Flow/Routing/NavigationService.hpp"
#include "Presentation/UserStories/21.MoodTracker/Coordinator/MoodTrackerCoordinator.hpp"
#include "Services/MoodTracker/MoodRecordStore.hpp"

namespace ui {
class UIViewController;
}

namespace zova {

// Mood records in the app's cloud document store; write failures go to crash reporting.
std::shared_ptr<IMoodRecordStore> makeMoodRecordStore();
// What every mood check-in runs on: the settings, analytics, the intent donation, the
// walkthrough's logging, the account (anonymous, name, habit dates, day counters), the record
// store, the saved toast and the sign-up screen.
MoodTrackerCoordinator::Dependencies makeMoodTrackerDependencies();
// The sign-up screen for the mood tracker, full screen over `from`; `completion(true)` after a
// sign-in, `completion(false)` when it closed otherwise.
void presentMoodTrackerSignUp(const std::shared_ptr<ui::UIViewController>& from,
                              std::function<void(bool)> completion);
// The navigation service's mood check-in (the log-a-mood intent) from a tab's screen.
std::shared_ptr<NavigationService::MoodTrackerFlow> makeNavigationMoodTrackerFlow(
    std::weak_ptr<ui::UIViewController> screen, MetricsFrom from);

}  // namespace zova
