#pragma once

#include <optional>
#include <string>

namespace cloud {

enum class ActionCodeOperation {
    unknown,
    passwordReset,
    verifyEmail,
    recoverEmail,
    emailLink,
    verifyAndChangeEmail
};

// What an action code from a mail is for.
struct ActionCodeInfo {
    ActionCodeOperation operation = ActionCodeOperation::unknown;
    std::string email;
    std::optional<std::string> previousEmail;

    friend bool operator==(const ActionCodeInfo&, const ActionCodeInfo&) = default;
};

}  // namespace cloud
