#pragma once

#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cloud/backend/ActionCodeRecord.hpp"
#include "cloud/backend/ActionCodeRequest.hpp"
#include "cloud/backend/AuthSession.hpp"
#include "cloud/backend/BackendDatabase.hpp"
#include "cloud/backend/CredentialData.hpp"
#include "cloud/backend/Outbox.hpp"
#include "cloud/backend/UserRecord.hpp"
#include "foundation/Error.hpp"

namespace cloud::backend {

// The authentication server on the back-end file: users and their providers, passwords
// (Argon2id hashes only), sessions (signed ID tokens for an hour, refresh tokens kept as
// hashes), action codes and texted codes (hashed, expiring, single use), custom tokens (signed,
// expiring, single use) and rate limits on sign-in attempts per account and per client.
// Errors are the authentication domain's (`AuthErrorCode`). Calls block (hashing takes a
// moment): clients run them off the main thread.
class AuthServer {
public:
    // Lifetimes.
    static constexpr double kIdTokenLifetime = 3600;
    static constexpr double kRecentLoginWindow = 300;
    static constexpr double kPhoneCodeLifetime = 300;
    static constexpr double kActionCodeLifetime = 3 * 24 * 3600;
    static constexpr double kPasswordResetLifetime = 3600;
    static constexpr double kCustomTokenMaximumLifetime = 3600;

    // `clientKey` names the calling process for its rate limit.
    AuthServer(std::shared_ptr<BackendDatabase> database, std::string clientKey);

    std::expected<AuthSession, foundation::Error> signInAnonymously();
    std::expected<AuthSession, foundation::Error> createUser(std::string_view email,
                                                             std::string_view password);
    std::expected<AuthSession, foundation::Error> signIn(const CredentialData& credential);
    std::expected<AuthSession, foundation::Error> signInWithCustomToken(std::string_view token);
    std::expected<AuthSession, foundation::Error> refresh(std::string_view refreshToken);

    std::expected<UserRecord, foundation::Error> lookup(std::string_view idToken);
    std::expected<AuthSession, foundation::Error> link(std::string_view idToken,
                                                       const CredentialData& credential);
    std::expected<AuthSession, foundation::Error> unlink(std::string_view idToken,
                                                         std::string_view providerID);
    std::expected<AuthSession, foundation::Error> reauthenticate(std::string_view idToken,
                                                                 const CredentialData& credential);
    std::expected<UserRecord, foundation::Error> updateProfile(std::string_view idToken,
                                                               const std::optional<std::string>& displayName,
                                                               const std::optional<std::string>& photoURL);
    std::expected<AuthSession, foundation::Error> updateEmail(std::string_view idToken,
                                                              std::string_view newEmail);
    std::expected<AuthSession, foundation::Error> updatePassword(std::string_view idToken,
                                                                 std::string_view newPassword);
    std::expected<AuthSession, foundation::Error> updatePhoneNumber(std::string_view idToken,
                                                                    const CredentialData& phone);
    std::expected<void, foundation::Error> deleteUser(std::string_view idToken);

    std::expected<void, foundation::Error> sendEmailVerification(std::string_view idToken,
                                                                 const ActionCodeRequest& request);
    std::expected<void, foundation::Error> sendPasswordReset(std::string_view email,
                                                             const ActionCodeRequest& request);
    std::expected<void, foundation::Error> sendSignInLink(std::string_view email,
                                                          const ActionCodeRequest& request);
    std::expected<ActionCodeRecord, foundation::Error> checkActionCode(std::string_view code);
    std::expected<void, foundation::Error> applyActionCode(std::string_view code);
    std::expected<std::string, foundation::Error> verifyPasswordResetCode(std::string_view code);
    std::expected<void, foundation::Error> confirmPasswordReset(std::string_view code,
                                                                std::string_view newPassword);
    std::expected<std::vector<std::string>, foundation::Error> fetchSignInMethods(std::string_view email);

    // Texts a six-digit code to an E.164 number ("+" and 8 to 15 digits); the verification id.
    std::expected<std::string, foundation::Error> sendVerificationCode(std::string_view phoneNumber);

    // The back end's own: a custom sign-in token for `uid`, valid for `validity` seconds (at
    // most an hour).
    std::expected<std::string, foundation::Error> createCustomToken(std::string_view uid,
                                                                    double validity = 3600);
    // A development identity provider's token for `providerID` ("google.com", "apple.com",
    // "facebook.com" …), signed with the back-end key: what the development sign-in providers
    // hand out in place of a real provider's token. `nonceHash` is the SHA-256 (hex) of the raw
    // nonce the credential will carry, when the flow uses one.
    std::string makeDevelopmentIdentityToken(std::string_view providerID, std::string_view subject,
                                             const std::optional<std::string>& email,
                                             const std::optional<std::string>& name,
                                             const std::optional<std::string>& nonceHash,
                                             double validity = 3600) const;

    // The action code carried by a link from a mail (also inside a "link" query), if any.
    static std::optional<std::string> actionCodeFromLink(std::string_view link);
    static bool isSignInLink(std::string_view link);

    Outbox outbox() const;

private:
    struct Impl;
    std::shared_ptr<Impl> impl_;
};

}  // namespace cloud::backend
