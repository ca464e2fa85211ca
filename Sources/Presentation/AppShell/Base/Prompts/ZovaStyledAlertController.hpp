#pragma once

#include <memory>
#include <string>

#include "ui/UIAlertController.hpp"

namespace zova {

// System alerts and action sheets in the screens' dark look, with a light status bar.
class ZovaStyledAlertController : public ui::UIAlertController {
public:
    using ui::UIAlertController::UIAlertController;

    void viewDidLoad() override;
    ui::UIStatusBarStyle preferredStatusBarStyle() const override {
        return ui::UIStatusBarStyle::lightContent;
    }
};

}  // namespace zova
