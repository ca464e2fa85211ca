/*
 * Builds the set of callbacks through which the app coordinator acts on links, binding each to a
 * vendor SDK, a service from the shared locator or a piece of UI. Services are looked up when a
 * callback runs, not when the set is built, so making the set resolves none of them. Results come
 * back in two ways: sign-in handling and code entry return a bool at once, while the email code
 * check and the verified pop-up report through a function passed in. The Facebook offer stays
 * outside the set and is called on its own.
 */
#include "CompositionRoot/AppLinkDependencies.hpp"

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Locator/Locator.hpp"
#include "Presentation/AppShell/Base/Controllers/ControllerTree.hpp"
#include "Presentation/AppShell/Base/Prompts/ZovaAlertController.hpp"
#include "Presentation/SharedElements/ProgressOverlay/ProgressOverlay.hpp"
#include "Presentation/SharedElements/WindowLoader/WindowLoader.hpp"
#include "Presentation/UserStories/13.Login/Controller/VerificationCodeViewController.hpp"
#include "Services/AppsFlyerService/AppsFlyerService.hpp"
#include "Services/AuthServiceContract/AuthError.hpp"
#include "Services/DebugLogsService/IDebugLogsService.hpp"
#include "Services/EmailVerificationService/IEmailVerificationService.hpp"
#include "cloud/Auth.hpp"
#include "ui/UIAlertAction.hpp"
#include "ui/UINavigationController.hpp"
#include "vendors/FacebookApplicationDelegate.hpp"
#include "vendors/GIDSignIn.hpp"

namespace zova {
namespace {

// A line is dropped silently when the locator yields no log service, so logging cannot stop the
// handling of a link.
void debugLog(const std::string& line) {
    if (auto logs = Locator::shared().resolve<IDebugLogsService>()) logs->log(line);
}

// The verified-address pop-up: the title and message over the top screen; `closed` runs when
// the user dismisses it (at once when there is nothing to show it over).
void showEmailVerified(std::function<void()> closed) {
    auto top = currentTopViewController();
    if (!top) return closed();
    auto alert =
        ZovaAlertController::make(localized("auth_email_verification_success_header"),
                                  localized("login_verify_email_success"), ui::UIAlertControllerStyle::alert);
    // The continuation moves into the button's handler, so once the alert is up it runs from that
    // tap and not when `present` returns.
    alert->addAction(ui::UIAlertAction::make(localized("base_ok"), ui::UIAlertActionStyle::defaultStyle,
                                             [closed = std::move(closed)](ui::UIAlertAction&) { closed(); }));
    top->present(alert, true, nullptr);
}

// `done` gets an empty optional on success and a localized message on failure, so a caller tests
// for a value to detect an error.
void applyVerificationCode(const std::string& code, std::function<void(std::optional<std::string>)> done) {
    cloud::Auth::auth()->applyActionCode(code,
                                         [done = std::move(done)](std::optional<foundation::Error> error) {
                                             if (!error) return done(std::nullopt);
                                             done(AuthError::from(*error).localizedMessage());
                                         });
}

// The code screen on top of the sign-in module presented last, when one waits for a code.
bool enterPhoneCode(const std::string& code) {
    auto top = currentTopViewController();
    // The top controller may be a navigation stack, and the code screen is then the one on top of
    // that stack, so it is unwrapped before the type check.
    if (auto stack = std::dynamic_pointer_cast<ui::UINavigationController>(top))
        top = stack->topViewController();
    const auto screen = std::dynamic_pointer_cast<VerificationCodeViewController>(top);
    // With no controller or a different screen the cast gives null, and the result is false
    // without the code being passed on.
    return screen && screen->fillOneTimeCode(code);
}

}  // namespace

bool offerLinkToFacebook(const foundation::URL& url, const ui::UIApplicationOpenURLOptions& options) {
    return vendors::FacebookApplicationDelegate::shared()->open(url, options.sourceApplication,
                                                                options.annotation);
}

AppCoordinator::LinkDependencies makeAppLinkDependencies() {
    AppCoordinator::LinkDependencies links;
    // The service's result is discarded, so the coordinator learns nothing from this call about
    // whether the link was an attribution one.
    links.openAttributionURL = [](const foundation::URL& url) {
        (void)Locator::shared().resolve<AppsFlyerService>()->handleOpen(url);
    };
    links.handleGoogleSignIn = [](const foundation::URL& url) {
        return vendors::GIDSignIn::sharedInstance()->handle(url);
    };
    links.continueAttributionActivity = [](const foundation::URL& url) {
        (void)Locator::shared().resolve<AppsFlyerService>()->appsFlyerShared()->continueUserActivity(url);
    };
    links.applyEmailVerificationCode = applyVerificationCode;
    links.enterPhoneCode = enterPhoneCode;
    links.showWindowLoader = [] { (void)WindowLoader::showWindowLoader(); };
    links.hideWindowLoader = [] { (void)WindowLoader::hideWindowLoader(); };
    links.showError = [](const std::string& text) { (void)ProgressOverlay::showError(text); };
    links.showEmailVerifiedPopup = showEmailVerified;
    links.notifyEmailVerified = [] {
        Locator::shared().resolve<IEmailVerificationService>()->emailVerified().send();
    };
    links.notifyPasswordChanged = [] {
        Locator::shared().resolve<IChangePasswordService>()->passwordChanged().send();
    };
    links.log = debugLog;
    return links;
}

}  // namespace zova
