/*
 * Turns the authentication service's outcomes into metrics, a stored setting and calls on the
 * login screen. The delegate operations at the end forward to the `authService...` handlers, which
 * lock the weak `view` and leave out the screen work when it is gone. Failures return whether they
 * were dealt with here, and that answer goes back to the service. Two outcomes also replace
 * `state`, a sign-out and a demand for a recent login; both then pass the new state to
 * `updateForms`.
 */
#include "Presentation/UserStories/13.Login/Presenter/LoginPresenter.hpp"

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Core/Settings/UserSettingsKey.hpp"
#include "Services/MetricsManager/MetricsManager.hpp"
#include "foundation/DispatchQueue.hpp"

namespace zova {
namespace {

// Deletion leaves the switch and shares the final return, so the function has a value on every
// path.
MetricsAccountChange metricsChange(AccountChange::Kind kind) {
    switch (kind) {
        case AccountChange::Kind::name:
            return MetricsAccountChange::name;
        case AccountChange::Kind::email:
            return MetricsAccountChange::email;
        case AccountChange::Kind::password:
            return MetricsAccountChange::password;
        case AccountChange::Kind::phone:
            return MetricsAccountChange::phone;
        case AccountChange::Kind::deleteAccount:
            break;
    }
    return MetricsAccountChange::deleteAccount;
}

}  // namespace

std::shared_ptr<LoginPresenter> LoginPresenter::make(Dependencies dependencies) {
    // Ownership by a `shared_ptr` is required: `authServiceDidSignOut` uses `weak_from_this`,
    // which is empty for an object no `shared_ptr` owns, and its queued step would then do
    // nothing.
    return std::make_shared<LoginPresenter>(std::move(dependencies));
}

LoginPresenter::LoginPresenter(Dependencies dependencies) : dependencies_(std::move(dependencies)) {}

// Log-in and sign-up by the same means give the same name. The empty answer for `anonymous` also
// steers `authServiceDidAuthenticate`.
std::optional<std::string> LoginPresenter::provider(AuthType type) {
    switch (type) {
        case AuthType::emailSignUp:
        case AuthType::emailLogIn:
            return "email";
        case AuthType::phoneSignUp:
        case AuthType::phoneLogIn:
            return "phone";
        case AuthType::facebook:
            return "facebook";
        case AuthType::google:
            return "google";
        case AuthType::apple:
            return "apple";
        case AuthType::anonymous:
            break;
    }
    return std::nullopt;
}

void LoginPresenter::track(const std::string& event, const std::map<std::string, std::string>& parameters) {
    if (dependencies_.metrics)
        dependencies_.metrics->mixpanelMetric().track(event, MixpanelMetric::properties(parameters));
}

// --- success --------------------------------------------------------------------------------

void LoginPresenter::authServiceDidAuthenticate(const cloud::AuthDataResult& result, AuthType type) {
    const auto providerName = provider(type);
    // Passing true below would ask for another anonymous sign-in, whose success would arrive here
    // again. Returning early also keeps the anonymous user out of the sign-up event and the
    // setting.
    if (!providerName) {
        // The anonymous sign-in after a sign-out ends the sign-out.
        authServiceDidSignOut(false);
        return;
    }
    if (dependencies_.metrics) {
        // The account properties are registered first, so they are in place when the event is
        // logged.
        dependencies_.metrics->registerAccountProperties();
        dependencies_.metrics->mixpanelMetric().log(
            MetricsEvent::signupCompleted, MixpanelMetric::properties({{"provider", *providerName}}));
    }
    // Stored before the screen is looked at, so the setting is written even when the login screen
    // is already gone.
    if (dependencies_.userSettings)
        dependencies_.userSettings->set(foundation::PropertyList(true),
                                        UserSettingsKey::userSignedInAtLeastOnce);
    // Missing information counts as a new user.
    const bool isNewUser = !result.additionalUserInfo || result.additionalUserInfo->isNewUser;
    const auto screen = view.lock();
    if (screen && screen->keyboardIsShown()) screen->endEditing(true);
    if (dependencies_.debugLine)
        dependencies_.debugLine(std::string("Auth success! isNewUser = ") + (isNewUser ? "true" : "false"));
    if (!screen) return;
    (void)localized("login_success");
    if (dependencies_.hideWindowLoader) dependencies_.hideWindowLoader();
    // `assemblyState` tells the screen which flow it was opened for, and that decides whether it
    // dismisses itself.
    screen->finishAuthentication(assemblyState, isNewUser);
}

// --- failure --------------------------------------------------------------------------------

void LoginPresenter::showFieldError(const AuthError& error, LoginFormType form) {
    const auto screen = view.lock();
    if (!screen) return;
    // While another controller covers the screen the error text is left out, but the layout and
    // focus steps still run.
    if (!screen->presentsOtherController()) screen->showFormError(error.localizedMessage(), form);
    screen->updateLayout(true);
    screen->focusField(form);
}

// Turns an e-mail change into the variant that also asks for the password, keeping the new
// address. Other states, and an e-mail change without a text, return false and stay as they are.
bool LoginPresenter::handleRecentLogin() {
    if (state.kind != LoginState::Kind::change || !state.change ||
        state.change->kind != LoginChangeType::Kind::email || !state.change->text)
        return false;
    // The right side is built completely before the assignment, so reading the old
    // `state.change->text` here is fine.
    state = LoginState{LoginState::Kind::change,
                       LoginChangeType{LoginChangeType::Kind::emailWithVerification, state.change->text}};
    if (dependencies_.updateForms) dependencies_.updateForms(state, true);
    return true;
}

bool LoginPresenter::authServiceDidFail(const AuthError& error) {
    using Kind = AuthError::Kind;
    // Tracked before the screen check, so the event does not depend on the screen being there.
    if (error.kind == Kind::blockingCloudFunction) track("signup_auth_blocked");
    const auto screen = view.lock();
    // Without a screen no error counts as dealt with, whatever its kind.
    if (!screen) return false;
    // Runs for each kind before the switch, so an open code screen is released even for errors
    // that end in false.
    screen->stopCodeBlocking(error.kind);
    switch (error.kind) {
        case Kind::wrongPassword:
            // `LoginFormsValidator` picks the field from the presenter's `state` and answers
            // through `show`, so `state` must still be the one the request was made from.
            if (auto validator = loginFormsValidator.lock())
                validator->markWrongPassword(localized("auth_password_error_wrong_password"));
            return true;
        case Kind::invalidVerificationCode:
            if (auto validator = loginFormsValidator.lock())
                validator->showCodeError(localized("auth_phone_code_error_wrong_code"));
            return true;
        case Kind::blockingCloudFunction:
            // Handled here, yet the service reports it too.
            screen->setShouldEndEditing(true);
            screen->showActiveFormErrors();
            screen->popToRoot(true);
            return false;
        case Kind::credentialAlreadyInUse:
            screen->showCredentialInUse(error.localizedMessage());
            return true;
        case Kind::requiresRecentLogin:
            return handleRecentLogin();
        // Taken and unregistered addresses differ only in the message, which comes from the error
        // itself; both land on the e-mail field. The phone kinds below work the same way.
        case Kind::emailAlreadyInUse:
        case Kind::emailIsNotRegistered:
            showFieldError(error, LoginFormType::email);
            return true;
        case Kind::phoneAlreadyInUse:
        case Kind::phoneIsNotRegistered:
            showFieldError(error, LoginFormType::phone);
            return true;
        default:
            return false;
    }
}

// --- sign-out, account changes, phone codes -----------------------------------------------

void LoginPresenter::authServiceDidSignOut(bool signInAnonymously) {
    // Signing out can take two passes. With true this only asks for an anonymous sign-in; its
    // success reaches `authServiceDidAuthenticate`, which calls back with false, and that pass
    // does the rest.
    if (signInAnonymously) {
        if (dependencies_.signInAnonymously) dependencies_.signInAnonymously();
        return;
    }
    track("signup_signout_completed");
    if (!view.expired() && dependencies_.hideWindowLoader) dependencies_.hideWindowLoader();
    // The queued block holds the presenter weakly, so a login module closed in the meantime is not
    // kept alive by it.
    std::weak_ptr<LoginPresenter> weak = weak_from_this();
    // The state changes in a later turn of the main queue; code that runs straight after this call
    // still sees the old one.
    foundation::DispatchQueue::main()->async([weak] {
        auto self = weak.lock();
        if (!self) return;
        // Read when the block runs. With no mode chosen the comparison is false, so the e-mail
        // log-in is shown.
        const bool byPhone = self->signInMode == LoginSignInMode::phone;
        self->state =
            LoginState{byPhone ? LoginState::Kind::logInPhone : LoginState::Kind::logIn, std::nullopt};
        if (self->dependencies_.updateForms) self->dependencies_.updateForms(self->state, true);
    });
}

void LoginPresenter::authServiceDidCompleteChange(const AccountChange& change) {
    if (dependencies_.metrics)
        dependencies_.metrics->logSignUpChangeInfoCompleted(metricsChange(change.kind));
    const auto screen = view.lock();
    if (screen && screen->keyboardIsShown()) screen->endEditing(true);
    // Deletion has its own exit: it is tracked even without a screen, and the screen closes
    // through `finishAccountDeletion`, not as a completed authentication.
    if (change.kind == AccountChange::Kind::deleteAccount) {
        track("signup_delete_completed");
        if (screen) screen->finishAccountDeletion();
        return;
    }
    if (!screen) return;
    (void)localized("login_success");
    if (dependencies_.hideWindowLoader) dependencies_.hideWindowLoader();
    // A changed account existed before, so it is never reported as a new user.
    screen->finishAuthentication(assemblyState, false);
}

void LoginPresenter::authServiceDidSendPhoneCode(const PhoneCodeWaiting& waiting) {
    if (auto screen = view.lock()) {
        // The new waiting data is set before the code screen is unblocked, so input is not
        // released against the previous code.
        screen->setCodeWaiting(waiting);
        screen->unblockVerificationCode();
    }
}

void LoginPresenter::authServiceDidVerifyPhoneCode() { phoneCodeVerified(); }

// Closes the code screen and then forgets the awaited code. The login screen and `state` are left
// to the other handlers.
void LoginPresenter::phoneCodeVerified() {
    if (auto screen = view.lock()) {
        screen->closeCodeScreen();
        screen->setCodeWaiting(std::nullopt);
    }
}

// --- the service's delegate operations ----------------------------------------------------

// The service always tells the kind of sign-in (`didSignInWithType`); an untyped one says too
// little to log or finish with.
void LoginPresenter::didSignIn(const cloud::AuthDataResult&) {}
bool LoginPresenter::didFailSignIn(const foundation::Error& error) {
    // The general error is converted first, so both failure operations go through the same switch.
    return authServiceDidFail(AuthError::from(error));
}
void LoginPresenter::didSignInWithType(const cloud::AuthDataResult& result, AuthType type) {
    authServiceDidAuthenticate(result, type);
}
// The account change is not used: `handleRecentLogin` works out the change from `state`.
bool LoginPresenter::shouldHandle(const AuthError& error, const std::optional<AccountChange>&) {
    return authServiceDidFail(error);
}
// Called with false, a sign-out reported by the service is finished at once, without asking for an
// anonymous sign-in.
void LoginPresenter::didSignOut() { authServiceDidSignOut(false); }
void LoginPresenter::didFinish(const AccountChange& change) { authServiceDidCompleteChange(change); }
void LoginPresenter::showPhoneCodeWaiting(const PhoneCodeWaiting& waiting) {
    authServiceDidSendPhoneCode(waiting);
}

}  // namespace zova
