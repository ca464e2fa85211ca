#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "cloud/ActionCodeSettings.hpp"
#include "cloud/App.hpp"
#include "cloud/AuthCallbacks.hpp"
#include "cloud/AuthCredential.hpp"
#include "cloud/AuthTokenSource.hpp"
#include "cloud/User.hpp"
#include "cloud/backend/AuthSession.hpp"
#include "foundation/CompletionHandler.hpp"
#include "foundation/DispatchQueue.hpp"

namespace cloud {

namespace backend {
class AuthServer;
}

// The handle of a state listener, for `removeStateDidChangeListener`.
struct AuthStateDidChangeListenerHandle {
    std::uint64_t id = 0;
    friend bool operator==(const AuthStateDidChangeListenerHandle&,
                           const AuthStateDidChangeListenerHandle&) = default;
};

// The authentication service of one app instance. The signed-in user survives restarts (kept in
// the client's folder, readable only by the user). Requests go to the back end off the main
// thread; completions and state listeners run on the main queue. While the server is offline
// requests fail with `networkError`.
class Auth : public std::enable_shared_from_this<Auth> {
public:
    using StateListener = std::function<void(Auth& auth, std::shared_ptr<User> user)>;

    static std::shared_ptr<Auth> auth();
    static std::shared_ptr<Auth> auth(const std::shared_ptr<App>& app);

    std::shared_ptr<User> currentUser() const { return currentUser_; }
    const std::shared_ptr<App>& app() const { return app_; }
    std::optional<std::string> languageCode;
    void useAppLanguage();

    // Called soon after adding with the current user, then whenever a user signs in or out.
    AuthStateDidChangeListenerHandle addStateDidChangeListener(StateListener listener);
    void removeStateDidChangeListener(AuthStateDidChangeListenerHandle handle);

    void signInAnonymously(AuthDataResultCallback completion);
    void signIn(const std::string& email, const std::string& password, AuthDataResultCallback completion);
    void createUser(const std::string& email, const std::string& password, AuthDataResultCallback completion);
    void signIn(const AuthCredential& credential, AuthDataResultCallback completion);
    void signInWithCustomToken(const std::string& token, AuthDataResultCallback completion);
    void signInWithEmailLink(const std::string& email, const std::string& link,
                             AuthDataResultCallback completion);
    bool isSignInWithEmailLink(const std::string& link) const;
    // Fails (keychainError) only when the stored user cannot be removed.
    std::expected<void, foundation::Error> signOut();

    void sendSignInLink(const std::string& email, const ActionCodeSettings& settings,
                        AuthErrorCallback completion);
    void sendPasswordReset(const std::string& email, std::optional<ActionCodeSettings> settings,
                           AuthErrorCallback completion);
    void fetchSignInMethods(const std::string& email, AuthStringsCallback completion);
    void applyActionCode(const std::string& code, AuthErrorCallback completion);
    void checkActionCode(const std::string& code, ActionCodeInfoCallback completion);
    void verifyPasswordResetCode(const std::string& code, AuthStringCallback completion);
    void confirmPasswordReset(const std::string& code, const std::string& newPassword,
                              AuthErrorCallback completion);

    // Shared with the app's document store.
    const std::shared_ptr<AuthTokenSource>& tokenSource() const { return tokenSource_; }

    // For `User`, `PhoneAuthProvider` and `UserProfileChangeRequest`: runs `request` on the
    // service's queue with the server (a networkError while offline) and hands its result to
    // `deliver` on the main queue.
    template <class T>
    using ServerRequest = std::move_only_function<std::expected<T, foundation::Error>(backend::AuthServer&)>;
    template <class T>
    using Delivery = foundation::CompletionHandler<void(std::expected<T, foundation::Error>)>;
    // `usesSession`: the request runs with the current session, which the server may have ended.
    void perform(ServerRequest<backend::AuthSession> request, AuthDataResultCallback completion,
                 bool usesSession);
    template <class T>
    void performRequest(ServerRequest<T> request, Delivery<T> deliver);
    // The current session's ID token, refreshed when needed (runs on the service's queue).
    std::expected<std::string, foundation::Error> currentIdToken();
    // Takes in what the server now says about the signed-in user.
    void updateCurrentUser(const backend::UserRecord& record);
    void signOutLocally();

    Auth(std::shared_ptr<App> app, std::string /*privateTag*/);

private:
    void restoreUser();
    void watchSession();
    void persist(const AuthTokenSource::Session& session, const backend::UserRecord& record) const;
    void adopt(const backend::AuthSession& session);
    void notifyListeners();
    void runOnQueue(
        std::move_only_function<void(backend::AuthServer*, std::optional<foundation::Error>)> work);

    std::shared_ptr<App> app_;
    std::shared_ptr<AuthTokenSource> tokenSource_;
    std::shared_ptr<foundation::DispatchQueue> queue_;
    std::shared_ptr<backend::AuthServer> server_;  // used on `queue_` only
    std::shared_ptr<User> currentUser_;
    std::map<std::uint64_t, std::shared_ptr<StateListener>> listeners_;
    std::uint64_t nextListenerId_ = 1;
};

}  // namespace cloud

namespace cloud {

template <class T>
void Auth::performRequest(ServerRequest<T> request, Delivery<T> deliver) {
    runOnQueue([request = std::move(request), deliver = std::move(deliver)](
                   backend::AuthServer* server, std::optional<foundation::Error> unavailable) mutable {
        auto result = unavailable
                          ? std::expected<T, foundation::Error>(std::unexpected(std::move(*unavailable)))
                          : request(*server);
        foundation::DispatchQueue::main()->async(
            [deliver = std::move(deliver), result = std::move(result)]() mutable {
                deliver(std::move(result));
            });
    });
}

}  // namespace cloud
