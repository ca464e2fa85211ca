#pragma once

#include <optional>
#include <string>

namespace zova {

// Which account change the login screen's forms are built for, with the text it starts from.
struct LoginChangeType {
    enum class Kind {
        name,
        email,
        phone,
        emailWithVerification,
        facebookEmptyEmail,
        passwordWithVerification,
        deleteAccountWithVerification,
    };
    Kind kind = Kind::name;
    std::optional<std::string> text;  // name, email, phone and emailWithVerification only
    friend bool operator==(const LoginChangeType&, const LoginChangeType&) = default;
};

// What the login screen's forms are built for.
struct LoginState {
    enum class Kind { change, start, logIn, signUp, logInPhone, signUpPhone, logOut };
    Kind kind = Kind::start;
    std::optional<LoginChangeType> change;  // with `change` only
    friend bool operator==(const LoginState&, const LoginState&) = default;
};

// How the user last chose to sign in: by phone (the first case) or by e-mail.
enum class LoginSignInMode { phone, email };

// The login flow the module was built for ("changeName", "changeEmail", "changePhone",
// "default", "onboarding", "welcome", "meditationOverview", "changePassword", "deleteAccount"),
// handed unchanged to the screen's finish step.
enum class LoginAssemblyState {
    changeName,
    changeEmail,
    changePhone,
    defaultFlow,
    onboarding,
    welcome,
    meditationOverview,
    changePassword,
    deleteAccount,
};

// The login screen's forms by type.
enum class LoginFormType { email = 1, phone = 2, code = 3 };

}  // namespace zova
