#pragma once

#include <functional>
#include <memory>

#include "Presentation/AppShell/Flow/Launch/AppDelegate.hpp"

namespace zova {

class FirstUseWarmUp;
class LanguageUpdater;

// What the application delegate and the coordinators it makes are given: the app's services
// from the locator. The platform's own launch steps are the program's to add.
AppDelegate::Dependencies makeAppDelegateDependencies();
// The app's one language updater (the locator's shared answer), with the account, the window
// loader and the reminders it reaches.
std::shared_ptr<LanguageUpdater> makeLanguageUpdater();

// The app coordinator's first-activation step: the notification question when it was never
// asked, then the tracking question (when onboarding still lies ahead and it was not chosen
// yet), whose answer the launch's tracking set-up goes on with.
std::function<void(std::function<void()>)> makeFirstActivationStep(std::shared_ptr<UserSettings> settings);

// What prepares, once the main screen shows, the theme's fonts at the screen's scale and the
// symbols the app ships, so the first screen opened after it does not pay for them.
std::shared_ptr<FirstUseWarmUp> makeFirstUseWarmUp();

}  // namespace zova
