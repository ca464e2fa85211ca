/*
 * Sends the verification and password-reset mails through the cloud authentication, with link
 * settings built from the injected bundle identifier and site root. Requests that can't start are
 * answered here; for the others, the cloud's result goes through AuthService::finish to the
 * completion.
 */
#include "Services/EmailVerificationService/EmailVerificationService.hpp"

#include "Core/Constants/StringLocalization.hpp"
#include "Services/AuthService/AuthService.hpp"
#include "Services/EmailVerificationService/EmailLinks.hpp"
#include "cloud/Auth.hpp"
#include "cloud/User.hpp"
#include "foundation/DispatchQueue.hpp"

namespace zova {

void EmailVerificationService::sendEmailVerification(
    std::function<void(std::expected<void, AuthError>)> completion) {
    // A missing `auth` counts as nobody signed in, so both cases share one answer.
    const auto user = dependencies_.auth ? dependencies_.auth->currentUser() : nullptr;
    if (!user || !user->email()) {
        // The caller waits for one answer, so a request that cannot be sent says so.
        foundation::DispatchQueue::main()->async([completion = std::move(completion)] {
            completion(std::unexpected(AuthError::from(makeAuthError(
                AuthError::Kind::userInfoNotFound, localized("errors_errorUserInfoNotFound")))));
        });
        return;
    }
    user->sendEmailVerification(
        verificationLinkSettings(dependencies_.bundleIdentifier, dependencies_.webSiteRoot),
        [completion = std::move(completion)](std::optional<foundation::Error> error) {
            AuthService::finish(error, completion);
        });
}

// Works from the given address alone and needs no signed-in user; the address is passed on
// unchecked.
void ChangePasswordService::sendPasswordReset(
    const std::string& email, std::function<void(std::expected<void, AuthError>)> completion) {
    if (!dependencies_.auth) {
        foundation::DispatchQueue::main()->async([completion = std::move(completion)] {
            completion(std::unexpected(AuthError::from(makeAuthError(AuthError::Kind::somethingWentWrong))));
        });
        return;
    }
    dependencies_.auth->sendPasswordReset(
        email, passwordResetLinkSettings(dependencies_.bundleIdentifier, dependencies_.webSiteRoot),
        [completion = std::move(completion)](std::optional<foundation::Error> error) {
            AuthService::finish(error, completion);
        });
}

}  // namespace zova
