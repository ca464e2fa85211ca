#pragma once

#include <memory>

#include "ui/UIViewController.hpp"

namespace zova {

// The about screen with the licence list of what the app ships: the bundle's "Licences.json"
// when it has one (an installed app), else the list the build made beside the program. None
// when the list cannot be used.
std::shared_ptr<ui::UIViewController> makeAboutScreen();

}  // namespace zova
