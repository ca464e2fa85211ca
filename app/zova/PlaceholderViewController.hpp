#pragma once

#include "ui/UIViewController.hpp"

namespace zova {

// The first screen until the app shell takes over: the app's background with its name
// centred, in light text under a light status bar.
class PlaceholderViewController final : public ui::UIViewController {
public:
    void viewDidLoad() override;
    ui::UIStatusBarStyle preferredStatusBarStyle() const override {
        return ui::UIStatusBarStyle::lightContent;
    }
};

}  // namespace zova
