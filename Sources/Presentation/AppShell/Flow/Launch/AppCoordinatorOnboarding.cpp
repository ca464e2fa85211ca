// The onboarding window: opened over the splash once the tracking step has ended (or its wait
// timed out) and no signed-in-by-link pop-up is showing; closed again into the tab bar.
#include <memory>

#include "Presentation/AppShell/Flow/Launch/AppCoordinator.hpp"
#include "foundation/DispatchQueue.hpp"
#include "ui/UIApplication.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UIView.hpp"
#include "ui/UIWindowScene.hpp"

namespace zova {

// Runs a chain in which one step starts the next: account, account language, catalogue, then the
// wait before the window opens. The closures are built last step first because each captures the
// one that follows it. The page is set before any of them runs, so the state already reads as
// onboarding while they are pending.
void AppCoordinator::startOnboarding() {
    page_ = Page::onboarding;
    auto afterCatalogue = [weak = weakSelf()] {
        auto self = weak.lock();
        if (!self) return;
        if (self->splash_ && self->splash_->activityIndicatorView()->isAnimating())
            self->splash_->activityIndicatorView()->stopAnimating();
        self->waitThenShowOnboarding();
    };
    auto afterLanguage = [weak = weakSelf(), afterCatalogue](bool hadLanguage) mutable {
        auto self = weak.lock();
        if (!self) return;
        self->accountHadLanguage_ = hadLanguage;
        if (self->dependencies_.links.log) self->dependencies_.links.log("fetchMeditations - called");
        // The catalogue is loaded in the app's current language, so this has to come after the
        // account's language has been applied.
        self->reloadContent(std::move(afterCatalogue));
    };
    fetchAccountForOnboarding(
        [weak = weakSelf(), afterLanguage](std::optional<OnboardingAccount> account) mutable {
            if (auto self = weak.lock()) self->applyAccountLanguage(account, std::move(afterLanguage));
        });
}

// The server's account first; without one, the default source's, and a trace when a link had
// just signed the user in (their account should have been there).
void AppCoordinator::fetchAccountForOnboarding(
    std::function<void(std::optional<OnboardingAccount>)> completion) {
    // With no way to fetch, the chain goes on at once as if there were no account.
    if (!dependencies_.fetchAccountFrom) {
        completion(std::nullopt);
        return;
    }
    dependencies_.fetchAccountFrom(
        true, [weak = weakSelf(), completion](std::optional<OnboardingAccount> account) {
            auto self = weak.lock();
            if (!self) return;
            if (account) {
                completion(std::move(account));
                return;
            }
            const auto& settings = self->dependencies_.userSettings;
            if (settings && settings->signedInByCustomTokenRecently.wrappedValue() &&
                self->dependencies_.recordNonFatal)
                self->dependencies_.recordNonFatal("fetchAccountForOnboarding",
                                                   "Failed to fetch user from server");
            // The second answer goes straight to the completion, even when it is empty, so there
            // is no further retry.
            self->dependencies_.fetchAccountFrom(false, completion);
        });
}

// Three cases. An account without a language is sent the app's, and the answer is false. With
// equal languages nothing is stored or sent. With different ones the account's wins: it is stored
// in the app, then sent. The completion runs before this returns and does not wait for the sending
// to end.
void AppCoordinator::applyAccountLanguage(const std::optional<OnboardingAccount>& account,
                                          std::function<void(bool)> completion) {
    // Capturing this is fine here because the lambda is only called within this method. Without a
    // sender the follow-up runs at once, so the updater is still told.
    const auto send = [this](std::function<void()> then) {
        if (dependencies_.sendLanguageChange)
            dependencies_.sendLanguageChange(std::move(then));
        else if (then)
            then();
    };
    if (!account || !account->language) {
        send({});
        completion(false);
        return;
    }
    const Language current =
        dependencies_.currentLanguage ? dependencies_.currentLanguage() : Language::english;
    if (*account->language == rawValue(current)) {
        completion(true);
        return;
    }
    // An unrecognised code becomes English.
    const Language language = languageFromRawValue(*account->language).value_or(Language::english);
    if (dependencies_.storeLanguage) dependencies_.storeLanguage(language);
    // The updater is captured by itself, so the callback does not need the coordinator to be alive
    // when the change has been stored.
    send([updater = dependencies_.languageUpdater, language] {
        if (updater) updater->setLanguage(language, false);
    });
    completion(true);
}

// Two gates in a row: first the tracking step or its time-out, then the signed-in pop-up being
// gone. The time-out covers only the first gate.
void AppCoordinator::waitThenShowOnboarding() {
    // Whichever comes first, the tracking step's end or the time-out, goes on; the other does nothing.
    auto proceeded = std::make_shared<bool>(false);
    // Both copies of this closure share the one flag. If the tracking step ends after 5 seconds,
    // that call sets it and the call at 120 seconds returns at once.
    auto proceed = [weak = weakSelf(), proceeded] {
        auto self = weak.lock();
        if (!self || *proceeded) return;
        *proceeded = true;
        // The subject replays its current value, so with no pop-up showing the window opens
        // immediately. Otherwise the first false opens it, and first() ends the subscription
        // there, so later changes cannot open a second window. Storing the subscription keeps it
        // alive until then.
        self->showingSignedInByToken.first([](bool showing) { return !showing; })
            .sink([weak](bool) {
                if (auto self = weak.lock()) self->showOnboarding();
            })
            .store(self->cancelables_);
    };
    whenTrackingStepCompleted(proceed);
    foundation::DispatchQueue::main()->asyncAfter(trackingStepTimeout, proceed);
}

// The launch is recorded before the checks, so it counts even when no window can be opened.
void AppCoordinator::showOnboarding() {
    if (dependencies_.recordAppLaunch) dependencies_.recordAppLaunch();
    auto windows = ui::UIApplication::shared() ? ui::UIApplication::shared()->windowScene() : nullptr;
    if (!windows || !dependencies_.makeOnboarding) return;
    topWindow_ = makeWindow();
    // The window is made key and visible while fully transparent, then fades in, so the splash
    // stays in view beneath it until the animation covers it.
    topWindow_->setAlpha(0);
    auto handOver = dependencies_.makeOnboarding([weak = weakSelf()] {
        if (auto self = weak.lock()) self->finishOnboarding();
    });
    windows->setRootViewController(topWindow_, handOver.root);
    windows->makeKeyAndVisible(topWindow_);
    if (handOver.coordinator) {
        // Only a weak reference is kept here, and the child list owns the coordinator. The
        // reference is needed later to remove that child.
        onboardingCoordinator_ = handOver.coordinator;
        addChild(handOver.coordinator);
        handOver.coordinator->start();
    }
    ui::UIView::animate(
        onboardingFade, 0, ui::UIViewAnimationOptions::curveLinear, [top = topWindow_] { top->setAlpha(1); },
        [weak = weakSelf(), windows](bool) {
            auto self = weak.lock();
            // The main window is dropped only if onboarding is still the current page when the
            // fade ends. Its root is detached before the window is removed.
            if (!self || !self->window_ || self->page_ != Page::onboarding) return;
            windows->setRootViewController(self->window_, nullptr);
            windows->removeWindow(self->window_);
            self->window_ = nullptr;
        });
}

// A call on another page is ignored. The switch itself runs in a later main-queue turn, after the
// onboarding flow's own call has returned.
void AppCoordinator::finishOnboarding() {
    if (page_ != Page::onboarding) return;
    foundation::DispatchQueue::main()->async([weak = weakSelf()] {
        auto self = weak.lock();
        if (!self) return;
        self->showMain(false, true);
        auto windows = ui::UIApplication::shared()->windowScene();
        // The main window starts transparent and the two windows cross-fade: the animation begins
        // after 0.1 seconds and lasts 0.5, so the clean-up below runs after about 0.6.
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
                // The child and its window are released only after the fade, since both are on
                // screen until then. The completed setting is written last, so it is not yet set
                // if the app ends during the fade.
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
