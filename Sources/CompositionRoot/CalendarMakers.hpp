#pragma once

#include <memory>

#include "ui/UIViewController.hpp"

namespace zova {

// The calendar screen over the signed-in user's history in the cloud document store, the
// content store's cards and the mood check-in.
std::shared_ptr<ui::UIViewController> makeCalendarScreen();

}  // namespace zova
