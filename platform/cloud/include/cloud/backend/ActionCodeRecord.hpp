#pragma once

#include <optional>
#include <string>

namespace cloud::backend {

// What an action code is for and whom it concerns.
struct ActionCodeRecord {
    // "verifyEmail", "resetPassword", "signIn", "verifyAndChangeEmail"
    std::string operation;
    std::string email;
    std::optional<std::string> previousEmail;

    friend bool operator==(const ActionCodeRecord&, const ActionCodeRecord&) = default;
};

}  // namespace cloud::backend
