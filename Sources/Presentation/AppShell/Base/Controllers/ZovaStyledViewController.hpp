#pragma once

#include <memory>

#include "Presentation/AppShell/Base/Navigation/NavigationSetup.hpp"
#include "ui/UIViewController.hpp"

namespace zova {

// The look every screen shares: drawn in the dark interface style whatever the system setting,
// with a light status bar. Screens that need no further hooks derive from it directly.
class ZovaStyledViewController : public ui::UIViewController, public NavigationSetup {
public:
    void viewDidLoad() override;
    ui::UIStatusBarStyle preferredStatusBarStyle() const override {
        return ui::UIStatusBarStyle::lightContent;
    }
};

}  // namespace zova
