/*
 * Turns taps on the login screen's buttons into calls on the auth service. The main button
 * validates the shown forms, and the kind of the current state then picks the path. An account
 * change goes straight to the service, while an e-mail or phone submission first puts up the
 * loader and asks whether the account exists. The answer either starts the sign-in or sign-up, or
 * ends in a reported failure. Screen, view and, across the request, the presenter itself are held
 * weakly, so they are locked before use.
 */
#include "Core/Constants/StringLocalization.hpp"
#include "Presentation/UserStories/13.Login/Presenter/LoginPresenter.hpp"
#include "Services/MetricsManager/MetricsManager.hpp"

namespace zova {
namespace {

using Kind = LoginState::Kind;
using Change = LoginChangeType::Kind;

}  // namespace

// Every shown form is touched and checked in order; the first invalid one takes the focus.
bool LoginPresenter::validateShownForms() {
    const auto shown = screen.lock();
    // Without a screen or a validator nothing can be checked, so the answer is false and the
    // submission stops.
    if (!shown || !formsValidator) return false;
    bool allValid = true;
    for (const auto& [type, text] : shown->shownForms()) {
        shown->activateForm(type);
        const auto result = formsValidator->validate(text, type);
        // allValid also marks that no error has been met yet. With e-mail and password both
        // invalid, the e-mail form gets the focus, but the loop goes on so that the password form
        // shows its error too.
        if (result.kind == LoginFormState::Kind::invalid && allValid) {
            allValid = false;
            shown->focusForm(type);
        }
        show(result, type);
    }
    if (!allValid)
        if (auto login = view.lock()) login->updateLayout(true);
    return allValid;
}

void LoginPresenter::signInButtonTapped() {
    if (!validateShownForms() || !formsValidator) return;
    const auto data = formsValidator->dataModel();
    switch (state.kind) {
        case Kind::change:
            return submitChange(data);
        case Kind::logIn:
            track("signup_provider", {{"provider", "email"}});
            return submitEmail(true);
        case Kind::signUp:
            track("signup_provider", {{"provider", "email"}});
            return submitEmail(false);
        case Kind::logInPhone:
        case Kind::signUpPhone:
            if (!data.phone) return;
            track("signup_provider", {{"provider", "phone"}});
            // The kind decides what the existence check demands: logInPhone passes true, so the
            // number must have an account, and signUpPhone passes false.
            return submitPhone(*data.phone, state.kind == Kind::logInPhone);
        default:
            // Start and sign-out have no main button action.
            return;
    }
}

// The key is the e-mail address or the phone number, so both submissions share one check and
// differ in the two errors and in the step that follows.
template <class Key>
void LoginPresenter::afterExistenceCheck(const Key& key, bool mustExist, AuthError::Kind notRegistered,
                                         AuthError::Kind alreadyInUse,
                                         std::function<void(LoginPresenter&)> then) {
    // The reply comes through a callback, so the presenter is captured weakly: a pending request
    // does not keep it alive, and a reply that arrives after it is gone is dropped.
    std::weak_ptr<LoginPresenter> weak = weak_from_this();
    auth->checkUserExists(key, [weak, mustExist, notRegistered, alreadyInUse,
                                then = std::move(then)](std::expected<bool, AuthError> exists) {
        auto self = weak.lock();
        if (!self) return;
        // This tests whether the check itself worked, not its answer. An absent account is a
        // successful reply holding false and is handled on the next line.
        if (!exists) return self->existenceCheckFailed(exists.error());
        // A log-in (mustExist true) that gets false reports notRegistered, and a sign-up
        // (mustExist false) that gets true reports alreadyInUse. Equal values go on to the next
        // step.
        if (*exists != mustExist)
            return self->existenceCheckFailed(AuthError{mustExist ? notRegistered : alreadyInUse, {}, {}});
        then(*self);
    });
}

// The existence check first: a log-in needs an account with the address, a sign-up none.
void LoginPresenter::submitEmail(bool mustExist) {
    if (!auth) return;
    // The loader goes up before the request starts; existenceCheckFailed takes it down when the
    // check fails or gives the wrong answer.
    if (auto shown = screen.lock()) shown->showWindowLoader();
    afterExistenceCheck(formsValidator->dataModel().email, mustExist, AuthError::Kind::emailIsNotRegistered,
                        AuthError::Kind::emailAlreadyInUse, [mustExist](LoginPresenter& self) {
                            const auto data = self.formsValidator->dataModel();
                            if (mustExist)
                                self.auth->signIn(data.email, data.password);
                            else
                                self.auth->signUp(data.name, data.email, data.newPassword);
                        });
}

// As for an e-mail: a log-in needs an account with the number, a sign-up none; then the code is
// texted to it.
void LoginPresenter::submitPhone(const PhoneNumber& phone, bool mustExist) {
    if (!auth) return;
    if (auto shown = screen.lock()) shown->showWindowLoader();
    afterExistenceCheck(phone, mustExist, AuthError::Kind::phoneIsNotRegistered,
                        AuthError::Kind::phoneAlreadyInUse, [phone, mustExist](LoginPresenter& self) {
                            const auto data = self.formsValidator->dataModel();
                            // The checked number is captured, so the sign-in uses the very number
                            // that was looked up. The last value is true for a sign-up and false
                            // for a log-in.
                            self.auth->signInWithPhone({phone, data.name, std::nullopt, !mustExist});
                        });
}

// Both a failed request and an unwanted answer end here. The loader is hidden first, then
// authServiceDidFail gets the failure, and the plain message is shown only when that returns
// false.
void LoginPresenter::existenceCheckFailed(const AuthError& failure) {
    if (dependencies_.hideWindowLoader) dependencies_.hideWindowLoader();
    if (!authServiceDidFail(failure))
        if (auto shown = screen.lock()) shown->showError(failure.localizedMessage());
}

// A value equal to the old one closes the screen without a call to the service.
void LoginPresenter::finishChangeUnchanged() {
    if (auto shown = screen.lock()) shown->close({LoginClosingReason::Kind::justClosing, false});
}

// Name, e-mail and phone are compared with the text the state started from. If that is "Ann" and
// "Ann" is submitted, the screen just closes. A state with no text equals no value, so a first
// name, address or number is sent.
void LoginPresenter::submitChange(const LoginFormsValidator::LoginDataModel& data) {
    if (!state.change || !auth) return;
    const auto& current = state.change->text;
    using ChangeKind = AccountChange::Kind;
    switch (state.change->kind) {
        case Change::name:
            if (!data.name) return;
            if (current == data.name) return finishChangeUnchanged();
            return auth->change({ChangeKind::name, std::nullopt, *data.name});
        case Change::email:
            if (current == data.email) return finishChangeUnchanged();
            return auth->change({ChangeKind::email, std::nullopt, data.email});
        case Change::emailWithVerification:
            track("signup_provider", {{"provider", "email"}});
            // The kinds with verification also send the entered password; the plain kinds leave
            // that field empty.
            return auth->change({ChangeKind::email, data.password, data.email});
        case Change::passwordWithVerification:
            track("signup_provider", {{"provider", "email"}});
            return auth->change({ChangeKind::password, data.password, data.newPassword});
        case Change::deleteAccountWithVerification:
            track("signup_provider", {{"provider", "email"}});
            return auth->change({ChangeKind::deleteAccount, data.password, {}});
        case Change::phone:
            if (!data.phone) return;
            // Both sides must be in E.164 form to match, so the starting text has to be kept that
            // way; spacing in the typed number then does not count as a change.
            if (current == data.phone->e164()) return finishChangeUnchanged();
            return auth->change({ChangeKind::phone, std::nullopt, data.phone->e164()});
        case Change::facebookEmptyEmail:
            return;
    }
}

// The provider buttons skip form validation and the existence check, and the tap is tracked even
// when there is no auth service.
void LoginPresenter::appleButtonTapped() {
    track("signup_provider", {{"provider", "apple"}});
    if (auth) auth->signInWithApple();
}

void LoginPresenter::googleButtonTapped() {
    track("signup_provider", {{"provider", "google"}});
    if (auth) auth->signInWithGoogle();
}

void LoginPresenter::facebookButtonTapped() {
    track("signup_provider", {{"provider", "facebook"}});
    if (auth) auth->signInWithFacebook();
}

}  // namespace zova
