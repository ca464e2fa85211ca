#include "cloud/User.hpp"

#include <fmt/format.h>

#include "cloud/Auth.hpp"
#include "cloud/AuthErrorCode.hpp"
#include "cloud/UserProfileChangeRequest.hpp"
#include "cloud/backend/AuthServer.hpp"

namespace cloud {

namespace {

foundation::Error noAuth() {
    return makeAuthError(AuthErrorCode::userNotFound, "The user is no longer signed in.");
}

template <class T>
void failLater(foundation::CompletionHandler<void(std::expected<T, foundation::Error>)> completion) {
    foundation::DispatchQueue::main()->async([completion = std::move(completion)]() mutable {
        if (completion) completion(std::unexpected(noAuth()));
    });
}

void failLater(AuthErrorCallback completion) {
    foundation::DispatchQueue::main()->async([completion = std::move(completion)]() mutable {
        if (completion) completion(noAuth());
    });
}

}  // namespace

std::vector<UserInfo> User::providerData() const {
    std::vector<UserInfo> list;
    for (const auto& p : record_.providers)
        list.push_back(UserInfo{p.providerID, p.uid, p.email, p.displayName, p.phoneNumber});
    return list;
}

std::string User::description() const {
    return fmt::format("<User uid={} anonymous={}>", record_.uid, record_.isAnonymous ? "true" : "false");
}

// Every request of a user runs with the current session's ID token; a user that is no longer
// the signed-in one gets userNotFound.
#define ZOVA_AUTH_OR_FAIL(completion)                                           \
    auto auth = auth_.lock();                                                   \
    if (!auth || !auth->currentUser() || auth->currentUser()->uid() != uid()) { \
        failLater(std::move(completion));                                       \
        return;                                                                 \
    }

void User::reload(AuthErrorCallback completion) {
    ZOVA_AUTH_OR_FAIL(completion)
    auth->performRequest<backend::UserRecord>(
        [weak = std::weak_ptr<Auth>(auth)](
            backend::AuthServer& server) -> std::expected<backend::UserRecord, foundation::Error> {
            auto self = weak.lock();
            if (!self) return std::unexpected(noAuth());
            auto token = self->currentIdToken();
            if (!token) return std::unexpected(token.error());
            return server.lookup(*token);
        },
        [weak = std::weak_ptr<Auth>(auth), completion = std::move(completion)](auto result) mutable {
            auto self = weak.lock();
            if (result && self) self->updateCurrentUser(*result);
            if (!result && self) {
                const auto code = static_cast<AuthErrorCode>(result.error().code);
                if (code == AuthErrorCode::userNotFound || code == AuthErrorCode::userTokenExpired ||
                    code == AuthErrorCode::invalidUserToken || code == AuthErrorCode::userDisabled) {
                    self->signOutLocally();
                }
            }
            if (completion) completion(result ? std::nullopt : std::optional(result.error()));
        });
}

void User::getIDTokenForcingRefresh(bool forceRefresh, AuthStringCallback completion) {
    ZOVA_AUTH_OR_FAIL(completion)
    auth->performRequest<std::string>(
        [source = auth->tokenSource(),
         forceRefresh](backend::AuthServer&) -> std::expected<std::string, foundation::Error> {
            auto session = source->validSession(forceRefresh);
            if (!session) return std::unexpected(session.error());
            if (!*session) return std::unexpected(noAuth());
            return (*session)->idToken;
        },
        std::move(completion));
}

void User::getIDTokenResult(AuthTokenCallback completion) {
    ZOVA_AUTH_OR_FAIL(completion)
    auth->performRequest<AuthTokenResult>(
        [source =
             auth->tokenSource()](backend::AuthServer&) -> std::expected<AuthTokenResult, foundation::Error> {
            auto session = source->validSession(false);
            if (!session) return std::unexpected(session.error());
            if (!*session) return std::unexpected(noAuth());
            const auto& s = **session;
            return AuthTokenResult{s.idToken, s.expirationDate, s.authDate,
                                   foundation::Date{s.expirationDate.timeIntervalSince1970 -
                                                    backend::AuthServer::kIdTokenLifetime},
                                   s.signInProvider};
        },
        std::move(completion));
}

namespace {

// A request with the current session's token that answers with a new session.
Auth::ServerRequest<backend::AuthSession> withToken(
    std::weak_ptr<Auth> weak,
    std::move_only_function<std::expected<backend::AuthSession, foundation::Error>(backend::AuthServer&,
                                                                                   const std::string&)>
        body) {
    return
        [weak = std::move(weak), body = std::move(body)](
            backend::AuthServer& server) mutable -> std::expected<backend::AuthSession, foundation::Error> {
            auto self = weak.lock();
            if (!self) return std::unexpected(noAuth());
            auto token = self->currentIdToken();
            if (!token) return std::unexpected(token.error());
            return body(server, *token);
        };
}

AuthDataResultCallback asErrorCallback(AuthErrorCallback completion) {
    return [completion =
                std::move(completion)](std::expected<AuthDataResult, foundation::Error> result) mutable {
        if (completion) completion(result ? std::nullopt : std::optional(result.error()));
    };
}

}  // namespace

void User::link(const AuthCredential& credential, AuthDataResultCallback completion) {
    ZOVA_AUTH_OR_FAIL(completion)
    auth->perform(
        withToken(auth,
                  [data = credential.data()](backend::AuthServer& server, const std::string& token) {
                      return server.link(token, data);
                  }),
        [credential, completion = std::move(completion)](
            std::expected<AuthDataResult, foundation::Error> result) mutable {
            if (!result && result.error().userInfo.contains(kAuthErrorUserInfoUpdatedCredentialKey)) {
                AuthCredential::attachUpdatedCredential(result.error(), credential);
            }
            if (completion) completion(std::move(result));
        },
        true);
}

void User::unlink(const std::string& providerID, AuthUserCallback completion) {
    ZOVA_AUTH_OR_FAIL(completion)
    auth->perform(
        withToken(auth, [providerID](backend::AuthServer& server,
                                     const std::string& token) { return server.unlink(token, providerID); }),
        [completion =
             std::move(completion)](std::expected<AuthDataResult, foundation::Error> result) mutable {
            if (!completion) return;
            if (!result) {
                completion(std::unexpected(result.error()));
            } else {
                completion(result->user);
            }
        },
        true);
}

void User::reauthenticate(const AuthCredential& credential, AuthDataResultCallback completion) {
    ZOVA_AUTH_OR_FAIL(completion)
    auth->perform(
        withToken(auth,
                  [data = credential.data()](backend::AuthServer& server, const std::string& token) {
                      return server.reauthenticate(token, data);
                  }),
        std::move(completion), true);
}

void User::updateEmail(const std::string& email, AuthErrorCallback completion) {
    ZOVA_AUTH_OR_FAIL(completion)
    auth->perform(
        withToken(auth, [email](backend::AuthServer& server,
                                const std::string& token) { return server.updateEmail(token, email); }),
        asErrorCallback(std::move(completion)), true);
}

void User::updatePassword(const std::string& password, AuthErrorCallback completion) {
    ZOVA_AUTH_OR_FAIL(completion)
    auth->perform(withToken(auth,
                            [password](backend::AuthServer& server, const std::string& token) {
                                return server.updatePassword(token, password);
                            }),
                  asErrorCallback(std::move(completion)), true);
}

void User::updatePhoneNumber(const AuthCredential& phoneCredential, AuthErrorCallback completion) {
    ZOVA_AUTH_OR_FAIL(completion)
    auth->perform(
        withToken(auth,
                  [data = phoneCredential.data()](backend::AuthServer& server, const std::string& token) {
                      return server.updatePhoneNumber(token, data);
                  }),
        asErrorCallback(std::move(completion)), true);
}

std::shared_ptr<UserProfileChangeRequest> User::createProfileChangeRequest() {
    return std::make_shared<UserProfileChangeRequest>(weak_from_this());
}

void User::sendEmailVerification(std::optional<ActionCodeSettings> settings, AuthErrorCallback completion) {
    ZOVA_AUTH_OR_FAIL(completion)
    backend::ActionCodeRequest request;
    if (settings) {
        request.continueURL = settings->url;
        request.handleCodeInApp = settings->handleCodeInApp;
        request.iOSBundleID = settings->iOSBundleID;
    }
    request.languageCode = auth->languageCode;
    auth->performRequest<void>(
        [weak = std::weak_ptr<Auth>(auth),
         request](backend::AuthServer& server) -> std::expected<void, foundation::Error> {
            auto self = weak.lock();
            if (!self) return std::unexpected(noAuth());
            auto token = self->currentIdToken();
            if (!token) return std::unexpected(token.error());
            return server.sendEmailVerification(*token, request);
        },
        [completion = std::move(completion)](std::expected<void, foundation::Error> result) mutable {
            if (completion) completion(result ? std::nullopt : std::optional(result.error()));
        });
}

void User::deleteUser(AuthErrorCallback completion) {
    ZOVA_AUTH_OR_FAIL(completion)
    auth->performRequest<void>(
        [weak = std::weak_ptr<Auth>(auth)](
            backend::AuthServer& server) -> std::expected<void, foundation::Error> {
            auto self = weak.lock();
            if (!self) return std::unexpected(noAuth());
            auto token = self->currentIdToken();
            if (!token) return std::unexpected(token.error());
            return server.deleteUser(*token);
        },
        [weak = std::weak_ptr<Auth>(auth),
         completion = std::move(completion)](std::expected<void, foundation::Error> result) mutable {
            auto self = weak.lock();
            if (result && self) self->signOutLocally();
            if (completion) completion(result ? std::nullopt : std::optional(result.error()));
        });
}

#undef ZOVA_AUTH_OR_FAIL

}  // namespace cloud
