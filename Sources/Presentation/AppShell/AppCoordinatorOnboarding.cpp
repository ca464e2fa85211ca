// The onboarding window: opened over the splash once the tracking step has ended (or its wait
// timed out) and no signed-in-by-link pop-up is showing; closed again into the tab bar.
#include <memory>

#include "Presentation/AppShell/AppCoordinator.hpp"
#include "foundation/DispatchQueue.hpp"
#include "ui/UIApplication.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UIView.hpp"
#include "ui/UIWindowScene.hpp"

namespace zova {

// Sets the page first, because the later steps compare it to tell whether onboarding is still
// current. The account fetch then leads on to the wait for the tracking step; without a fetch
// dependency the wait starts at once.
void AppCoordinator::startOnboarding() {
    page_ = Page::onboarding;
    // Holds the coordinator weakly, so a fetch that ends after it is gone does nothing.
    auto afterFetch = [weak = weakSelf()] {
        auto self = weak.lock();
        if (!self) return;
        if (self->splash_ && self->splash_->activityIndicatorView()->isAnimating())
            self->splash_->activityIndicatorView()->stopAnimating();
        self->waitThenShowOnboarding();
    };
    if (dependencies_.fetchAccount)
        dependencies_.fetchAccount(std::move(afterFetch));
    else
        afterFetch();
}

void AppCoordinator::waitThenShowOnboarding() {
    // Whichever comes first, the tracking step's end or the time-out, goes on; the other does nothing.
    auto proceeded = std::make_shared<bool>(false);
    // The closure is copied into two callbacks, so the flag lives on the heap and both copies see
    // it. If the step ends first, the timer later finds the flag set and returns.
    auto proceed = [weak = weakSelf(), proceeded] {
        auto self = weak.lock();
        if (!self || *proceeded) return;
        *proceeded = true;
        // Takes only the first value that says no pop-up is showing, so onboarding opens once,
        // however often the state changes later. The subscription is stored to keep it alive until
        // then.
        self->showingSignedInByToken.first([](bool showing) { return !showing; })
            .sink([weak](bool) {
                if (auto self = weak.lock()) self->showOnboarding();
            })
            .store(self->cancelables_);
    };
    whenTrackingStepCompleted(proceed);
    foundation::DispatchQueue::main()->asyncAfter(trackingStepTimeout, proceed);
}

void AppCoordinator::showOnboarding() {
    // Runs before the guard below, so the launch is recorded even when no window can be opened.
    if (dependencies_.recordAppLaunch) dependencies_.recordAppLaunch();
    auto windows = ui::UIApplication::shared() ? ui::UIApplication::shared()->windowScene() : nullptr;
    if (!windows || !dependencies_.makeOnboarding) return;
    topWindow_ = makeWindow();
    // Starts transparent, so the window can become key and have its content ready before it fades
    // in over the splash.
    topWindow_->setAlpha(0);
    auto handOver = dependencies_.makeOnboarding([weak = weakSelf()] {
        if (auto self = weak.lock()) self->finishOnboarding();
    });
    windows->setRootViewController(topWindow_, handOver.root);
    windows->makeKeyAndVisible(topWindow_);
    if (handOver.coordinator) {
        // This reference is weak; finishOnboarding locks it to find the child it has to remove.
        onboardingCoordinator_ = handOver.coordinator;
        addChild(handOver.coordinator);
        handOver.coordinator->start();
    }
    ui::UIView::animate(
        onboardingFade, 0, ui::UIViewAnimationOptions::curveLinear, [top = topWindow_] { top->setAlpha(1); },
        [weak = weakSelf(), windows](bool) {
            auto self = weak.lock();
            // The same member holds the main window once showMain has run, so the splash window is
            // dropped only while onboarding is still the page.
            if (!self || !self->window_ || self->page_ != Page::onboarding) return;
            windows->setRootViewController(self->window_, nullptr);
            windows->removeWindow(self->window_);
            self->window_ = nullptr;
        });
}

void AppCoordinator::finishOnboarding() {
    if (page_ != Page::onboarding) return;
    // Leaves the switch to a later turn of the main queue, so the onboarding callback returns
    // before its own screens are taken down.
    foundation::DispatchQueue::main()->async([weak = weakSelf()] {
        auto self = weak.lock();
        if (!self) return;
        self->showMain(false, true);
        auto windows = ui::UIApplication::shared()->windowScene();
        // The main window starts transparent and fades in while the onboarding window fades out,
        // after the finish delay.
        self->window_->setAlpha(0);
        ui::UIView::animate(
            onboardingFade, onboardingFinishDelay, ui::UIViewAnimationOptions::curveLinear,
            [main = self->window_, top = self->topWindow_] {
                main->setAlpha(1);
                if (top) top->setAlpha(0);
            },
            [weak, windows](bool) {
                auto self = weak.lock();
                if (!self) return;
                // Teardown waits for the end of the fade, as the onboarding window is visible
                // until then. The completed flag is written last, so it stays unset here if the
                // coordinator goes away during the animation.
                if (auto onboarding = self->onboardingCoordinator_.lock()) self->removeChild(onboarding);
                if (self->topWindow_) {
                    windows->setRootViewController(self->topWindow_, nullptr);
                    windows->removeWindow(self->topWindow_);
                    self->topWindow_ = nullptr;
                }
                if (self->dependencies_.logOnboardingCompleted) self->dependencies_.logOnboardingCompleted();
                if (self->dependencies_.userSettings)
                    self->dependencies_.userSettings->set(true, UserSettingsKey::doneOnboarding);
            });
    });
}

}  // namespace zova
