#pragma once

#include <memory>

#include "ui/UINavigationController.hpp"

namespace zova {

// The profile tab's root: the profile module over the app's account, statistics, reminders,
// health store and language services.
std::shared_ptr<ui::UINavigationController> makeProfileTabRoot();

}  // namespace zova
