/*
 * Installs a shared application for the length of a test, puts a controller into its window, and
 * runs manual time and layout so that frames and presentations can be read straight after.
 */
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "testsupport/ManualTime.hpp"
#include "ui/UIApplication.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UIViewController.hpp"
#include "ui/UIWindow.hpp"
#include "ui/UIWindowScene.hpp"

namespace shelltest {

using namespace std::chrono_literals;

// The shared application with one key window on the phone-sized main screen.
struct AppFixture {
    testsupport::ManualTime time;
    std::shared_ptr<ui::UIApplication> app = std::make_shared<ui::UIApplication>(
        ui::UIScreen::main(), [](const foundation::URL&) { return false; });
    std::shared_ptr<ui::UIWindow> window = ui::UIWindow::make(ui::UIScreen::main()->bounds());

    AppFixture() { ui::UIApplication::setShared(app); }
    ~AppFixture() { ui::UIApplication::setShared(nullptr); }

    void show(const std::shared_ptr<ui::UIViewController>& root) {
        app->windowScene()->setRootViewController(window, root);
        app->windowScene()->makeKeyAndVisible(window);
        settle();
    }
    // Time runs before layout, so whatever fell due within that second is already part of the
    // frames the test reads.
    void settle() {
        time.run(1s);
        window->layoutIfNeeded();
    }
};

}  // namespace shelltest
