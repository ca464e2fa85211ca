#pragma once

#include <optional>
#include <string>

#include "foundation/Error.hpp"

namespace zova {

// The one error type the authentication service hands to screens: how a cloud-authentication
// error reads to the user. Kinds with a text carry it as their message; `internalError` also
// carries the server's message.
struct AuthError {
    enum class Kind : long {
        successfullAuthWithoutCredentials,
        authDataNotFetched,
        userInfoNotFound,
        keychainError,
        wrongPassword,
        invalidVerificationCode,
        verificationCodeExpired,
        blockingCloudFunction,
        defaultError,  // any other error, with its description
        internalError,
        credentialAlreadyInUse,
        userPathNotFound,
        requiresRecentLogin,
        userAlreadyAnonymous,
        missingEmailPermission,
        emailAlreadyInUse,
        emailIsNotRegistered,
        phoneAlreadyInUse,
        phoneIsNotRegistered,
        resetFailedBecauseProviderIsApple,
        resetFailedBecauseProviderIsFacebook,
        signInWithAppleFailedBecauseOfAccountDuplicationInDifferentApps,
        signInWithFacebookFailedBecauseOfAccountDuplicationInDifferentApps,
        signInWithGoogleFailedBecauseOfAccountDuplicationInDifferentApps,
        somethingWentWrong,
    };

    Kind kind = Kind::somethingWentWrong;
    std::string text;           // the message of the kinds that carry one
    std::string serverMessage;  // `internalError` only

    // Any error as the user should read it: by the authentication service's code, else kept
    // when it already is one, else with the server's message when it has one, else its
    // description.
    static AuthError from(const foundation::Error& error);
    // The server's message inside a cloud-authentication error (its decoded response).
    static std::optional<std::string> findInternalMessage(const foundation::Error& error);

    std::string localizedMessage() const;
    // As a platform error (domain `kAuthErrorDomain`, the kind as its code), which `from` reads
    // back unchanged.
    foundation::Error error() const;

    friend bool operator==(const AuthError&, const AuthError&) = default;
};

inline constexpr const char* kAuthErrorDomain = "zova.AuthError";

inline foundation::Error makeAuthError(AuthError::Kind kind, std::string text = {}) {
    return AuthError{kind, std::move(text), {}}.error();
}

}  // namespace zova
