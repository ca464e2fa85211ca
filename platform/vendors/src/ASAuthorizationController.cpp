/*
 * Answers an Apple-style authorization request through the development sign-in provider.
 * `performRequests` posts to the main queue, asks the provider for an identity, cuts it down to
 * the scopes the request named, has a token made from that, and reports either the authorization
 * or an error to the delegate. Each path ends in at most one delegate call, and a delegate that
 * has gone away ends the work silently.
 */
#include "vendors/ASAuthorizationController.hpp"

#include <algorithm>

#include "cloud/SecureFile.hpp"
#include "foundation/DispatchQueue.hpp"
#include "vendors/DevelopmentSignIn.hpp"
#include "vendors/VendorOutbox.hpp"

namespace vendors {

namespace {

foundation::Error authorizationError(ASAuthorizationController::ErrorCode code, std::string description) {
    return foundation::Error{
        ASAuthorizationController::kErrorDomain, static_cast<long>(code), std::move(description), {}};
}

// Splits at the first space only: "Mary Ann Lee" gives the given name "Mary" and the family name
// "Ann Lee". Without a space `find` returns npos, so the whole text becomes the given name and the
// family name stays unset.
foundation::PersonNameComponents nameComponents(const std::string& name) {
    foundation::PersonNameComponents components;
    const auto space = name.find(' ');
    components.givenName = name.substr(0, space);
    if (space != std::string::npos) components.familyName = name.substr(space + 1);
    return components;
}

}  // namespace

void ASAuthorizationController::performRequests() {
    // The queued block and the provider's callback both hold this strong reference, so the
    // controller outlives a caller that drops it before the answer comes.
    auto self = shared_from_this();
    foundation::DispatchQueue::main()->async([self] {
        auto delegate = self->delegate.lock();
        if (!delegate) return;
        if (self->requests_.empty()) {
            delegate->didCompleteWithError(*self,
                                           authorizationError(ErrorCode::failed, "No request was given."));
            return;
        }
        DevelopmentSignIn::ask("apple.com", [self](DevelopmentSignIn::Answer answer) {
            // Locked afresh because the delegate is held weakly and may have been destroyed while
            // the provider was being asked.
            auto delegate = self->delegate.lock();
            if (!delegate) return;
            // Only the first request is read; `front()` relies on the empty check made before
            // asking.
            const auto& request = self->requests_.front();
            if (answer.kind == DevelopmentSignIn::Answer::Kind::cancelled) {
                delegate->didCompleteWithError(
                    *self, authorizationError(ErrorCode::canceled, "The user canceled the authorization."));
                return;
            }
            if (answer.kind == DevelopmentSignIn::Answer::Kind::failed) {
                delegate->didCompleteWithError(*self, authorizationError(ErrorCode::failed, answer.failure));
                return;
            }
            auto wants = [&](ASAuthorizationScope scope) {
                return std::ranges::find(request.requestedScopes, scope) != request.requestedScopes.end();
            };
            // The subject is passed on regardless, but email and name only when their scope was
            // requested. The token, the credential and the outbox row below all draw on this
            // reduced copy, so build them from `shared`, not from `answer.identity`.
            DevelopmentIdentity shared{
                answer.identity.subject,
                wants(ASAuthorizationScope::email) ? answer.identity.email : std::nullopt,
                wants(ASAuthorizationScope::fullName) ? answer.identity.name : std::nullopt};
            auto token = DevelopmentSignIn::identityToken("apple.com", shared, request.nonce);
            if (!token) {
                delegate->didCompleteWithError(
                    *self, authorizationError(ErrorCode::failed, token.error().localizedDescription));
                return;
            }
            ASAuthorization authorization;
            authorization.credential.user = shared.subject;
            authorization.credential.identityToken = foundation::dataFromString(*token);
            authorization.credential.authorizationCode =
                foundation::dataFromString(cloud::SecureFile::randomToken(16));
            authorization.credential.email = shared.email;
            if (shared.name) authorization.credential.fullName = nameComponents(*shared.name);
            (void)VendorOutbox::shared()->record("apple", "authorization",
                                                 foundation::JSONObject{{"user", shared.subject}});
            delegate->didCompleteWithAuthorization(*self, authorization);
        });
    });
}

}  // namespace vendors
