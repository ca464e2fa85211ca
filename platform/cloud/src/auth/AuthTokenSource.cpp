#include "cloud/AuthTokenSource.hpp"

#include "cloud/AuthErrorCode.hpp"
#include "cloud/BackendConfiguration.hpp"
#include "cloud/backend/AuthServer.hpp"
#include "cloud/backend/BackendDatabase.hpp"
#include "foundation/Clock.hpp"

namespace cloud {

namespace {
constexpr double kRefreshMargin = 300;
}

AuthTokenSource::AuthTokenSource(std::filesystem::path backendPath, std::string clientKey)
    : backendPath_(std::move(backendPath)), clientKey_(std::move(clientKey)) {}

AuthTokenSource::~AuthTokenSource() = default;

std::optional<AuthTokenSource::Session> AuthTokenSource::session() const {
    std::lock_guard lock(mutex_);
    return session_;
}

std::optional<std::string> AuthTokenSource::uid() const {
    std::lock_guard lock(mutex_);
    if (!session_) return std::nullopt;
    return session_->uid;
}

void AuthTokenSource::setSession(std::optional<Session> session) {
    std::lock_guard lock(mutex_);
    session_ = std::move(session);
}

void AuthTokenSource::setSessionEndedHandler(std::function<void(const std::string& uid)> handler) {
    std::lock_guard lock(mutex_);
    sessionEnded_ = std::move(handler);
}

std::expected<std::optional<AuthTokenSource::Session>, foundation::Error> AuthTokenSource::validSession(
    bool forceRefresh) {
    std::unique_lock lock(mutex_);
    if (!session_) return std::optional<Session>();
    const double now = foundation::Clock::shared()->date().timeIntervalSince1970;
    if (!forceRefresh && session_->expirationDate.timeIntervalSince1970 - now > kRefreshMargin)
        return session_;
    if (BackendConfiguration::isServerOffline()) {
        return std::unexpected(
            makeAuthError(AuthErrorCode::networkError, "Network error (the server is offline)."));
    }
    if (!database_) {
        auto database = backend::BackendDatabase::open(backendPath_);
        if (!database)
            return std::unexpected(
                makeAuthError(AuthErrorCode::networkError, database.error().localizedDescription));
        database_ = *database;
    }
    backend::AuthServer server(database_, clientKey_);
    auto refreshed = server.refresh(session_->refreshToken);
    if (!refreshed) {
        const auto code = static_cast<AuthErrorCode>(refreshed.error().code);
        const bool ended =
            refreshed.error().domain == kAuthErrorDomain &&
            (code == AuthErrorCode::invalidUserToken || code == AuthErrorCode::userTokenExpired ||
             code == AuthErrorCode::userNotFound || code == AuthErrorCode::userDisabled);
        if (ended) {
            const auto uid = session_->uid;
            session_.reset();
            auto handler = sessionEnded_;
            lock.unlock();
            if (handler) handler(uid);
        }
        return std::unexpected(refreshed.error());
    }
    session_->idToken = refreshed->idToken;
    session_->expirationDate = refreshed->expirationDate;
    session_->isAnonymous = refreshed->user.isAnonymous;
    return session_;
}

}  // namespace cloud
