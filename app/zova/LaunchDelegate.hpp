#pragma once

#include <memory>

#include "ui/UIApplicationDelegate.hpp"

namespace zova {

// The program's application delegate: the app shell's, with the desktop's own launch steps
// (scheme check, debug log, media keys, reminder delivery) before the first window and their
// shutdown at the end.
std::shared_ptr<ui::UIApplicationDelegate> makeLaunchDelegate();

}  // namespace zova
