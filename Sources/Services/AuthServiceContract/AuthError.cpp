/*
 * Translates between platform errors and the authentication error shown to users. `from`
 * classifies an error, `localizedMessage` words it, and `error` packs it into a platform error
 * whose user info keeps the raw parts, so that `from` can rebuild the same value later. The
 * numeric value of each kind serves as the error code, so the order of the enumeration matters to
 * both directions.
 */
#include "Services/AuthServiceContract/AuthError.hpp"

#include <nlohmann/json.hpp>

#include "Core/Constants/StringLocalization.hpp"
#include "cloud/AuthErrorCode.hpp"

namespace zova {

namespace {

using Kind = AuthError::Kind;

constexpr const char* kTextKey = "AuthErrorText";
constexpr const char* kServerMessageKey = "AuthErrorServerMessage";

// Codes not listed give no kind, which lets `from` go on to look for a server message before
// settling for the default.
std::optional<Kind> kindOfCode(long code) {
    switch (static_cast<cloud::AuthErrorCode>(code)) {
        case cloud::AuthErrorCode::emailAlreadyInUse:
            return Kind::emailAlreadyInUse;
        case cloud::AuthErrorCode::wrongPassword:
            return Kind::wrongPassword;
        case cloud::AuthErrorCode::tooManyRequests:
            return Kind::blockingCloudFunction;
        case cloud::AuthErrorCode::userNotFound:
            return Kind::emailIsNotRegistered;
        case cloud::AuthErrorCode::requiresRecentLogin:
            return Kind::requiresRecentLogin;
        case cloud::AuthErrorCode::credentialAlreadyInUse:
            return Kind::credentialAlreadyInUse;
        case cloud::AuthErrorCode::invalidVerificationCode:
            return Kind::invalidVerificationCode;
        case cloud::AuthErrorCode::sessionExpired:
            return Kind::verificationCodeExpired;
        case cloud::AuthErrorCode::keychainError:
            return Kind::keychainError;
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<std::string> AuthError::findInternalMessage(const foundation::Error& error) {
    auto response = error.userInfo.find(cloud::kAuthErrorUserInfoDeserializedResponseKey);
    if (response == error.userInfo.end()) return std::nullopt;
    // The `false` turns off exceptions: malformed text gives a discarded value, which is not an
    // object and so ends in no message. Testing for the key and its type first keeps the reads
    // below from adding a null entry or throwing.
    auto decoded = nlohmann::json::parse(response->second, nullptr, false);
    if (!decoded.is_object() || !decoded.contains("message") || !decoded["message"].is_string())
        return std::nullopt;
    return decoded["message"].get<std::string>();
}

// The order decides the result. A known cloud code wins even if the error also holds a server
// message; that message is used only when neither a known code nor this type's own domain matched.
AuthError AuthError::from(const foundation::Error& error) {
    if (error.domain == cloud::kAuthErrorDomain) {
        if (auto kind = kindOfCode(error.code)) {
            // The kinds without a text of their own ignore it.
            return AuthError{*kind, error.localizedDescription, {}};
        }
    }
    // The upper bound relies on `somethingWentWrong` being the last kind, 24 at present. A kind
    // added after it would fail this test and come back as another kind.
    if (error.domain == kAuthErrorDomain && error.code >= 0 &&
        error.code <= static_cast<long>(Kind::somethingWentWrong)) {
        // A missing key reads as empty, matching `error`, which leaves empty parts out.
        auto field = [&](const char* key) {
            auto found = error.userInfo.find(key);
            return found != error.userInfo.end() ? found->second : std::string();
        };
        return AuthError{static_cast<Kind>(error.code), field(kTextKey), field(kServerMessageKey)};
    }
    if (auto message = findInternalMessage(error))
        return AuthError{Kind::internalError, error.localizedDescription, *message};
    return AuthError{Kind::defaultError, error.localizedDescription, {}};
}

// Some kinds have fixed wording and ignore `text`, even when `from` stored a cloud description
// there. An internal error joins both parts: "Denied" and "Blocked" read "Denied (Blocked)".
std::string AuthError::localizedMessage() const {
    switch (kind) {
        case Kind::internalError:
            return text + " (" + serverMessage + ")";
        case Kind::userAlreadyAnonymous:
            return "user is anonymous";
        case Kind::missingEmailPermission:
            return "missing email";
        case Kind::emailAlreadyInUse:
        case Kind::signInWithAppleFailedBecauseOfAccountDuplicationInDifferentApps:
        case Kind::signInWithFacebookFailedBecauseOfAccountDuplicationInDifferentApps:
        case Kind::signInWithGoogleFailedBecauseOfAccountDuplicationInDifferentApps:
            return localized("auth_email_error_email_is_not_available");
        case Kind::emailIsNotRegistered:
            return localized("auth_email_error_email_is_not_registered");
        case Kind::phoneAlreadyInUse:
            return localized("login_phone_error_taken");
        case Kind::phoneIsNotRegistered:
            return localized("login_phone_error_notregistered");
        case Kind::resetFailedBecauseProviderIsApple:
            return localized("login_errors_resetUnavailableApple");
        case Kind::resetFailedBecauseProviderIsFacebook:
            return localized("login_errors_resetUnavailableFacebook");
        case Kind::somethingWentWrong:
            return "Something went wrong.";
        default:
            // A kind that reaches this point without a text gives an empty message.
            return text;  // the kinds that carry their message
    }
}

foundation::Error AuthError::error() const {
    foundation::Error error{kAuthErrorDomain, static_cast<long>(kind), localizedMessage(), {}};
    // The parts are stored apart from the description because it may be composed or localized.
    // Rebuilding an internal error from "Denied (Blocked)" would append the server message a
    // second time.
    if (!text.empty()) error.userInfo[kTextKey] = text;
    if (!serverMessage.empty()) error.userInfo[kServerMessageKey] = serverMessage;
    return error;
}

}  // namespace zova
