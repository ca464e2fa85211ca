#pragma once

#include <memory>

#include "ui/UIViewController.hpp"

namespace zova {

// A development screen with a sample reminder settings list: a titled section of a time and
// a switch, an untitled section of one switch, and a titled section of a stepper and two times.
std::shared_ptr<ui::UIViewController> makeSampleReminderSettingsScreen();

}  // namespace zova
