#include "cloud/UserProfileChangeRequest.hpp"

#include "cloud/Auth.hpp"
#include "cloud/AuthErrorCode.hpp"
#include "cloud/User.hpp"
#include "cloud/backend/AuthServer.hpp"

namespace cloud {

namespace {

foundation::Error noAuth() {
    return makeAuthError(AuthErrorCode::userNotFound, "The user is no longer signed in.");
}

void failLater(AuthErrorCallback completion) {
    foundation::DispatchQueue::main()->async([completion = std::move(completion)]() mutable {
        if (completion) completion(noAuth());
    });
}

}  // namespace

void UserProfileChangeRequest::commitChanges(AuthErrorCallback completion) {
    auto user = user_.lock();
    auto auth = user ? user->auth() : nullptr;
    if (!auth) {
        failLater(std::move(completion));
        return;
    }
    auth->performRequest<backend::UserRecord>(
        [weak = std::weak_ptr<Auth>(auth), name = displayName, photo = photoURL](
            backend::AuthServer& server) -> std::expected<backend::UserRecord, foundation::Error> {
            auto self = weak.lock();
            if (!self) return std::unexpected(noAuth());
            auto token = self->currentIdToken();
            if (!token) return std::unexpected(token.error());
            return server.updateProfile(*token, name, photo);
        },
        [weak = std::weak_ptr<Auth>(auth), completion = std::move(completion)](auto result) mutable {
            auto self = weak.lock();
            if (result && self) self->updateCurrentUser(*result);
            if (completion) completion(result ? std::nullopt : std::optional(result.error()));
        });
}

}  // namespace cloud
