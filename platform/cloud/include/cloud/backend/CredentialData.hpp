#pragma once

#include <optional>
#include <string>

namespace cloud::backend {

// What a credential carries to the server. Which members are set depends on the provider:
//   "password"       email, password
//   "emailLink"      email, link (the sign-in link from the mail)
//   "phone"          verificationID, verificationCode
//   any OAuth id     idToken and/or accessToken, rawNonce (e.g. "google.com", "apple.com")
// Holds secrets: never logged or printed.
struct CredentialData {
    std::string providerID;
    std::optional<std::string> email;
    std::optional<std::string> password;
    std::optional<std::string> link;
    std::optional<std::string> verificationID;
    std::optional<std::string> verificationCode;
    std::optional<std::string> idToken;
    std::optional<std::string> accessToken;
    std::optional<std::string> rawNonce;

    friend bool operator==(const CredentialData&, const CredentialData&) = default;
};

}  // namespace cloud::backend
