#pragma once

#include <chrono>
#include <memory>

#include "testsupport/ManualTime.hpp"
#include "ui/HeadlessHost.hpp"
#include "ui/TouchDriver.hpp"
#include "ui/UIApplication.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UIViewController.hpp"
#include "ui/UIWindow.hpp"
#include "ui/UIWindowScene.hpp"

namespace kittest {

using namespace std::chrono_literals;

// The shared application with a headless host and one key window on the phone-sized main
// screen; views under test go into `root()`, fingers come from `fingers`.
struct KitFixture {
    testsupport::ManualTime time;
    std::shared_ptr<ui::UIApplication> app = std::make_shared<ui::UIApplication>(
        ui::UIScreen::main(), [](const foundation::URL&) { return false; });
    std::shared_ptr<ui::HeadlessHost> host = ui::HeadlessHost::make(app);
    std::shared_ptr<ui::UIWindow> window = ui::UIWindow::make(ui::UIScreen::main()->bounds());
    std::shared_ptr<ui::UIViewController> controller = std::make_shared<ui::UIViewController>();
    ui::TouchDriver fingers{window};

    KitFixture() {
        ui::UIApplication::setShared(app);
        app->windowScene()->setRootViewController(window, controller);
        app->windowScene()->makeKeyAndVisible(window);
        settle();
    }
    ~KitFixture() { ui::UIApplication::setShared(nullptr); }

    const std::shared_ptr<ui::UIView>& root() { return controller->view(); }
    // The middle of `view` in window coordinates, where a finger taps it.
    ui::CGPoint centerOf(const ui::UIView& view) const {
        const auto bounds = view.bounds();
        return view.convert(ui::CGPoint{bounds.midX(), bounds.midY()}, window.get());
    }
    void settle() {
        time.run(1s);
        window->layoutIfNeeded();
    }
};

}  // namespace kittest
