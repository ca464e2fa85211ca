#pragma once

#include <optional>
#include <string>

#include "Presentation/UserStories/13.Login/Presenter/LoginState.hpp"
#include "Services/AuthServiceContract/AuthError.hpp"
#include "Services/AuthServiceContract/PhoneCodeWaiting.hpp"

namespace zova {

// What the login presenter asks of the login screen (its forms view and its input-code router
// included) when an authentication request ends. The screen implements it; the presenter holds
// it weakly.
class ILoginView {
public:
    virtual ~ILoginView() = default;

    virtual bool keyboardIsShown() const = 0;
    virtual void endEditing(bool force) = 0;
    virtual void setShouldEndEditing(bool shouldEndEditing) = 0;
    // Whether the screen presents another controller now.
    virtual bool presentsOtherController() const = 0;
    // Ends editing on an open code screen, hands `isNewUser` to the module's output and, unless
    // the flow is onboarding, dismisses the login screen.
    virtual void finishAuthentication(LoginAssemblyState flow, bool isNewUser) = 0;
    // Hands the deletion to the module's output and dismisses the login screen.
    virtual void finishAccountDeletion() = 0;
    // On an open code screen: stops blocking it; for an expired code also offers a new one.
    virtual void stopCodeBlocking(AuthError::Kind kind) = 0;
    // A phone number taken by another account (the screen's credential-in-use step).
    virtual void showCredentialInUse(const std::string& text) = 0;
    virtual void updateLayout(bool animated) = 0;
    // The forms view: the error of the first form of that type, animated.
    virtual void showFormError(const std::string& text, LoginFormType form) = 0;
    virtual void showActiveFormErrors() = 0;
    // The e-mail or phone field takes the focus unless it has it.
    virtual void focusField(LoginFormType form) = 0;
    virtual void popToRoot(bool animated) = 0;
    // The input-code router: the code being waited for, unblocking and closing the code screen.
    virtual void setCodeWaiting(std::optional<PhoneCodeWaiting> waiting) = 0;
    virtual void unblockVerificationCode() = 0;
    virtual void closeCodeScreen() = 0;
};

// What the presenter asks of the login forms' validator.
class ILoginFormsValidator {
public:
    virtual ~ILoginFormsValidator() = default;
    // The password field shows the wrong-password text.
    virtual void markWrongPassword(const std::string& text) = 0;
    // The code input goes to its error state with the text.
    virtual void showCodeError(const std::string& text) = 0;
};

}  // namespace zova
