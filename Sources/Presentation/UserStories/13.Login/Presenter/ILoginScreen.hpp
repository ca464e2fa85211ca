#pragma once

#include <expected>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Presentation/UserStories/13.Login/Presenter/LoginForms.hpp"
#include "Services/AuthServiceContract/AuthError.hpp"
#include "Services/AuthServiceContract/AuthTypes.hpp"

namespace zova {

// Why the login screen closes, as its caller receives it.
struct LoginClosingReason {
    enum class Kind { authSuccess, accauntDeletion, justClosing };
    Kind kind = Kind::justClosing;
    bool isNewUser = false;  // with `authSuccess`
    friend bool operator==(const LoginClosingReason&, const LoginClosingReason&) = default;
};

// The login screen as the presenter draws it: one state's model at a time, the forms' states,
// focus, and closing. The screen implements it next to `ILoginView`.
class ILoginScreen {
public:
    virtual ~ILoginScreen() = default;
    // Shows the model's header, forms (over `formsDuration` seconds), buttons and switch line.
    virtual void render(const LoginScreenModel& model, double formsDuration) = 0;
    // The shown forms with text fields, top to bottom, with their texts.
    virtual std::vector<std::pair<LoginContentType, std::string>> shownForms() const = 0;
    // A form whose error line changes lays the sheet out again (animated); an unchanged one
    // costs nothing.
    virtual void showFormState(LoginContentType type, const LoginFormState& state) = 0;
    virtual void activateForm(LoginContentType type) = 0;
    // Makes the form of that type first responder (the first shown one without a type).
    virtual void focusForm(std::optional<LoginContentType> type) = 0;
    virtual void focusNextForm() = 0;
    virtual bool formIsEditing() const = 0;
    virtual void clearForm(LoginContentType type) = 0;
    virtual void deactivateForm(LoginContentType type) = 0;
    virtual void setCloseButtonHidden(bool hidden) = 0;
    // willClose, then (except in the onboarding flow) dismissal and didClose.
    virtual void close(const LoginClosingReason& reason) = 0;
    virtual void showWindowLoader() = 0;
    virtual void showError(const std::string& message) = 0;
    // Room for a keyboard over the screen's lower part: `hideHeader` moves the header up out of
    // view, `moveForms` centres the forms and main button between the top and the keyboard.
    virtual void adjustForKeyboardAppearance(bool hideHeader, bool moveForms) = 0;
    // Everything back where it rests.
    virtual void adjustForKeyboardDisappearance() = 0;
};

// What the login screen asks of the account back end. Answers come to the presenter as the
// authentication service's delegate; the existence check answers through its completion.
class ILoginAuth {
public:
    virtual ~ILoginAuth() = default;
    virtual void checkUserExists(const std::string& email,
                                 std::function<void(std::expected<bool, AuthError>)> completion) = 0;
    virtual void checkUserExists(const PhoneNumber& phone,
                                 std::function<void(std::expected<bool, AuthError>)> completion) = 0;
    virtual void signIn(const std::string& email, const std::string& password) = 0;
    // Texts a code to the number; the code screen's waiting comes back through the delegate.
    virtual void signInWithPhone(const PhoneAuthModel& model) = 0;
    virtual void signUp(const std::optional<std::string>& name, const std::string& email,
                        const std::string& password) = 0;
    virtual void signInWithApple() = 0;
    virtual void signInWithGoogle() = 0;
    virtual void signInWithFacebook() = 0;
    virtual void signOut() = 0;
    virtual void change(const AccountChange& change) = 0;
    // No signed-in user, or an anonymous one.
    virtual bool isAnonymous() const = 0;
};

}  // namespace zova
