#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Presentation/UserStories/13.Login/Presenter/LoginState.hpp"

namespace zova {

// What a login text field holds; the last four are the password kinds.
enum class LoginContentType {
    name,
    emailAddress,
    phoneNumber,
    verificationCode,
    logInPassword,
    signUpPassword,
    changePasswordCurrent,
    changePasswordNew,
};

bool isPassword(LoginContentType type);

// A form's validation state: valid, default, or invalid with its message.
struct LoginFormState {
    enum class Kind { valid, default_, invalid };
    Kind kind = Kind::default_;
    std::string text;  // with `invalid` only
    static LoginFormState invalid(std::string text) { return {Kind::invalid, std::move(text)}; }
    friend bool operator==(const LoginFormState&, const LoginFormState&) = default;
};

// The form objects of one login module. The lists of the states share them: the sign-up states
// share one name form, log-in and the e-mail changes share the first e-mail form while sign-up
// has its own; phone log-in and the phone change share the first phone form, phone sign-up has
// the second.
enum class LoginFormSlot {
    name,
    email1,
    email2,
    phone1,
    phone2,
    logInPassword,
    signUpPassword,
    currentPassword,
    newPassword,
};

LoginContentType contentType(LoginFormSlot slot);

// What the forms container shows.
enum class LoginFormsContainerState { hidden, logIn, signUp, change };

// Everything one login state shows: header, forms, main button, switch line and which of the
// other buttons are up. Text values are localisation keys.
struct LoginScreenModel {
    std::string headerTitle;
    std::optional<std::string> headerSubtitle;
    std::optional<std::string> buttonTitle;  // none: the main button has an empty title
    std::optional<std::string> switchLine;
    std::vector<LoginFormSlot> forms;
    LoginFormsContainerState formsState = LoginFormsContainerState::hidden;
    bool providersShown = false;
    bool switchLineShown = false;
    bool signOutShown = false;
    bool emailButtonShown = false;
    bool forgotPasswordShown = false;
    bool mainButtonShown = true;
    // The log-in side's choice between e-mail and phone.
    bool modeSelectorShown = false;
    // The new-name / new-address placeholder of an account field that is still empty.
    std::optional<std::string> namePlaceholder;
    std::optional<std::string> emailPlaceholder;
};

LoginScreenModel loginScreenModel(const LoginState& state);

// Seconds the forms take to change from `from` to `to`: short between the log-in and sign-up
// sides, longer otherwise.
double formsAnimationDuration(const LoginState& from, const LoginState& to);

// The first state a module opened for `flow` shows; `current` is the account's value of the
// field a change mode edits (none when it is empty).
LoginState firstLoginState(LoginAssemblyState flow, std::optional<std::string> current = std::nullopt);
std::string_view rawValue(LoginAssemblyState flow);
std::optional<LoginAssemblyState> loginAssemblyState(std::string_view raw);

}  // namespace zova
