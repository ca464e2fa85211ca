/*
 * Describes the login screen as plain data, without touching a view. loginScreenModel turns a
 * state into header, button, forms and visible parts, and leaves change states to changeModel;
 * firstLoginState picks the state a flow opens with. Texts are given as keys such as
 * "login_logIn", not as wording for display. Flows convert to and from their names by position in
 * one table.
 */
#include <array>

#include "Presentation/UserStories/13.Login/Presenter/LoginForms.hpp"

namespace zova {
namespace {

using Kind = LoginState::Kind;
using Change = LoginChangeType::Kind;

// The position of a name is the numeric value of its LoginAssemblyState case, so both lists must
// keep the same order. A new flow needs its name at the matching index and a larger array size.
constexpr std::array<std::string_view, 9> flowNames{
    "changeName", "changeEmail",        "changePhone",    "default",       "onboarding",
    "welcome",    "meditationOverview", "changePassword", "deleteAccount",
};

LoginScreenModel changeModel(const LoginChangeType& change) {
    LoginScreenModel model;
    model.formsState = LoginFormsContainerState::change;
    model.buttonTitle = "base_save";
    // An existing value selects the "change" wording and a missing one the "add" wording. An empty
    // but present string still counts as existing.
    const bool has = change.text.has_value();
    switch (change.kind) {
        case Change::name:
            model.headerTitle = has ? "login_header_changeNameTitle" : "login_header_addNameTitle";
            model.forms = {LoginFormSlot::name};
            // The placeholder for a new name is set only when there is no old one; otherwise the
            // model keeps its default.
            if (!has) model.namePlaceholder = "login_forms_newNamePlaceholder";
            break;
        case Change::email:
            model.headerTitle = has ? "login_header_changeEmailTitle" : "login_header_addEmailTitle";
            model.forms = {LoginFormSlot::email1};
            if (!has) model.emailPlaceholder = "login_forms_newEmailPlaceholder";
            break;
        case Change::emailWithVerification:
            model.headerTitle = has ? "login_header_changeEmailTitle" : "login_header_addEmailTitle";
            // The order of the slots counts: the password comes before the new address.
            model.forms = {LoginFormSlot::logInPassword, LoginFormSlot::email1};
            break;
        case Change::phone:
            model.headerTitle = has ? "login_header_changePhoneTitle" : "login_header_addPhoneTitle";
            model.forms = {LoginFormSlot::phone1};
            break;
        case Change::facebookEmptyEmail:
            model.headerTitle = "login_header_continueWithFacebookTitle";
            model.headerSubtitle = "login_header_continueWithFacebookSubtitle";
            model.forms = {LoginFormSlot::email1};
            break;
        case Change::passwordWithVerification:
            model.headerTitle = "login_header_changePasswordTitle";
            model.forms = {LoginFormSlot::currentPassword, LoginFormSlot::newPassword};
            break;
        case Change::deleteAccountWithVerification:
            model.headerTitle = "alerts_deleteAccount_delete";
            model.headerSubtitle = "alerts_deleteAccount_message";
            // Replaces the "base_save" title set above, since this button deletes the account. The
            // form reuses the log-in password slot.
            model.buttonTitle = "base_delete";
            model.forms = {LoginFormSlot::logInPassword};
            break;
    }
    return model;
}

bool logInSide(Kind kind) { return kind == Kind::logIn || kind == Kind::logInPhone; }
bool signUpSide(Kind kind) { return kind == Kind::signUp || kind == Kind::signUpPhone; }

}  // namespace

// The types are listed one by one, so a new kind of password must be added here or it is treated
// as ordinary text.
bool isPassword(LoginContentType type) {
    return type == LoginContentType::logInPassword || type == LoginContentType::signUpPassword ||
           type == LoginContentType::changePasswordCurrent || type == LoginContentType::changePasswordNew;
}

// Several slots can share one content type: email1 and email2 both give emailAddress. The mapping
// therefore cannot be turned round to find the slot.
LoginContentType contentType(LoginFormSlot slot) {
    switch (slot) {
        case LoginFormSlot::name:
            return LoginContentType::name;
        case LoginFormSlot::email1:
        case LoginFormSlot::email2:
            return LoginContentType::emailAddress;
        case LoginFormSlot::phone1:
        case LoginFormSlot::phone2:
            return LoginContentType::phoneNumber;
        case LoginFormSlot::logInPassword:
            return LoginContentType::logInPassword;
        case LoginFormSlot::signUpPassword:
            return LoginContentType::signUpPassword;
        case LoginFormSlot::currentPassword:
            return LoginContentType::changePasswordCurrent;
        // Leaves the switch for the return below, which gives the function a result on every path.
        case LoginFormSlot::newPassword:
            break;
    }
    return LoginContentType::changePasswordNew;
}

LoginScreenModel loginScreenModel(const LoginState& state) {
    // A change state without its change falls back to the default LoginChangeType, a name with no
    // text, and so shows the "login_header_addNameTitle" screen.
    if (state.kind == Kind::change) return changeModel(state.change.value_or(LoginChangeType{}));
    LoginScreenModel model;
    // These values are starting points for the kinds below, and a case overrides the ones that do
    // not fit it.
    model.headerSubtitle = "login_header_subtitle";
    model.switchLine = "login_accountAvailability_toLogIn";
    model.switchLineShown = true;
    switch (state.kind) {
        case Kind::logIn:
        case Kind::logInPhone:
            model.headerTitle = "login_header_logInToAccountTitle";
            model.buttonTitle = "login_logIn";
            model.switchLine = "login_accountAvailability_toSignUp";
            model.formsState = LoginFormsContainerState::logIn;
            model.providersShown = true;
            // The phone log-in has no password form, so there is nothing to recover there.
            model.forgotPasswordShown = state.kind == Kind::logIn;
            model.modeSelectorShown = true;
            model.forms = state.kind == Kind::logIn
                              ? std::vector{LoginFormSlot::email1, LoginFormSlot::logInPassword}
                              : std::vector{LoginFormSlot::phone1};
            break;
        case Kind::signUp:
        case Kind::signUpPhone:
            model.headerTitle = "login_header_createAccountTitle";
            model.buttonTitle = "login_accountAvailability_toSignUpButton";
            model.formsState = LoginFormsContainerState::signUp;
            // Both sign-ups begin with the name. The e-mail one ends up as name, email2,
            // signUpPassword and the phone one as name, phone2.
            model.forms = {LoginFormSlot::name};
            if (state.kind == Kind::signUp) {
                model.forms.push_back(LoginFormSlot::email2);
                model.forms.push_back(LoginFormSlot::signUpPassword);
            } else {
                model.forms.push_back(LoginFormSlot::phone2);
            }
            break;
        case Kind::start:
            model.headerTitle = "login_header_createAccountTitle";
            // The start screen offers the e-mail button in place of the main one and sets no
            // forms.
            model.emailButtonShown = true;
            model.mainButtonShown = false;
            break;
        case Kind::logOut:
            model.headerTitle = "login_header_logOutFromAccountTitle";
            model.headerSubtitle = "login_header_logOutSubtitle";
            model.switchLineShown = false;
            model.signOutShown = true;
            break;
        // Already answered by the early return at the top; the case is listed so that the switch
        // names every kind.
        case Kind::change:
            break;
    }
    return model;
}

// Crossing between log-in and sign-up, in either direction, is quick, and everything else is
// slower. From logIn to signUpPhone gives 0.1; from logIn to logInPhone stays on one side and
// gives 0.5.
double formsAnimationDuration(const LoginState& from, const LoginState& to) {
    const bool across =
        (logInSide(from.kind) && signUpSide(to.kind)) || (signUpSide(from.kind) && logInSide(to.kind));
    return across ? 0.1 : 0.5;
}

// Only the name, e-mail and phone flows use the current value; the password and delete flows drop
// it. Changing the e-mail starts as the plain kind, without verification.
LoginState firstLoginState(LoginAssemblyState flow, std::optional<std::string> current) {
    using Flow = LoginAssemblyState;
    const auto change = [&](Change kind, std::optional<std::string> text) {
        return LoginState{Kind::change, LoginChangeType{kind, std::move(text)}};
    };
    switch (flow) {
        case Flow::changeName:
            return change(Change::name, std::move(current));
        case Flow::changeEmail:
            return change(Change::email, std::move(current));
        case Flow::changePhone:
            return change(Change::phone, std::move(current));
        case Flow::changePassword:
            return change(Change::passwordWithVerification, std::nullopt);
        case Flow::deleteAccount:
            return change(Change::deleteAccountWithVerification, std::nullopt);
        // The one flow that opens on log-in; default, onboarding and meditationOverview fall
        // through to sign-up below.
        case Flow::welcome:
            return {Kind::logIn, std::nullopt};
        case Flow::defaultFlow:
        case Flow::onboarding:
        case Flow::meditationOverview:
            break;
    }
    return {Kind::signUp, std::nullopt};
}

// The index is not checked, so the flow must be one of the declared cases. The result points into
// the static table and stays valid.
std::string_view rawValue(LoginAssemblyState flow) { return flowNames[static_cast<std::size_t>(flow)]; }

// The match is exact and case-sensitive, and an unknown name gives no value. "default" stands at
// index 3, which is defaultFlow.
std::optional<LoginAssemblyState> loginAssemblyState(std::string_view raw) {
    for (std::size_t i = 0; i < flowNames.size(); ++i)
        if (flowNames[i] == raw) return static_cast<LoginAssemblyState>(i);
    return std::nullopt;
}

}  // namespace zova
