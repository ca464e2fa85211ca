#pragma once

#include "Presentation/AppShell/AppDelegate.hpp"

namespace zova {

// What the application delegate and the coordinators it makes are given: the app's services
// from the locator. The platform's own launch steps are the program's to add.
AppDelegate::Dependencies makeAppDelegateDependencies();

}  // namespace zova
