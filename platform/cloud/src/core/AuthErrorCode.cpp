/*
 * Gives each authentication error code its text name and builds the error objects that carry it.
 * makeAuthError uses authErrorCodeName both for the entry in userInfo and as the description when
 * the caller has none, so the name can be read from userInfo whatever the description says.
 */
#include "cloud/AuthErrorCode.hpp"

namespace cloud {

// The names are string literals, so the pointer stays valid for the whole run and must not be
// freed. Callers may compare these texts, so changing one changes what they see in userInfo.
const char* authErrorCodeName(AuthErrorCode code) {  // NOLINT(readability-function-size): one case per code
    // There is no default case, which lets the compiler warn when a new code has no name here.
    switch (code) {
        case AuthErrorCode::invalidCustomToken:
            return "ERROR_INVALID_CUSTOM_TOKEN";
        case AuthErrorCode::customTokenMismatch:
            return "ERROR_CUSTOM_TOKEN_MISMATCH";
        case AuthErrorCode::invalidCredential:
            return "ERROR_INVALID_CREDENTIAL";
        case AuthErrorCode::userDisabled:
            return "ERROR_USER_DISABLED";
        case AuthErrorCode::operationNotAllowed:
            return "ERROR_OPERATION_NOT_ALLOWED";
        case AuthErrorCode::emailAlreadyInUse:
            return "ERROR_EMAIL_ALREADY_IN_USE";
        case AuthErrorCode::invalidEmail:
            return "ERROR_INVALID_EMAIL";
        case AuthErrorCode::wrongPassword:
            return "ERROR_WRONG_PASSWORD";
        case AuthErrorCode::tooManyRequests:
            return "ERROR_TOO_MANY_REQUESTS";
        case AuthErrorCode::userNotFound:
            return "ERROR_USER_NOT_FOUND";
        case AuthErrorCode::accountExistsWithDifferentCredential:
            return "ERROR_ACCOUNT_EXISTS_WITH_DIFFERENT_CREDENTIAL";
        case AuthErrorCode::requiresRecentLogin:
            return "ERROR_REQUIRES_RECENT_LOGIN";
        case AuthErrorCode::providerAlreadyLinked:
            return "ERROR_PROVIDER_ALREADY_LINKED";
        case AuthErrorCode::noSuchProvider:
            return "ERROR_NO_SUCH_PROVIDER";
        case AuthErrorCode::invalidUserToken:
            return "ERROR_INVALID_USER_TOKEN";
        case AuthErrorCode::networkError:
            // This name does not follow from the enumerator's own, so the texts cannot be derived
            // from the enumerators by a mechanical rule.
            return "ERROR_NETWORK_REQUEST_FAILED";
        case AuthErrorCode::userTokenExpired:
            return "ERROR_USER_TOKEN_EXPIRED";
        case AuthErrorCode::userMismatch:
            return "ERROR_USER_MISMATCH";
        case AuthErrorCode::credentialAlreadyInUse:
            return "ERROR_CREDENTIAL_ALREADY_IN_USE";
        case AuthErrorCode::weakPassword:
            return "ERROR_WEAK_PASSWORD";
        case AuthErrorCode::expiredActionCode:
            return "ERROR_EXPIRED_ACTION_CODE";
        case AuthErrorCode::invalidActionCode:
            return "ERROR_INVALID_ACTION_CODE";
        case AuthErrorCode::missingEmail:
            return "ERROR_MISSING_EMAIL";
        case AuthErrorCode::missingPhoneNumber:
            return "ERROR_MISSING_PHONE_NUMBER";
        case AuthErrorCode::invalidPhoneNumber:
            return "ERROR_INVALID_PHONE_NUMBER";
        case AuthErrorCode::missingVerificationCode:
            return "ERROR_MISSING_VERIFICATION_CODE";
        case AuthErrorCode::invalidVerificationCode:
            return "ERROR_INVALID_VERIFICATION_CODE";
        case AuthErrorCode::missingVerificationID:
            return "ERROR_MISSING_VERIFICATION_ID";
        case AuthErrorCode::invalidVerificationID:
            return "ERROR_INVALID_VERIFICATION_ID";
        case AuthErrorCode::sessionExpired:
            return "ERROR_SESSION_EXPIRED";
        case AuthErrorCode::keychainError:
            return "ERROR_KEYCHAIN_ERROR";
        case AuthErrorCode::internalError:
            return "ERROR_INTERNAL_ERROR";
    }
    // Reached for a number outside the enumerators, such as one cast from an integer; it reads as
    // an internal error, so the result is never null.
    return "ERROR_INTERNAL_ERROR";
}

foundation::Error makeAuthError(AuthErrorCode code, std::string description) {
    // An empty description is filled in before it is moved into the error: weakPassword with ""
    // gets "ERROR_WEAK_PASSWORD" as its description. Text from the caller is kept as it is.
    if (description.empty()) description = authErrorCodeName(code);
    foundation::Error error{kAuthErrorDomain, static_cast<long>(code), std::move(description), {}};
    error.userInfo[kAuthErrorUserInfoNameKey] = authErrorCodeName(code);
    return error;
}

}  // namespace cloud
