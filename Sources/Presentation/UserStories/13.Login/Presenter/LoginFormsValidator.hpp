#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Presentation/UserStories/13.Login/Presenter/ILoginView.hpp"
#include "Presentation/UserStories/13.Login/Presenter/LoginForms.hpp"
#include "Services/AuthServiceContract/AuthTypes.hpp"

namespace zova {

// The presenter as the validator sees it: the current state, and where a form state goes.
class ILoginValidatorOutput {
public:
    virtual ~ILoginValidatorOutput() = default;
    virtual LoginState currentLoginState() const = 0;
    virtual void show(const LoginFormState& state, LoginContentType type) = 0;
};

// Checks one login form's text at a time, keeps the last checked value and result of each kind
// of field, and says whether the current state's forms are all valid and what the request holds.
// Passwords are kept only in memory for the request and never logged.
class LoginFormsValidator : public ILoginFormsValidator {
public:
    struct LoginDataModel {
        std::optional<std::string> name;
        std::string email;
        std::optional<PhoneNumber> phone;  // the number of the last phone check that read one
        std::string password;              // log-in or current password
        std::string newPassword;           // sign-up or new password
    };

    std::weak_ptr<ILoginValidatorOutput> output;

    // The state the form shows after the check (never `default_`).
    LoginFormState validate(const std::string& text, LoginContentType type);
    bool isAllValid() const;
    LoginDataModel dataModel() const;
    void showWrongPasswordError();

    void markWrongPassword(const std::string&) override { showWrongPasswordError(); }
    void showCodeError(const std::string& text) override;

    static bool isValidName(const std::string& trimmed);
    static bool isValidEmail(const std::string& trimmed);

private:
    bool isNameValid_ = false;
    bool isEmailValid_ = false;
    bool isPhoneValid_ = false;
    bool isCodeValid_ = false;
    bool isPasswordValid_ = false;
    bool isNewPasswordValid_ = false;
    std::string name_;
    std::string password_;
    std::string newPassword_;
    std::string email_;
    std::optional<PhoneNumber> phone_;
    std::optional<std::string> verificationCode_;

    LoginFormState validatePhone(const std::string& value);
};

// Spaces and tabs removed from both ends.
std::string trimmedBlanks(const std::string& text);

}  // namespace zova
