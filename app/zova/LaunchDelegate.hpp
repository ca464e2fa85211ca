#pragma once

#include <memory>

#include "ui/UIApplicationDelegate.hpp"

namespace zova {

// The program's application delegate: the app shell's, with the desktop's own launch steps
// (scheme check, debug log, media keys, reminder delivery) before the first window and their
// shutdown at the end. `inWindow`: the app is shown in a desktop window, where the person can
// be asked for permissions; without one (headless) nobody is asked.
std::shared_ptr<ui::UIApplicationDelegate> makeLaunchDelegate(bool inWindow);

}  // namespace zova
