#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Presentation/UserStories/13.Login/Presenter/ILoginScreen.hpp"
#include "Presentation/UserStories/13.Login/Presenter/ILoginView.hpp"
#include "Presentation/UserStories/13.Login/Presenter/LoginFormsValidator.hpp"
#include "Presentation/UserStories/13.Login/Presenter/LoginState.hpp"
#include "Services/AuthServiceContract/IAuthServiceDelegate.hpp"

namespace zova {

class MetricsManager;
class UserSettings;

// The login presenter as the authentication service's listener: after each outcome (success,
// failure, sign-out, account change or deletion, phone code sent or accepted) it updates the
// login screen, writes the events and the "signed in at least once" setting, and moves the
// flow on. Every handler reaches the screen through the weak `view`; without it only the
// analytics and storage steps run. Main thread only.
class LoginPresenter : public IAuthServiceDelegate,
                       public ILoginValidatorOutput,
                       public std::enable_shared_from_this<LoginPresenter> {
public:
    struct Dependencies {
        std::shared_ptr<MetricsManager> metrics;  // none: no analytics
        std::shared_ptr<UserSettings> userSettings;
        std::function<void()> hideWindowLoader;
        // Asks the cloud authentication for an anonymous sign-in; its success comes back as a
        // sign-in of type `anonymous`.
        std::function<void()> signInAnonymously;
        // Rebuilds the login screen's forms, header, buttons and links for a state.
        std::function<void(const LoginState&, bool animated)> updateForms;
        std::function<void(const std::string&)> debugLine;
    };

    static std::shared_ptr<LoginPresenter> make(Dependencies dependencies);
    explicit LoginPresenter(Dependencies dependencies);

    LoginState state;
    std::optional<LoginSignInMode> signInMode;
    LoginAssemblyState assemblyState = LoginAssemblyState::defaultFlow;
    std::weak_ptr<ILoginView> view;
    std::weak_ptr<ILoginFormsValidator> loginFormsValidator;

    // The screen side: what the login screen shows and what its buttons do.
    std::weak_ptr<ILoginScreen> screen;
    std::shared_ptr<ILoginAuth> auth;
    std::shared_ptr<LoginFormsValidator> formsValidator;
    std::string from;  // the origin, for "signup_shown"

    void viewDidLoad();
    void update(const LoginState& next);
    void switchSignInSignUp();
    void continueWithEmail();
    // The log-in mode selector: index 0 is e-mail, 1 is phone.
    void selectSignInMode(std::size_t index);
    void signOutTapped();
    void closeTapped(bool keyboardShown);
    // A keyboard came over the screen, or went: outside a change the header goes and the forms
    // move up; a change keeps both where they are.
    void keyboardWillAppear();
    void keyboardWillDisappear();
    void signInButtonTapped();
    void appleButtonTapped();
    void googleButtonTapped();
    void facebookButtonTapped();
    // The forgot-password link: the log-in password is cleared and both forms start untouched.
    void forgotPasswordTapped();
    // A form's text changed, its editing ended, or its return key was pressed.
    void formTextChanged(LoginContentType type);
    void formEditingEnded(LoginContentType type, const std::string& text, bool returnKey);

    LoginState currentLoginState() const override { return state; }
    void show(const LoginFormState& formState, LoginContentType type) override;

    void authServiceDidAuthenticate(const cloud::AuthDataResult& result, AuthType type);
    // True when the presenter dealt with the error itself.
    bool authServiceDidFail(const AuthError& error);
    void authServiceDidSignOut(bool signInAnonymously);
    void authServiceDidCompleteChange(const AccountChange& change);
    void authServiceDidSendPhoneCode(const PhoneCodeWaiting& waiting);
    void authServiceDidVerifyPhoneCode();
    void phoneCodeVerified();

    // The authentication service's delegate operations, answered by the handlers above.
    void didSignIn(const cloud::AuthDataResult& result) override;
    bool didFailSignIn(const foundation::Error& error) override;
    void didSignInWithType(const cloud::AuthDataResult& result, AuthType type) override;
    bool shouldHandle(const AuthError& error, const std::optional<AccountChange>&) override;
    void didSignOut() override;
    void didFinish(const AccountChange& change) override;
    void showPhoneCodeWaiting(const PhoneCodeWaiting& waiting) override;

    // "provider" of the sign-up event: "email", "phone", "facebook", "google", "apple"; none
    // for an anonymous sign-in.
    static std::optional<std::string> provider(AuthType type);

private:
    Dependencies dependencies_;

    void track(const std::string& event, const std::map<std::string, std::string>& parameters = {});
    void showFieldError(const AuthError& error, LoginFormType form);
    bool handleRecentLogin();
    bool validateShownForms();
    void submitEmail(bool mustExist);
    void submitPhone(const PhoneNumber& phone, bool mustExist);
    // Asks whether an account holds `key` (an e-mail address or a phone number) and runs `then`
    // when that agrees with `mustExist`; else reports the failure on the form.
    template <class Key>
    void afterExistenceCheck(const Key& key, bool mustExist, AuthError::Kind notRegistered,
                             AuthError::Kind alreadyInUse, std::function<void(LoginPresenter&)> then);
    void existenceCheckFailed(const AuthError& failure);
    void submitChange(const LoginFormsValidator::LoginDataModel& data);
    void finishChangeUnchanged();
};

}  // namespace zova
