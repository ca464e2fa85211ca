#pragma once

#include <string>

#include "foundation/Error.hpp"

namespace cloud {

// The authentication service's error codes, as the platform numbers them.
enum class AuthErrorCode : long {
    invalidCustomToken = 17000,
    customTokenMismatch = 17002,
    invalidCredential = 17004,
    userDisabled = 17005,
    operationNotAllowed = 17006,
    emailAlreadyInUse = 17007,
    invalidEmail = 17008,
    wrongPassword = 17009,
    tooManyRequests = 17010,
    userNotFound = 17011,
    accountExistsWithDifferentCredential = 17012,
    requiresRecentLogin = 17014,
    providerAlreadyLinked = 17015,
    noSuchProvider = 17016,
    invalidUserToken = 17017,
    networkError = 17020,
    userTokenExpired = 17021,
    userMismatch = 17024,
    credentialAlreadyInUse = 17025,
    weakPassword = 17026,
    expiredActionCode = 17029,
    invalidActionCode = 17030,
    missingEmail = 17034,
    missingPhoneNumber = 17041,
    invalidPhoneNumber = 17042,
    missingVerificationCode = 17043,
    invalidVerificationCode = 17044,
    missingVerificationID = 17045,
    invalidVerificationID = 17046,
    sessionExpired = 17051,
    keychainError = 17995,
    internalError = 17999,
};

inline constexpr const char* kAuthErrorDomain = "FIRAuthErrorDomain";
// User-info keys of authentication errors.
inline constexpr const char* kAuthErrorUserInfoNameKey = "FIRAuthErrorUserInfoNameKey";
inline constexpr const char* kAuthErrorUserInfoEmailKey = "FIRAuthErrorUserInfoEmailKey";
// Names the credential the caller may sign in with instead (see `AuthCredential::updatedCredential`);
// the value is an opaque handle, never the credential's secrets.
inline constexpr const char* kAuthErrorUserInfoUpdatedCredentialKey =
    "FIRAuthErrorUserInfoUpdatedCredentialKey";
// The server's decoded response of an internal error, as JSON text with a "message" member.
inline constexpr const char* kAuthErrorUserInfoDeserializedResponseKey =
    "FIRAuthErrorUserInfoDeserializedResponseKey";

// An error of the authentication domain; the name of the code goes under the name key.
foundation::Error makeAuthError(AuthErrorCode code, std::string description = {});
const char* authErrorCodeName(AuthErrorCode code);

}  // namespace cloud
