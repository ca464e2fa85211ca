/*
 * Supplies launch and coordinator tests with a controllable sign-in source, an isolated
 * application and a full set of recording dependencies. The fake authentication queues its
 * listener calls on the main queue, so they arrive when the test runs manual time, not inside the
 * call that caused them. The coordinator's dependencies write into one shared list of calls, which
 * lets a test compare both counts and order. Closures made by the fixture point back at it, so it
 * must outlive the coordinators that use them.
 */
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../../../Core/Settings/FreshSettings.hpp"
#include "Presentation/AppShell/Base/Navigation/NavigationController.hpp"
#include "Presentation/AppShell/Flow/Launch/AppCoordinator.hpp"
#include "Presentation/AppShell/Flow/Launch/LaunchAuth.hpp"
#include "Presentation/AppShell/Flow/TabBar/TabPlaceholderController.hpp"
#include "Presentation/AppShell/Flow/TabBar/ZovaTabBarController.hpp"
#include "Transitions/EventBridge/HeroDelegate.hpp"
#include "testsupport/ManualTime.hpp"
#include "ui/UIApplication.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UIWindowScene.hpp"

namespace appshelltest {

using namespace std::chrono_literals;

// A cloud authentication whose user, listener calls and sign-ins the test controls.
class FakeLaunchAuth final : public zova::LaunchAuth, public std::enable_shared_from_this<FakeLaunchAuth> {
public:
    std::optional<std::string> user;
    // Read when the wait ends, not when it begins, so a test may still set it in between. Empty
    // means that no token came.
    std::optional<std::string> tokenToDeliver;
    bool customTokenSucceeds = true;
    int anonymousSignIns = 0;
    std::vector<std::string> customTokenSignIns;
    // A handle is the position plus one, and entries are not erased on removal. With two listeners
    // and handle 1 removed, the next one added still gets handle 3, and the size counts every
    // listener ever added.
    std::vector<Listener> listeners;
    // Serves both as the record a test inspects and as the list that silences a handle in
    // notify().
    std::vector<Handle> removed;

    std::optional<std::string> currentUserID() const override { return user; }
    void reloadCurrentUser(std::function<void()> done) override { done(); }
    Handle addListener(Listener listener) override {
        listeners.push_back(listener);
        const auto handle = static_cast<Handle>(listeners.size());
        // Like the platform: the current user soon after adding.
        later([handle](FakeLaunchAuth& self) { self.notify(handle); });
        return handle;
    }
    void removeListener(Handle handle) override { removed.push_back(handle); }
    void signInAnonymously() override {
        ++anonymousSignIns;
        signIn("anonymous-user");
    }
    void signInWithCustomToken(const std::string& token, std::function<void(bool)> done) override {
        customTokenSignIns.push_back(token);
        // The user changes at once, but listeners hear of it in a later turn of the queue, so
        // done(true) runs before them. On failure the user stays as it was and no listener is
        // called.
        if (customTokenSucceeds) signIn("token-user");
        done(customTokenSucceeds);
    }
    void waitForCustomToken(double seconds, std::function<void(std::optional<std::string>)> done) override {
        foundation::DispatchQueue::main()->asyncAfter(
            std::chrono::duration_cast<foundation::Duration>(std::chrono::duration<double>(seconds)),
            [weak = weak_from_this(), done = std::move(done)] {
                // If the fake was destroyed during the wait, done is not called at all.
                if (auto self = weak.lock()) done(self->tokenToDeliver);
            });
    }

private:
    // Work on the main queue that does nothing once the fake is gone.
    void later(std::function<void(FakeLaunchAuth&)> work) {
        foundation::DispatchQueue::main()->async([weak = weak_from_this(), work = std::move(work)] {
            if (auto self = weak.lock()) work(*self);
        });
    }
    bool isRemoved(Handle handle) const { return std::ranges::find(removed, handle) != removed.end(); }
    void notify(Handle handle) {
        // Checked when the queued call runs, so a listener removed after a sign-in but before its
        // turn stays silent.
        if (isRemoved(handle)) return;
        // The copy keeps the callback valid while it runs: it may add another listener, which can
        // reallocate the vector.
        auto listener = listeners[handle - 1];
        listener(user);
    }
    void signIn(std::string id) {
        user = std::move(id);
        for (Handle handle = 1; handle <= listeners.size(); ++handle)
            later([handle](FakeLaunchAuth& self) { self.notify(handle); });
    }
};

// Fresh settings, the shared application on the phone-sized main screen, a manual clock, and
// what a coordinator was asked to do.
struct ShellFixture {
    // Declared ahead of settings, so it is constructed first and destroyed last, and the settings
    // object lives entirely within its lifetime.
    settingstest::FreshSettings freshSettings;
    testsupport::ManualTime time;
    std::shared_ptr<ui::UIApplication> app = std::make_shared<ui::UIApplication>(
        ui::UIScreen::main(), [](const foundation::URL&) { return false; });
    std::shared_ptr<zova::UserSettings> settings = std::make_shared<zova::UserSettings>();
    // The app's one tab-bar controller with its transition bridge, made on the first request
    // and handed to every coordinator, as the composition root does.
    std::shared_ptr<zova::ZovaTabBarController> tabBarController;
    std::vector<std::string> calls;

    ShellFixture() { ui::UIApplication::setShared(app); }
    ~ShellFixture() { ui::UIApplication::setShared(nullptr); }

    void settle(foundation::Duration duration = 1s) { time.run(duration); }
    void setDoneOnboarding(bool done) { settings->set(done, "doneOnboarding"); }

    zova::AppCoordinator::Dependencies coordinatorDependencies() {
        zova::AppCoordinator::Dependencies dependencies;
        dependencies.userSettings = settings;
        // The controller is kept in the fixture, so coordinators built one after another receive
        // the same instance.
        dependencies.tabBarController = [this] {
            if (!tabBarController)
                tabBarController = zova::ZovaTabBarController::make(
                    {.transitionEvents = std::make_shared<zova::HeroDelegate>()});
            return tabBarController;
        };
        // Builds a closure that appends the given name to calls; the name is captured by value
        // because the closure runs long after this function has returned.
        auto record = [this](std::string what) { return [this, what] { calls.push_back(what); }; };
        dependencies.startServices = record("startServices");
        dependencies.fetchAccount = [this](std::function<void()> done) {
            calls.push_back("fetchAccount");
            // Answers inside the call, so the account step adds no delay of its own.
            done();
        };
        dependencies.sendAppLaunched = record("appLaunched");
        dependencies.configureABTests = record("configureABTests");
        dependencies.recordAppLaunch = record("recordAppLaunch");
        dependencies.warmUpFirstUse = record("warmUpFirstUse");
        dependencies.rescheduleReminders = record("rescheduleReminders");
        dependencies.tabBar.makeRootController =
            [](zova::TabPage page) -> std::shared_ptr<ui::UINavigationController> {
            return zova::NavigationController::make(zova::TabPlaceholderController::make(page));
        };
        // The finish closure is dropped here, so a test that wants to end onboarding has to
        // replace this dependency.
        dependencies.makeOnboarding = [](std::function<void()>) -> zova::AppCoordinator::OnboardingHandOver {
            return {std::make_shared<ui::UIViewController>(), nullptr};
        };
        return dependencies;
    }

    // Makes a new key window on each call, with a plain controller as its root until a coordinator
    // replaces it.
    std::shared_ptr<ui::UIWindow> mainWindow() {
        auto window = ui::UIWindow::make(ui::UIScreen::main()->bounds());
        app->windowScene()->setRootViewController(window, std::make_shared<ui::UIViewController>());
        app->windowScene()->makeKeyAndVisible(window);
        return window;
    }
};

}  // namespace appshelltest
