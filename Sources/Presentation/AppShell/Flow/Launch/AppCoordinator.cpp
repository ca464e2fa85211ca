/*
 * Takes the app from launch to onboarding or the main screen. start() announces the start, has the
 * account fetched and then routes by whether onboarding is done. The main screen is built once and
 * put back as the window's root on later visits. Many steps are optional closures in the
 * dependencies, and an unset one is skipped. The when functions let other work wait for a launch
 * milestone, whether it is still to come or already past.
 */
#include "Presentation/AppShell/Flow/Launch/AppCoordinator.hpp"

#include "Core/Settings/UserSettingsKey.hpp"
#include "foundation/DispatchQueue.hpp"
#include "ui/UIApplication.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UIView.hpp"
#include "ui/UIWindowScene.hpp"

namespace zova {
namespace {

void call(const std::function<void()>& step) {
    if (step) step();
}

std::shared_ptr<ui::UIWindowScene> scene() {
    auto application = ui::UIApplication::shared();
    return application ? application->windowScene() : nullptr;
}

// Runs `work` once, on the first true value of `flag` (at once when it holds true already).
void onFirstTrue(const reactive::CurrentValueSubject<bool, reactive::Never>& flag, std::function<void()> work,
                 reactive::CancellableSet& bag) {
    // The subject replays its current value, which is why a flag already true fires at once. first
    // ends the subscription after one match: with false, true, false, true the work runs once. The
    // bag keeps the subscription alive until then.
    flag.first([](bool value) { return value; }).sink([work = std::move(work)](bool) { work(); }).store(bag);
}

}  // namespace

std::shared_ptr<AppCoordinator> AppCoordinator::make(Dependencies dependencies,
                                                     std::shared_ptr<ui::UIWindow> window,
                                                     std::shared_ptr<SplashScreenController> splash) {
    auto coordinator =
        std::make_shared<AppCoordinator>(std::move(dependencies), std::move(window), std::move(splash));
    // Done here and not in the constructor, because a weak reference to the coordinator exists
    // only once a shared_ptr owns it. A delegate that is still alive is kept.
    if (const auto& updater = coordinator->dependencies_.languageUpdater;
        updater && updater->helperDelegate.expired())
        updater->helperDelegate = coordinator;
    return coordinator;
}

void AppCoordinator::reloadContent(std::function<void()> completion) {
    if (dependencies_.reloadContent)
        dependencies_.reloadContent(std::move(completion));
    else if (completion)
        completion();
}

AppCoordinator::AppCoordinator(Dependencies dependencies, std::shared_ptr<ui::UIWindow> window,
                               std::shared_ptr<SplashScreenController> splash)
    : dependencies_(std::move(dependencies)), window_(std::move(window)), splash_(std::move(splash)) {
    if (window_) window_->setOverrideUserInterfaceStyle(ui::UIUserInterfaceStyle::dark);
}

// The base class provides shared_from_this, so the result is cast to this type. Like that
// function, it cannot be used during construction.
std::weak_ptr<AppCoordinator> AppCoordinator::weakSelf() {
    return std::static_pointer_cast<AppCoordinator>(shared_from_this());
}

void AppCoordinator::start(bool) { call(dependencies_.startServices); }

void AppCoordinator::start() {
    // Sent before anything else, so work waiting in whenStarted runs ahead of the launch event and
    // the account fetch.
    isStarted_.send(true);
    if (!userSignedAtStart) call(dependencies_.sendAppLaunched);
    // Weak, so a fetch still under way does not keep the coordinator alive; if it is gone by then,
    // no routing happens.
    auto done = [weak = weakSelf()] {
        if (auto self = weak.lock()) self->routeAfterAccountFetch();
    };
    if (dependencies_.fetchAccount)
        dependencies_.fetchAccount(std::move(done));
    else
        done();
}

void AppCoordinator::routeAfterAccountFetch() {
    // Read before the hop to the main queue, so a change made in between does not affect this
    // routing. Without user settings the person goes to onboarding.
    const bool doneOnboarding = dependencies_.userSettings && dependencies_.userSettings->doneOnboarding();
    foundation::DispatchQueue::main()->async([weak = weakSelf(), doneOnboarding] {
        auto self = weak.lock();
        if (!self) return;
        if (doneOnboarding)
            self->showMain(true, false);
        else
            self->startOnboarding();
    });
}

void AppCoordinator::showMain(bool logLaunch, bool selectingTab) {
    if (dependencies_.userSettings) {
        // The settings are written before the tab bar is built, so its screens already find the
        // new values.
        dependencies_.userSettings->personalizationCompleted.setWrappedValue(true);
        dependencies_.userSettings->signedInByCustomTokenRecently.setWrappedValue(false);
    }
    page_ = Page::main;
    showMainScreen(selectingTab);
    // This follows showMainScreen, which makes the window if there was none and gives it its root.
    if (auto windows = scene()) windows->makeKeyAndVisible(window_);
    if (logLaunch) call(dependencies_.recordAppLaunch);
    call(dependencies_.warmUpFirstUse);
}

std::shared_ptr<ui::UIWindow> AppCoordinator::makeWindow() const {
    auto window = ui::UIWindow::make(ui::UIScreen::main()->bounds());
    window->setOverrideUserInterfaceStyle(ui::UIUserInterfaceStyle::dark);
    return window;
}

// May be called again: the tab bar coordinator is made on the first call only, and later calls
// just set its controller as the root.
void AppCoordinator::showMainScreen(bool selecting) {
    if (!window_) window_ = makeWindow();
    auto windows = scene();
    if (!tabBarCoordinator_) {
        tabBarCoordinator_ = TabBarCoordinator::make(dependencies_.tabBar, dependencies_.tabBarController());
        addChild(tabBarCoordinator_);
        // Set before start(), so that whatever the tab bar reports while starting already reaches
        // this coordinator.
        tabBarCoordinator_->delegate = std::static_pointer_cast<AppCoordinator>(shared_from_this());
        if (windows) windows->setRootViewController(window_, tabBarCoordinator_->tabBarViewController());
        tabBarCoordinator_->start();
    } else if (windows) {
        windows->setRootViewController(window_, tabBarCoordinator_->tabBarViewController());
    }
    // Without a request to select, or without an initial page, the current tab stays selected.
    if (!selecting) return;
    const auto initial = tabBarCoordinator_->initialTabPage();
    if (!initial) return;
    const auto& tabBar = tabBarCoordinator_->tabBarViewController();
    const auto found = std::ranges::find(tabBar->pages, *initial);
    // The index is the page's distance from the front: a page found third gives 2. A page the tab
    // bar does not have gives 0, the first tab.
    tabBar->setSelectedIndex(
        found == tabBar->pages.end() ? 0 : static_cast<std::size_t>(found - tabBar->pages.begin()));
}

void AppCoordinator::whenStarted(std::function<void()> work) {
    onFirstTrue(isStarted_, std::move(work), cancelables_);
}

void AppCoordinator::whenTrackingStepCompleted(std::function<void()> work) {
    onFirstTrue(idfaStepCompleted_, std::move(work), cancelables_);
}

// Waits for the first non-empty list of children; showMainScreen adds one when it creates the tab
// bar coordinator.
void AppCoordinator::whenChildCoordinatorExists(std::function<void()> work) {
    childCoordinatorsPublisher()
        .first([](const Children& children) { return !children.empty(); })
        .sink([work = std::move(work)](const Children&) { work(); })
        .store(cancelables_);
}

void AppCoordinator::presentPendingContentIfNeeded() {
    // At most once per launch: the offer of new cards over the tab bar, once there are some.
    if (presentNewContentTriedToBeShown_ || !tabBarCoordinator_ || !dependencies_.presentNewContent) return;
    // The flag is set only when the offer reports true. After a false the next call tries again.
    if (dependencies_.presentNewContent(tabBarCoordinator_->tabBarViewController()))
        presentNewContentTriedToBeShown_ = true;
}

}  // namespace zova
