#pragma once

#include <functional>
#include <memory>

#include "Presentation/Shell/ZovaStyledViewController.hpp"

namespace zova {

// A styled screen whose status bar follows whatever becomes visible after each of its
// presentations and dismissals (the completion of both reads the status bar again).
class ViewController : public ZovaStyledViewController {
public:
    void present(const std::shared_ptr<ui::UIViewController>& controller, bool animated,
                 std::function<void()> completion = {}) override;
    void dismiss(bool animated, std::function<void()> completion = {}) override;
};

}  // namespace zova
