/*
 * Turns the application's launch, activation, background and link events into calls on one lazily
 * built coordinator, and makes sure a user is signed in. At launch an auth listener waits for a
 * user: one that is present starts the coordinator, and otherwise a custom token or an anonymous
 * sign-in is tried. Later activations install a short-lived listener that checks the user still
 * exists. The listener handle is the shared state: while it is set a check is pending, and
 * callbacks that find it empty do nothing.
 */
#include "Presentation/AppShell/Flow/Launch/AppDelegate.hpp"

#include "Core/Settings/UserSettingsKey.hpp"
#include "ui/UIApplication.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UIWindowScene.hpp"

namespace zova {
namespace {

// Lets optional steps be left unset, since calling an empty std::function throws.
void call(const std::function<void()>& step) {
    if (step) step();
}

}  // namespace

std::shared_ptr<AppDelegate> AppDelegate::make(Dependencies dependencies) {
    return std::make_shared<AppDelegate>(std::move(dependencies));
}

AppDelegate::AppDelegate(Dependencies dependencies)
    : dependencies_(std::move(dependencies)), splash_(SplashScreenController::make()) {}

void AppDelegate::log(const std::string& line) const {
    if (dependencies_.log) dependencies_.log(line);
}

// The first call builds the window with the splash as its root and shows it, then makes the
// coordinator with both. Later calls return the same one, so whichever event comes first can
// trigger the set-up.
const std::shared_ptr<AppCoordinator>& AppDelegate::appCoordinator() {
    if (coordinator_) return coordinator_;
    auto scene = ui::UIApplication::shared()->windowScene();
    window = ui::UIWindow::make(scene->screen()->bounds());
    scene->setRootViewController(window, splash_);
    scene->makeKeyAndVisible(window);
    coordinator_ = AppCoordinator::make(dependencies_.coordinator, window, splash_);
    return coordinator_;
}

bool AppDelegate::didFinishLaunching(ui::UIApplication&, const ui::UIApplicationLaunchOptions& options) {
    // The custom language is cleared before the coordinator exists, so nothing it starts reads the
    // value of an earlier run.
    if (dependencies_.userSettings)
        dependencies_.userSettings->set(std::nullopt, UserSettingsKey::customLanguage);
    call(dependencies_.beforeLaunch);
    appCoordinator()->start(options.url.has_value());
    // A remembered user is reloaded before the listener goes in, so the listener's first report
    // follows the refresh.
    if (dependencies_.auth->currentUserID()) {
        dependencies_.auth->reloadCurrentUser([weak = weak_from_this()] {
            if (auto self = weak.lock()) self->installListener(true);
        });
    } else {
        installListener(true);
    }
    return true;
}

// The flag is fixed at installation and decides which handler this listener's reports reach.
void AppDelegate::installListener(bool atStart) {
    listenerHandle_ =
        dependencies_.auth->addListener([weak = weak_from_this(), atStart](std::optional<std::string> user) {
            auto self = weak.lock();
            if (!self) return;
            if (atStart)
                self->handleAuthStateAtStart(user);
            else
                self->handleAuthStateOnBecomeActive();
        });
}

void AppDelegate::handleAuthStateAtStart(const std::optional<std::string>& userID) {
    // Only whether there is a user: its identifier stays out of the log.
    log(userID ? "User listener at app start, user: present" : "User listener at app start, user: nil");
    if (!listenerHandle_) return;
    if (userID) {
        if (dependencies_.userSettings) dependencies_.userSettings->appWasLaunching.setWrappedValue(true);
        // The listener is removed before the coordinator starts, so later auth changes do not
        // start it a second time.
        dependencies_.auth->removeListener(*listenerHandle_);
        listenerHandle_.reset();
        appCoordinator()->start();
        return;
    }
    // Without a user the listener stays installed. A user it reports after one of the sign-ins
    // below takes the branch above and starts the coordinator.
    appCoordinator()->userSignedAtStart = true;
    dependencies_.auth->waitForCustomToken(
        customTokenWait, [weak = weak_from_this()](std::optional<std::string> token) {
            auto self = weak.lock();
            // An empty handle means a user was reported during the wait, so neither sign-in is
            // needed any more.
            if (!self || !self->listenerHandle_) return;
            if (self->dependencies_.userSettings)
                self->dependencies_.userSettings->appWasLaunching.setWrappedValue(true);
            if (token)
                self->signInWithCustomToken(*token);
            else
                self->dependencies_.auth->signInAnonymously();
        });
}

void AppDelegate::signInWithCustomToken(const std::string& token) {
    dependencies_.auth->signInWithCustomToken(token, [weak = weak_from_this()](bool succeeded) {
        auto self = weak.lock();
        if (!self) return;
        // A failed token falls back to an anonymous sign-in, so the launch does not stop without a
        // user.
        if (!succeeded) return self->dependencies_.auth->signInAnonymously();
        // Sending true holds onboarding back at its second gate, and the false sent when the
        // tracking step completes lets it go on.
        self->appCoordinator()->showingSignedInByToken.send(true);
        // The signed-in pop-up comes with the pop-up kit; until then it closes at once, so a
        // waiting onboarding goes on.
        self->appCoordinator()->whenTrackingStepCompleted([weak] {
            if (auto self = weak.lock()) self->appCoordinator()->showingSignedInByToken.send(false);
        });
    });
}

void AppDelegate::didBecomeActive(ui::UIApplication&) {
    call(dependencies_.syncWidgetLanguage);
    appCoordinator()->didBecomeActive();
    // Checks the user only after the coordinator has started, and only if no listener is pending.
    // During launch the start-up listener is therefore left alone.
    if (appCoordinator()->isStarted() && !listenerHandle_) installListener(false);
    call(dependencies_.sendUnsentCrashReports);
}

void AppDelegate::handleAuthStateOnBecomeActive() {
    if (!listenerHandle_) return;
    log("User listener at app become active");
    // One report is enough for this check, so the listener goes at once and the next activation
    // can install a new one.
    dependencies_.auth->removeListener(*listenerHandle_);
    listenerHandle_.reset();
    if (!dependencies_.auth->currentUserID()) return checkCurrentUserOnBecomeActive();
    dependencies_.auth->reloadCurrentUser([weak = weak_from_this()] {
        if (auto self = weak.lock()) self->checkCurrentUserOnBecomeActive();
    });
}

void AppDelegate::checkCurrentUserOnBecomeActive() {
    // The user is asked for again because the reload may have ended with none. In that case the
    // loss is recorded before an anonymous user takes its place.
    if (dependencies_.auth->currentUserID()) {
        log("User exists on server. Everything is ok.");
        return;
    }
    call(dependencies_.recordMissingUser);
    dependencies_.auth->signInAnonymously();
}

void AppDelegate::didEnterBackground(ui::UIApplication&) {
    call(dependencies_.syncWidgetLanguage);
    call(dependencies_.sendUnsentCrashReports);
}

void AppDelegate::willEnterForeground(ui::UIApplication&) { call(dependencies_.syncWidgetLanguage); }

void AppDelegate::willTerminate(ui::UIApplication&) {
    call(dependencies_.syncWidgetLanguage);
    call(dependencies_.willTerminate);
}

bool AppDelegate::open(ui::UIApplication&, const foundation::URL& url,
                       const ui::UIApplicationOpenURLOptions& options) {
    // Facebook is offered the link first and ends the handling if it takes it. The coordinator
    // therefore just claims the Facebook schemes that still reach it, without acting on them.
    if (dependencies_.offerToFacebook && dependencies_.offerToFacebook(url, options)) return true;
    return appCoordinator()->handle(url);
}

bool AppDelegate::continueUserActivity(ui::UIApplication&, const foundation::UserActivity& activity) {
    return appCoordinator()->continueUserActivity(activity);
}

}  // namespace zova
