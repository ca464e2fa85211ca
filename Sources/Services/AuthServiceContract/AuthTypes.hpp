#pragma once

#include <optional>
#include <string>

namespace zova {

// How a sign-in was made (start-up sign-ins, anonymous or by custom token, are `anonymous`).
enum class AuthType { emailSignUp, emailLogIn, phoneSignUp, phoneLogIn, facebook, google, anonymous, apple };

// One change of the signed-in account.
struct AccountChange {
    enum class Kind { name, email, password, phone, deleteAccount };
    Kind kind = Kind::name;
    std::optional<std::string> password;  // the current password, when the change carries it
    std::string value;                    // the new name, e-mail, password or phone number

    friend bool operator==(const AccountChange&, const AccountChange&) = default;
};

}  // namespace zova
