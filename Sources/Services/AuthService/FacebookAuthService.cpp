/*
 * Runs a Facebook login and reports its end to the output as a credential, a failure or an ended
 * re-authentication. Sign-in and re-authentication share one path: the optional change is captured
 * by the login callback, comes back with the result and selects which output method is called. The
 * nonce and the pending flag tie a request to its answer, so both are set before the login starts.
 * The callback and the output reference are weak, so a result that finds either object gone is
 * dropped.
 */
#include "Services/AuthService/FacebookAuthService.hpp"

#include "Services/AuthService/Nonce.hpp"
#include "Services/AuthServiceContract/AuthError.hpp"
#include "Services/DebugLogsService/IDebugLogsService.hpp"
#include "cloud/FacebookAuthProvider.hpp"
#include "cloud/OAuthProvider.hpp"
#include "foundation/UUID.hpp"
#include "tracking/ATTrackingManager.hpp"
#include "vendors/FacebookLogin.hpp"

namespace zova {

void FacebookAuthService::signIn() { start(std::nullopt); }

void FacebookAuthService::reauthenticate(const AccountChange& change) { start(change); }

void FacebookAuthService::start(std::optional<AccountChange> change) {
    currentNonce_ = randomNonceStringSingleDraw(32);
    const bool tracked = tracking::ATTrackingManager::trackingAuthorizationStatus() ==
                         tracking::ATTrackingManager::AuthorizationStatus::authorized;
    // The limited login gets only the hash; the raw nonce stays here until `answered` puts it into
    // the credential. In the tracked case a fresh UUID fills the argument and `currentNonce_`
    // plays no part.
    auto configuration = vendors::LoginConfiguration::make(
        {"public_profile", "email"},
        tracked ? vendors::LoginTracking::enabled : vendors::LoginTracking::limited,
        tracked ? foundation::UUID().uuidString() : sha256(currentNonce_));
    const auto output = output_.lock();
    if (!configuration) {
        if (!output) return;
        if (change) return output->providerDidEndReauthentication(AuthType::facebook);
        const foundation::Error failed{
            "Authentication configuration has failed", -1, "Authentication configuration has failed", {}};
        return output->providerDidFail(
            AuthType::facebook, makeAuthError(AuthError::Kind::defaultError, failed.localizedDescription));
    }
    // Set before the call, so that a callback arriving during `logIn` itself is still accepted.
    pending_ = true;
    vendors::LoginManager().logIn(*configuration,
                                  [weak = weak_from_this(), change](vendors::LoginResult result) {
                                      if (auto self = weak.lock()) self->answered(result, change);
                                  });
}

void FacebookAuthService::answered(const vendors::LoginResult& result,
                                   const std::optional<AccountChange>& change) {
    // Reads and clears the flag in one step: the first answer passes, a repeated one stops here.
    if (!std::exchange(pending_, false)) {
        if (debugLogs_) debugLogs_->log("Facebook login: a callback without a request was ignored");
        return;
    }
    const auto output = output_.lock();
    if (!output) return;
    using Kind = vendors::LoginResult::Kind;
    std::optional<cloud::AuthCredential> credential;
    // The access token wins when both are present. A success with neither token leaves the
    // credential empty and is then handled like a failure.
    if (result.kind == Kind::success && result.token) {
        credential = cloud::FacebookAuthProvider::credential(result.token->tokenString);
    } else if (result.kind == Kind::success && result.authenticationToken) {
        credential = cloud::OAuthProvider::credential("facebook.com", result.authenticationToken->tokenString,
                                                      currentNonce_);
    }
    if (change) {
        if (!credential) return output->providerDidEndReauthentication(AuthType::facebook);
        return output->providerDidReauthenticate(AuthType::facebook, *credential, *change);
    }
    // Only a plain sign-in gets here, and its cancellation is silent; a cancelled
    // re-authentication was already reported above.
    if (result.kind == Kind::cancelled) return;
    if (!credential) {
        const auto message =
            result.error ? result.error->localizedDescription : std::string("Facebook login failed");
        return output->providerDidFail(AuthType::facebook,
                                       makeAuthError(AuthError::Kind::defaultError, message));
    }
    output->providerDidSignIn(AuthType::facebook, *credential, std::nullopt, std::nullopt);
}

}  // namespace zova
