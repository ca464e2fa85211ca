#pragma once

#include <memory>

#include "Presentation/UserStories/26.Account/Presenter/IAccountPresenterDelegate.hpp"
#include "ui/UIViewController.hpp"

namespace zova {

// The account screen over an authentication service of its own (its presenter is the
// service's delegate), the sign-in module for the change flows and the app's alerts.
std::shared_ptr<ui::UIViewController> makeAccountScreen(std::weak_ptr<IAccountPresenterDelegate> delegate);

}  // namespace zova
