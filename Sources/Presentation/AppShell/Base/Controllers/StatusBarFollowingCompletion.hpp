#pragma once

#include <functional>
#include <memory>

#include "ui/UIViewController.hpp"

namespace zova {

// A presentation or dismissal completion that runs the caller's completion (when there is
// one) and then, if `controller` still exists, has its status bar read again, so the status
// bar follows the screen that is now visible.
std::function<void()> completionUpdatingStatusBar(const std::shared_ptr<ui::UIViewController>& controller,
                                                  std::function<void()> completion);

}  // namespace zova
