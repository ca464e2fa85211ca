#pragma once

#include "ui/UIApplicationDelegate.hpp"

namespace zova {

// The application delegate of the program until the app shell's: it runs the launch
// sequence and shows the first screen in a key window.
class LaunchDelegate final : public ui::UIApplicationDelegate {
public:
    bool didFinishLaunching(ui::UIApplication& application,
                            const ui::UIApplicationLaunchOptions& options) override;
    bool open(ui::UIApplication& application, const foundation::URL& url,
              const ui::UIApplicationOpenURLOptions& options) override;
    void willTerminate(ui::UIApplication& application) override;
};

}  // namespace zova
