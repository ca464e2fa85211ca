#pragma once

#include <optional>
#include <string>

#include "cloud/backend/CredentialData.hpp"
#include "foundation/Error.hpp"

namespace cloud {

// Proof of an identity to sign in, link or re-authenticate with; made by the providers'
// `credential` functions. It carries secrets (a password, tokens, a code) and is never logged.
class AuthCredential {
public:
    explicit AuthCredential(backend::CredentialData data) : data_(std::move(data)) {}

    // "password", "emailLink", "phone", "google.com", "facebook.com", "apple.com" …
    const std::string& provider() const { return data_.providerID; }
    const backend::CredentialData& data() const { return data_; }

    // The credential an error of a failed link offers instead (the identity already belongs
    // to another account: sign in with it), if the error carries one.
    static std::optional<AuthCredential> updatedCredential(const foundation::Error& error);
    // Attaches `credential` to `error` as its updated credential (by an opaque handle).
    static void attachUpdatedCredential(foundation::Error& error, const AuthCredential& credential);

    friend bool operator==(const AuthCredential&, const AuthCredential&) = default;

private:
    backend::CredentialData data_;
};

}  // namespace cloud
