#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "foundation/Date.hpp"
#include "foundation/Error.hpp"

namespace cloud {

namespace backend {
class BackendDatabase;
}

// The signed-in session of one app instance, shared by its authentication service and its
// document store: who is signed in and a fresh ID token for the server. Safe from any thread;
// `validSession` may ask the back end for a new ID token and so blocks: call it off the main
// thread. Tokens are secrets and are never logged.
class AuthTokenSource {
public:
    struct Session {
        std::string uid;
        std::string idToken;
        std::string refreshToken;
        foundation::Date expirationDate;
        foundation::Date authDate;
        std::string signInProvider;
        bool isAnonymous = false;
    };

    AuthTokenSource(std::filesystem::path backendPath, std::string clientKey);
    ~AuthTokenSource();

    std::optional<Session> session() const;
    std::optional<std::string> uid() const;
    void setSession(std::optional<Session> session);

    // The session with an ID token that lasts at least five more minutes (refreshed when
    // needed or asked); nothing when nobody is signed in. When the server no longer honours
    // the session (the user was deleted, disabled, or its sessions revoked), the session is
    // dropped and the ended-session handler hears of it.
    std::expected<std::optional<Session>, foundation::Error> validSession(bool forceRefresh);

    // Called (on the thread that found out) with the user id of a session the server ended.
    void setSessionEndedHandler(std::function<void(const std::string& uid)> handler);

private:
    std::filesystem::path backendPath_;
    std::function<void(const std::string&)> sessionEnded_;
    std::string clientKey_;
    mutable std::mutex mutex_;
    std::optional<Session> session_;
    std::shared_ptr<backend::BackendDatabase> database_;
};

}  // namespace cloud
