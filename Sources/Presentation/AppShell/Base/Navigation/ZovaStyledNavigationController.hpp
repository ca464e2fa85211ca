#pragma once

#include <memory>

#include "Presentation/AppShell/Base/Navigation/NavigationSetup.hpp"
#include "ui/UINavigationController.hpp"

namespace zova {

// A navigation stack in the screens' dark look with a light status bar. The platform's ways of
// making one all pass through: with a bar class, or with a root controller.
class ZovaStyledNavigationController : public ui::UINavigationController, public NavigationSetup {
public:
    explicit ZovaStyledNavigationController(NavigationBarFactory navigationBarClass = nullptr)
        : ui::UINavigationController(std::move(navigationBarClass)) {}

    void viewDidLoad() override;
    ui::UIStatusBarStyle preferredStatusBarStyle() const override {
        return ui::UIStatusBarStyle::lightContent;
    }
};

}  // namespace zova
