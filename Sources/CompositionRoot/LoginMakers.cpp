/*
 * Builds the login screens and the ways the app presents them, from onboarding, from a sign-in
 * request and from the player. Each login module gets its own authentication service, wrapped for
 * the screens' requests, and the module's presenter becomes that service's delegate before anyone
 * can show it. Callers pass a plain callback, and the code here filters the module's output events
 * down to the one that callback waits for. Account details and mail programs are looked up through
 * shared helpers, so the login and the e-mail pages behave alike.
 */
#include "CompositionRoot/LoginMakers.hpp"

#include "CompositionRoot/AccountMakers.hpp"
#include "Core/Constants/AppConstants.hpp"
#include "Core/Locator/Locator.hpp"
#include "Core/Settings/AppConfiguration.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Presentation/SharedElements/ProgressOverlay/ProgressOverlay.hpp"
#include "Presentation/SharedElements/WindowLoader/WindowLoader.hpp"
#include "Presentation/UserStories/13.Login/Controller/AuthFlowCoordinator.hpp"
#include "Presentation/UserStories/13.Login/EmailVerification/EmailVerificationViewController.hpp"
#include "Services/AuthService/AuthService.hpp"
#include "Services/DebugLogsService/DebugLog.hpp"
#include "Services/MetricsManager/MetricsManager.hpp"
#include "Services/UserAccountService/UserAccountService.hpp"
#include "cloud/Auth.hpp"
#include "cloud/User.hpp"
#include "foundation/URL.hpp"
#include "ui/DesktopMailPrograms.hpp"
#include "ui/UIApplication.hpp"
#include "ui/UINavigationController.hpp"

namespace zova {
namespace {

// Gives null when the account service is not registered, where callers would otherwise resolve an
// answer nobody provided. Each caller has to test for it.
std::shared_ptr<UserAccountService> accountService() {
    auto& locator = Locator::shared();
    return locator.isRegistered<UserAccountService>() ? locator.resolve<UserAccountService>() : nullptr;
}

// The login screen's requests, on an authentication service of its own.
class AuthServiceLoginAuth final : public ILoginAuth {
public:
    // Shares ownership of the service, so it lives at least as long as the login screen's requests
    // object.
    explicit AuthServiceLoginAuth(std::shared_ptr<AuthService> service) : service_(std::move(service)) {}

    void checkUserExists(const std::string& email,
                         std::function<void(std::expected<bool, AuthError>)> completion) override {
        service_->checkUserExists(email, std::move(completion));
    }
    void checkUserExists(const PhoneNumber& phone,
                         std::function<void(std::expected<bool, AuthError>)> completion) override {
        service_->checkUserExists(phone, std::move(completion));
    }
    // Returns nothing, like the other sign-in requests below: the outcome is not reported to this
    // caller but comes back through the service, whose delegate is set in makeLoginModule.
    void signIn(const std::string& email, const std::string& password) override {
        service_->signIn(email, password);
    }
    void signInWithPhone(const PhoneAuthModel& model) override { service_->signInWithPhone(model); }
    void signUp(const std::optional<std::string>& name, const std::string& email,
                const std::string& password) override {
        // The order differs between the two sides: the name comes first in this interface and last
        // in the service. The e-mail and the password are both strings, so swapping them would
        // still compile.
        service_->signUp(email, password, name);
    }
    void signInWithApple() override { service_->signInWithApple(); }
    void signInWithGoogle() override { service_->signInWithGoogle(); }
    void signInWithFacebook() override { service_->signInWithFacebook(); }
    void signOut() override { service_->signOut(); }
    void change(const AccountChange& change) override { service_->change(change); }
    // Having no user at all counts as anonymous, so the login screen treats a signed-out person
    // and an anonymous account the same way. The sign-in gate below applies the same rule.
    bool isAnonymous() const override {
        const auto user = cloud::Auth::auth()->currentUser();
        return !user || user->isAnonymous();
    }

private:
    std::shared_ptr<AuthService> service_;
};

// Text that does not form a URL gives false, so a screen can ask about any string without checking
// it first.
bool canOpen(const std::string& text) {
    const auto url = foundation::URL::make(text);
    return url && ui::UIApplication::shared()->canOpenURL(*url);
}

// Does nothing when the text is not a URL, and the caller is not told.
void openURL(const std::string& text) {
    if (const auto url = foundation::URL::make(text)) ui::UIApplication::shared()->open(*url);
}

// The desktop's mail programs as the e-mail screens list them: each carries its desktop entry.
std::vector<EmailClient> desktopMailPrograms() {
    // Built anew on each call, so the list follows what is installed at that moment.
    std::vector<EmailClient> clients;
    for (const auto& program : ui::DesktopMailPrograms::installed(ui::DesktopMailPrograms::current()))
        clients.push_back({program.name, "mailto", std::nullopt, program.entry.string()});
    // The desktop entry's path travels as text in the last field. openDesktopMailProgram needs it
    // to start the program, and a client without it is ignored there.
    return clients;
}

// Turns a listed client back into the program description that the desktop code starts.
void openDesktopMailProgram(const EmailClient& client) {
    if (!client.desktopEntry) return;
    const std::filesystem::path entry(*client.desktopEntry);
    // The entry's file name serves as the program's identifier: for
    // /usr/share/applications/mail.desktop it is mail.desktop. A failed start is written to the
    // log and not reported to the screen.
    if (!ui::DesktopMailPrograms::open({client.name, entry.filename().string(), entry, false}))
        debugLog("The mail program " + client.name + " could not be started.");
}

// Collects what the password reset pages use. The service is set only if one is registered, so
// without it the field keeps its default value.
PasswordResetDependencies passwordResetDependencies() {
    auto& locator = Locator::shared();
    PasswordResetDependencies dependencies;
    if (locator.isRegistered<IChangePasswordService>())
        dependencies.service = locator.resolve<IChangePasswordService>();
    dependencies.showWindowLoader = [] { (void)WindowLoader::showWindowLoader(); };
    dependencies.hideWindowLoader = [] { (void)WindowLoader::hideWindowLoader(); };
    // The metrics manager is resolved when the event is sent, not when the login screen is built.
    dependencies.logResetSent = [] {
        Locator::shared().resolve<MetricsManager>()->mixpanelMetric().track(
            "signup_recover_password_completed", {});
    };
    dependencies.canOpenURL = canOpen;
    dependencies.openURL = openURL;
    dependencies.desktopMailPrograms = desktopMailPrograms;
    dependencies.openDesktopMailProgram = openDesktopMailProgram;
    return dependencies;
}

// The service passed in must be the same one whose delegate makeLoginModule sets; with a different
// one, the screen's requests would be answered to nobody in this module.
LoginAssembly::Dependencies loginDependencies(const std::shared_ptr<AuthService>& service) {
    auto& locator = Locator::shared();
    LoginAssembly::Dependencies dependencies;
    dependencies.auth = std::make_shared<AuthServiceLoginAuth>(service);
    dependencies.metrics = locator.resolve<MetricsManager>();
    dependencies.userSettings = locator.resolve<UserSettings>();
    dependencies.showWindowLoader = [] { (void)WindowLoader::showWindowLoader(); };
    dependencies.hideWindowLoader = [] { (void)WindowLoader::hideWindowLoader(); };
    dependencies.showError = [](const std::string& message) { (void)ProgressOverlay::showError(message); };
    // Holds the service weakly, so a pending anonymous sign-in does not keep it alive after the
    // login is gone. The loader goes up before the request starts.
    dependencies.signInAnonymously = [weak = std::weak_ptr<AuthService>(service)] {
        (void)WindowLoader::showWindowLoader();
        cloud::Auth::auth()->signInAnonymously([weak](AuthService::SignInResult result) {
            // The answer is passed to the service marked as anonymous, so its outcome is handled
            // there and not in this callback. If the service is gone by then, the result is
            // ignored.
            if (auto service = weak.lock())
                service->handleSignInResult(std::move(result), AuthType::anonymous);
        });
    };
    dependencies.debugLine = [](const std::string& line) { debugLog(line); };
    dependencies.passwordReset = passwordResetDependencies();
    // Taken once, when the module is built, as are the two document addresses below.
    dependencies.language = std::string(code(AppConfiguration::currentLanguage()));
    dependencies.termsOfUseURL = AppConstants::termsOfUseURL();
    dependencies.privacyPolicyURL = AppConstants::privacyPolicyURL();
    dependencies.openLink = openURL;
    // This inner service is the account service and hides the authentication service of the same
    // name. Name, e-mail and phone are filled in only when an account was already fetched and it
    // is not anonymous; in every other case the three stay at their defaults.
    if (auto service = accountService())
        if (auto account = service->accountStore()->fetchedUserAccount();
            account && !service->isAnonymous()) {
            dependencies.accountName = account->name;
            dependencies.accountEmail = account->email;
            dependencies.accountPhone = account->phoneNumber;
        }
    return dependencies;
}

}  // namespace

// Makes one complete login with its own authentication service, so two logins never share a
// delegate. The origin text and the output callback go to the assembly unchanged.
LoginAssembly::Module makeLoginModule(LoginAssemblyState flow, std::string from,
                                      std::function<void(const LoginOutputEvent&)> output,
                                      std::optional<std::string> current) {
    auto service = makeLoginAuthService();
    auto module = LoginAssembly::build(flow, std::move(from), std::move(output), loginDependencies(service),
                                       std::move(current));
    // Possible only now, because the presenter comes into being in the build step above, which
    // itself needs the service. Without this the presenter would hear nothing of a sign-in's
    // outcome.
    service->setDelegate(module.presenter);
    return module;
}

// Presents the welcome flow and reports success alone. With no screen to present from, it returns
// before any service or module is made.
void presentOnboardingSignIn(const std::shared_ptr<ui::UIViewController>& from,
                             std::function<void()> signedIn) {
    if (!from) return;
    auto module =
        makeLoginModule(LoginAssemblyState::welcome, "onboarding",
                        [signedIn = std::move(signedIn)](const LoginOutputEvent& event) {
                            // Both conditions are needed. A didClose for another reason means the
                            // person left without signing in, and an event before didClose comes
                            // while the login may still be on screen. An empty callback is allowed
                            // and skipped.
                            if (event.kind == LoginOutputEvent::Kind::didClose &&
                                event.reason.kind == LoginClosingReason::Kind::authSuccess && signedIn)
                                signedIn();
                        });
    module.navigationController->modalPresentationStyle = ui::UIModalPresentationStyle::fullScreen;
    from->present(module.navigationController, true);
}

// Works like presentOnboardingSignIn, but with the default flow and an origin chosen by the
// caller.
void presentSignIn(const std::shared_ptr<ui::UIViewController>& from, std::string origin,
                   std::function<void()> signedIn) {
    if (!from) return;
    auto module =
        makeLoginModule(LoginAssemblyState::defaultFlow, std::move(origin),
                        [signedIn = std::move(signedIn)](const LoginOutputEvent& event) {
                            if (event.kind == LoginOutputEvent::Kind::didClose &&
                                event.reason.kind == LoginClosingReason::Kind::authSuccess && signedIn)
                                signedIn();
                        });
    module.navigationController->modalPresentationStyle = ui::UIModalPresentationStyle::fullScreen;
    from->present(module.navigationController, true);
}

// Leaves the choice of flow to the coordinator, which asks isAnonymous and builds modules through
// the maker given here. Unlike the two functions above, the callback also learns whether the
// account is new.
void presentSignInGate(const std::shared_ptr<ui::UIViewController>& from, std::string origin,
                       std::function<void(bool isNewUser)> signedIn) {
    AuthFlowCoordinator::Dependencies gate;
    gate.makeModule = [](LoginAssemblyState flow, std::string origin,
                         AuthFlowCoordinator::LoginOutput output) {
        // Leaves out the last argument, so modules made for the gate start with the default for
        // the current value.
        return makeLoginModule(flow, std::move(origin), std::move(output));
    };
    gate.isAnonymous = [] {
        const auto user = cloud::Auth::auth()->currentUser();
        return !user || user->isAnonymous();
    };
    AuthFlowCoordinator::start(
        from, std::move(origin),
        [signedIn = std::move(signedIn)](const AuthFlowCoordinator::OutputEvent& event) {
            // Other gate events pass without a call, so a caller that must react to a cancelled
            // sign-in will not hear of it here.
            if (event.kind == AuthFlowCoordinator::OutputEvent::Kind::authSuccess && signedIn)
                signedIn(event.isNewUser);
        },
        gate);
}

void presentPlayerSignIn(const std::shared_ptr<ui::UINavigationController>& player,
                         std::function<void()> signedIn) {
    // Whether the user is new does not matter to the player, so that flag is dropped and a plain
    // callback is enough.
    presentSignInGate(player, "player", [signedIn = std::move(signedIn)](bool) {
        if (signedIn) signedIn();
    });
}

// Returns the page for onboarding to place, without presenting it.
std::shared_ptr<ui::UIViewController> makeOnboardingAccountPage(std::function<void()> done) {
    auto module = makeLoginModule(LoginAssemblyState::onboarding, "home",
                                  [done = std::move(done)](const LoginOutputEvent& event) {
                                      // Goes on at willClose whatever the reason, so onboarding
                                      // continues even if the person did not sign in. The sign-in
                                      // functions above wait for didClose and success instead.
                                      if (event.kind == LoginOutputEvent::Kind::willClose && done) done();
                                  });
    return module.navigationController;
}

std::shared_ptr<ui::UIViewController> makeOnboardingEmailVerification(std::function<void()> done) {
    auto router = std::make_shared<EmailVerificationRouter>();
    router->output = [done = std::move(done)](const EmailVerificationRouter::OutputEvent& event) {
        // Opening the mail program keeps the page, since the person still has to come back and
        // confirm. Any other event ends the step.
        if (event.kind != EmailVerificationRouter::OutputEvent::Kind::openedMail && done) done();
    };
    EmailVerificationViewController::Dependencies dependencies;
    dependencies.router = router;
    dependencies.service = Locator::shared().resolve<IEmailVerificationService>();
    // Asked for when the page needs it, so it follows the account fetched by then. No account
    // service, no fetched account and an account without an address all give an empty string.
    dependencies.email = [] {
        auto service = accountService();
        auto account = service ? service->accountStore()->fetchedUserAccount() : std::nullopt;
        return account && account->email ? *account->email : std::string();
    };
    dependencies.hideWindowLoader = [] { (void)WindowLoader::hideWindowLoader(); };
    dependencies.showError = [](const std::string& message) { (void)ProgressOverlay::showError(message); };
    dependencies.canOpenURL = canOpen;
    dependencies.openURL = openURL;
    dependencies.desktopMailPrograms = desktopMailPrograms;
    dependencies.openDesktopMailProgram = openDesktopMailProgram;
    // The router lives with the screen.
    auto controller = EmailVerificationViewController::make(std::move(dependencies));
    return controller;
}

}  // namespace zova
