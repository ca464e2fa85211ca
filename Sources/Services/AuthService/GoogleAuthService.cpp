/*
 * Runs a Google sign-in and turns its tokens into a credential for the output. Sign-in and
 * re-authentication both go through `start`, and the optional change travels inside the callback
 * to choose the output method at the end. A pending flag, raised by `start` and cleared by the
 * first answer, keeps a repeated callback from reporting twice.
 */
#include "Services/AuthService/GoogleAuthService.hpp"

#include "Services/AuthServiceContract/AuthError.hpp"
#include "Services/DebugLogsService/IDebugLogsService.hpp"
#include "cloud/GoogleAuthProvider.hpp"
#include "vendors/GIDSignIn.hpp"

namespace zova {

void GoogleAuthService::signIn(const std::string& clientID) { start(clientID, std::nullopt); }

void GoogleAuthService::reauthenticate(const std::string& clientID, const AccountChange& change) {
    start(clientID, change);
}

void GoogleAuthService::start(const std::string& clientID, std::optional<AccountChange> change) {
    // The screen is asked for at each request, and both an unset presenter and a null screen end
    // in `fail` before the flag is raised.
    auto presenting = presenter_ ? presenter_() : nullptr;
    if (!presenting) return fail("Couldn't find an available container", change);
    const auto google = vendors::GIDSignIn::sharedInstance();
    google->setConfiguration(vendors::GIDConfiguration{clientID});
    pending_ = true;
    google->signIn(std::move(presenting), [weak = weak_from_this(), change](auto result, auto error) {
        if (auto self = weak.lock()) self->answered(result, error, change);
    });
}

// With a change the message is dropped, because the output's end call takes no error.
void GoogleAuthService::fail(const std::string& message, const std::optional<AccountChange>& change) {
    const auto output = output_.lock();
    if (!output) return;
    if (change) return output->providerDidEndReauthentication(AuthType::google);
    output->providerDidFail(AuthType::google, makeAuthError(AuthError::Kind::defaultError, message));
}

void GoogleAuthService::answered(const std::optional<vendors::GIDSignInResult>& result,
                                 const std::optional<foundation::Error>& error,
                                 const std::optional<AccountChange>& change) {
    if (!std::exchange(pending_, false)) {
        if (debugLogs_) debugLogs_->log("Google sign-in: a callback without a request was ignored");
        return;
    }
    if (error) {
        // The domain is compared as well as the code, since the same number in another domain
        // means a different error.
        if (error->domain == vendors::GIDSignIn::kErrorDomain &&
            error->code == static_cast<long>(vendors::GIDSignIn::ErrorCode::canceled))
            return;
        return fail(error->localizedDescription, change);
    }
    // The ID token is optional in a result, so it is checked before the credential below
    // dereferences it.
    if (!result || !result->user.idToken)
        return fail("Couldn't obtain user authentication and/or id token", change);
    const auto output = output_.lock();
    if (!output) return;
    const auto credential = cloud::GoogleAuthProvider::credential(result->user.idToken->tokenString,
                                                                  result->user.accessToken.tokenString);
    if (change) return output->providerDidReauthenticate(AuthType::google, credential, *change);
    output->providerDidSignIn(AuthType::google, credential, std::nullopt, std::nullopt);
}

}  // namespace zova
