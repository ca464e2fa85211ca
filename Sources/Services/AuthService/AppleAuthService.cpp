/*
 * Runs one Apple authorisation request at a time and passes its outcome to the weakly held output.
 * start() stores a fresh nonce and performs the request; the controller then answers through one
 * of the two completion methods. Both clear the nonce and the cancel setting before anything else
 * can return, and flow.reauthenticating decides which output method hears the result.
 */
#include "Services/AuthService/AppleAuthService.hpp"

#include "Services/AuthService/Nonce.hpp"
#include "Services/DebugLogsService/IDebugLogsService.hpp"
#include "cloud/Auth.hpp"
#include "cloud/OAuthProvider.hpp"
#include "foundation/PersonNameComponentsFormatter.hpp"
#include "vendors/ASAuthorization.hpp"

namespace zova {

void AppleAuthService::log(const std::string& line) const {
    if (debugLogs_) debugLogs_->log(line);
}

void AppleAuthService::start(bool throwErrorWhenCancelled) {
    throwErrorWhenCancelled_ = throwErrorWhenCancelled;
    // The raw value stays here until the answer comes, as the request below carries only its hash.
    currentNonce_ = randomNonceString(32);
    vendors::ASAuthorizationAppleIDRequest request =
        vendors::ASAuthorizationAppleIDProvider().createRequest();
    request.requestedScopes = {vendors::ASAuthorizationScope::fullName, vendors::ASAuthorizationScope::email};
    request.nonce = sha256(*currentNonce_);
    controller_ = std::make_shared<vendors::ASAuthorizationController>(
        std::vector<vendors::ASAuthorizationAppleIDRequest>{std::move(request)});
    // weak_from_this() needs the service to be owned by a shared_ptr; otherwise the controller
    // gets an empty delegate.
    controller_->delegate = weak_from_this();
    controller_->performRequests();
}

void AppleAuthService::didCompleteWithAuthorization(vendors::ASAuthorizationController&,
                                                    const vendors::ASAuthorization& authorization) {
    throwErrorWhenCancelled_.reset();
    // Taken, so that a second callback finds no request.
    const auto nonce = std::exchange(currentNonce_, std::nullopt);
    if (!nonce) return log("Sign in with Apple: a callback without a request was ignored");
    const auto& credential = authorization.credential;
    if (!credential.identityToken) return log("Unable to fetch identity token");
    const auto token = foundation::stringFromData(*credential.identityToken);
    std::optional<std::string> name;
    if (credential.fullName) {
        auto formatted = foundation::PersonNameComponentsFormatter().string(*credential.fullName);
        // An empty formatted name is passed on as no name.
        if (!formatted.empty()) name = std::move(formatted);
    }
    const auto output = output_.lock();
    if (!output) return;
    // The credential takes the raw nonce, which can be hashed and compared with the hash inside
    // the identity token.
    const auto apple = cloud::OAuthProvider::credential("apple.com", token, *nonce);
    if (flow.reauthenticating)
        return output->providerDidReauthenticate(AuthType::apple, apple, *flow.reauthenticating);
    if (auth_ && auth_->currentUser())
        output->providerDidSignIn(AuthType::apple, apple, name, credential.email);
}

void AppleAuthService::didCompleteWithError(vendors::ASAuthorizationController&,
                                            const foundation::Error& error) {
    // Read before the reset, which would make each callback look unrequested.
    const bool pending = currentNonce_.has_value();
    currentNonce_.reset();
    const bool loud = throwErrorWhenCancelled_.value_or(false);
    throwErrorWhenCancelled_.reset();
    if (!pending) return log("Sign in with Apple: a callback without a request was ignored");
    // The domain is compared too, since an error code has a meaning only within its domain.
    const bool cancelled =
        error.domain == vendors::ASAuthorizationController::kErrorDomain &&
        error.code == static_cast<long>(vendors::ASAuthorizationController::ErrorCode::canceled);
    // A cancel is silent unless start() was asked to report it.
    if (cancelled && !loud) return;
    const auto output = output_.lock();
    if (!output) return;
    if (flow.reauthenticating) return output->providerDidEndReauthentication(AuthType::apple);
    output->providerDidFail(AuthType::apple, error);
}

}  // namespace zova
