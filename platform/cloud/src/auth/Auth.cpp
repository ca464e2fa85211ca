#include "cloud/Auth.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cloud/AuthErrorCode.hpp"
#include "cloud/BackendConfiguration.hpp"
#include "cloud/backend/AuthServer.hpp"
#include "cloud/backend/BackendDatabase.hpp"
#include "foundation/FileManager.hpp"
#include "foundation/Locale.hpp"
#include "foundation/ProcessState.hpp"

namespace cloud {

using nlohmann::json;

namespace {

std::mutex& registryMutex() {
    static std::mutex mutex;
    return mutex;
}

std::map<const App*, std::shared_ptr<Auth>>& registry() {
    static std::map<const App*, std::shared_ptr<Auth>> instances = [] {
        foundation::ProcessState::onForget([] {
            std::map<const App*, std::shared_ptr<Auth>> forgotten;
            std::lock_guard lock(registryMutex());
            forgotten.swap(registry());
        });
        return std::map<const App*, std::shared_ptr<Auth>>{};
    }();
    return instances;
}

json optionalText(const std::optional<std::string>& text) { return text ? json(*text) : json(nullptr); }
std::optional<std::string> readOptionalText(const json& node, const char* key) {
    if (!node.contains(key) || !node[key].is_string()) return std::nullopt;
    return node[key].get<std::string>();
}

json recordToJson(const backend::UserRecord& record) {
    json providers = json::array();
    for (const auto& p : record.providers) {
        providers.push_back({{"providerID", p.providerID},
                             {"uid", p.uid},
                             {"email", optionalText(p.email)},
                             {"displayName", optionalText(p.displayName)},
                             {"phoneNumber", optionalText(p.phoneNumber)}});
    }
    json node = {{"uid", record.uid},
                 {"email", optionalText(record.email)},
                 {"emailVerified", record.emailVerified},
                 {"displayName", optionalText(record.displayName)},
                 {"photoURL", optionalText(record.photoURL)},
                 {"phoneNumber", optionalText(record.phoneNumber)},
                 {"isAnonymous", record.isAnonymous},
                 {"creationDate", record.creationDate.timeIntervalSince1970},
                 {"providers", std::move(providers)}};
    if (record.lastSignInDate) node["lastSignInDate"] = record.lastSignInDate->timeIntervalSince1970;
    return node;
}

std::optional<backend::UserRecord> recordFromJson(const json& node) {
    if (!node.is_object() || !node.contains("uid") || !node["uid"].is_string()) return std::nullopt;
    backend::UserRecord record;
    record.uid = node["uid"].get<std::string>();
    record.email = readOptionalText(node, "email");
    record.emailVerified = node.value("emailVerified", false);
    record.displayName = readOptionalText(node, "displayName");
    record.photoURL = readOptionalText(node, "photoURL");
    record.phoneNumber = readOptionalText(node, "phoneNumber");
    record.isAnonymous = node.value("isAnonymous", false);
    record.creationDate = foundation::Date{node.value("creationDate", 0.0)};
    if (node.contains("lastSignInDate") && node["lastSignInDate"].is_number()) {
        record.lastSignInDate = foundation::Date{node["lastSignInDate"].get<double>()};
    }
    if (node.contains("providers") && node["providers"].is_array()) {
        for (const auto& p : node["providers"]) {
            if (!p.is_object() || !p.contains("providerID") || !p["providerID"].is_string()) continue;
            record.providers.push_back(backend::ProviderRecord{
                p["providerID"].get<std::string>(), p.value("uid", ""), readOptionalText(p, "email"),
                readOptionalText(p, "displayName"), readOptionalText(p, "phoneNumber")});
        }
    }
    return record;
}

AuthTokenSource::Session sessionOf(const backend::AuthSession& session) {
    return AuthTokenSource::Session{session.user.uid,        session.idToken,  session.refreshToken,
                                    session.expirationDate,  session.authDate, session.signInProvider,
                                    session.user.isAnonymous};
}

bool endsSession(const foundation::Error& error) {
    if (error.domain != kAuthErrorDomain) return false;
    const auto code = static_cast<AuthErrorCode>(error.code);
    return code == AuthErrorCode::userTokenExpired || code == AuthErrorCode::invalidUserToken ||
           code == AuthErrorCode::userNotFound || code == AuthErrorCode::userDisabled;
}

// The server's message of an internal error travels as its decoded response too.
foundation::Error described(foundation::Error error) {
    if (error.domain == kAuthErrorDomain && error.code == static_cast<long>(AuthErrorCode::internalError)) {
        error.userInfo[kAuthErrorUserInfoDeserializedResponseKey] =
            json{{"message", error.localizedDescription}}.dump();
    }
    return error;
}

}  // namespace

std::shared_ptr<Auth> Auth::auth() { return auth(App::app()); }

std::shared_ptr<Auth> Auth::auth(const std::shared_ptr<App>& app) {
    std::lock_guard lock(registryMutex());
    auto& instance = registry()[app.get()];
    if (!instance) {
        instance = std::make_shared<Auth>(app, std::string());
        instance->restoreUser();
        instance->watchSession();
    }
    return instance;
}

Auth::Auth(std::shared_ptr<App> app, std::string)
    : app_(std::move(app)),
      tokenSource_(std::make_shared<AuthTokenSource>(app_->backendPath(), app_->clientKey())),
      queue_(foundation::DispatchQueue::make("com.zova.cloud.authQueue")) {}

void Auth::watchSession() {
    // The server ended the session (from another device: a new password, a deleted account):
    // this device signs out, as the platform does when a token refresh is refused.
    tokenSource_->setSessionEndedHandler([weak = weak_from_this()](const std::string& uid) {
        foundation::DispatchQueue::main()->async([weak, uid] {
            auto self = weak.lock();
            if (self && self->currentUser_ && self->currentUser_->uid() == uid) self->signOutLocally();
        });
    });
}

void Auth::useAppLanguage() { languageCode = foundation::Locale::current().languageCode(); }

// --- the stored user ----------------------------------------------------------------------

void Auth::restoreUser() {
    // A user record and two tokens: a megabyte is far more than the file ever holds.
    auto data = foundation::FileManager::defaultManager().contents(app_->dataDirectory() / "auth-user.json",
                                                                   std::size_t{1} << 20);
    if (!data) return;
    auto node = json::parse(data->begin(), data->end(), nullptr, false);
    // A damaged file means nobody is signed in; the next sign-in replaces it.
    if (!node.is_object() || !node.contains("refreshToken") || !node["refreshToken"].is_string()) return;
    auto record = recordFromJson(node.value("user", json()));
    if (!record) return;
    AuthTokenSource::Session session{record->uid,
                                     node.value("idToken", ""),
                                     node["refreshToken"].get<std::string>(),
                                     foundation::Date{node.value("expirationDate", 0.0)},
                                     foundation::Date{node.value("authDate", 0.0)},
                                     node.value("signInProvider", ""),
                                     record->isAnonymous};
    tokenSource_->setSession(session);
    currentUser_ = std::make_shared<User>(weak_from_this(), std::move(*record));
}

void Auth::persist(const AuthTokenSource::Session& session, const backend::UserRecord& record) const {
    const json node = {{"idToken", session.idToken},
                       {"refreshToken", session.refreshToken},
                       {"expirationDate", session.expirationDate.timeIntervalSince1970},
                       {"authDate", session.authDate.timeIntervalSince1970},
                       {"signInProvider", session.signInProvider},
                       {"user", recordToJson(record)}};
    const std::string text = node.dump();
    std::error_code ignored;
    std::filesystem::create_directories(app_->dataDirectory(), ignored);
    const auto file = app_->dataDirectory() / "auth-user.json";
    auto temporary = file;
    temporary += ".tmp";
    // The tokens are secrets: the file is the user's alone, and replaced in one rename.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return;
    const auto written = ::write(fd, text.data(), text.size());
    ::fsync(fd);
    ::close(fd);
    if (written == static_cast<ssize_t>(text.size())) std::filesystem::rename(temporary, file, ignored);
}

// --- state --------------------------------------------------------------------------------

void Auth::adopt(const backend::AuthSession& session) {
    const auto previous = currentUser_ ? std::optional(currentUser_->uid()) : std::nullopt;
    auto tokens = sessionOf(session);
    tokenSource_->setSession(tokens);
    if (currentUser_ && currentUser_->uid() == session.user.uid) {
        currentUser_->setRecord(session.user);
    } else {
        currentUser_ = std::make_shared<User>(weak_from_this(), session.user);
    }
    persist(tokens, session.user);
    if (previous != session.user.uid) notifyListeners();
}

void Auth::updateCurrentUser(const backend::UserRecord& record) {
    if (!currentUser_ || currentUser_->uid() != record.uid) return;
    currentUser_->setRecord(record);
    if (auto session = tokenSource_->session()) {
        session->isAnonymous = record.isAnonymous;
        persist(*session, record);
    }
}

void Auth::signOutLocally() {
    const bool hadUser = currentUser_ != nullptr;
    tokenSource_->setSession(std::nullopt);
    currentUser_.reset();
    std::error_code ignored;
    std::filesystem::remove(app_->dataDirectory() / "auth-user.json", ignored);
    if (hadUser) notifyListeners();
}

std::expected<void, foundation::Error> Auth::signOut() {
    signOutLocally();
    if (std::filesystem::exists(app_->dataDirectory() / "auth-user.json")) {
        return std::unexpected(
            makeAuthError(AuthErrorCode::keychainError, "The signed-in user could not be removed."));
    }
    return {};
}

AuthStateDidChangeListenerHandle Auth::addStateDidChangeListener(StateListener listener) {
    const auto id = nextListenerId_++;
    auto shared = std::make_shared<StateListener>(std::move(listener));
    listeners_.emplace(id, shared);
    std::weak_ptr<StateListener> weakListener = shared;
    foundation::DispatchQueue::main()->async([weak = weak_from_this(), weakListener] {
        auto self = weak.lock();
        auto callback = weakListener.lock();
        if (self && callback) (*callback)(*self, self->currentUser_);
    });
    return AuthStateDidChangeListenerHandle{id};
}

void Auth::removeStateDidChangeListener(AuthStateDidChangeListenerHandle handle) {
    listeners_.erase(handle.id);
}

void Auth::notifyListeners() {
    // A copy, so a listener may remove itself (or others) while being told.
    auto snapshot = listeners_;
    for (const auto& [id, listener] : snapshot) {
        if (listeners_.contains(id)) (*listener)(*this, currentUser_);
    }
}

// --- requests -----------------------------------------------------------------------------

void Auth::runOnQueue(
    std::move_only_function<void(backend::AuthServer*, std::optional<foundation::Error>)> work) {
    queue_->async([self = shared_from_this(), work = std::move(work)]() mutable {
        if (BackendConfiguration::isServerOffline()) {
            work(nullptr, makeAuthError(AuthErrorCode::networkError,
                                        "Network error (such as timeout, interrupted connection or "
                                        "unreachable host) has occurred."));
            return;
        }
        if (!self->server_) {
            auto database = backend::BackendDatabase::open(self->app_->backendPath());
            if (!database) {
                work(nullptr,
                     makeAuthError(AuthErrorCode::networkError, database.error().localizedDescription));
                return;
            }
            self->server_ = std::make_shared<backend::AuthServer>(*database, self->app_->clientKey());
        }
        work(self->server_.get(), std::nullopt);
    });
}

std::expected<std::string, foundation::Error> Auth::currentIdToken() {
    auto session = tokenSource_->validSession(false);
    if (!session) return std::unexpected(session.error());
    if (!*session)
        return std::unexpected(makeAuthError(AuthErrorCode::userNotFound, "No user is signed in."));
    return (*session)->idToken;
}

void Auth::perform(ServerRequest<backend::AuthSession> request, AuthDataResultCallback completion,
                   bool usesSession) {
    performRequest<backend::AuthSession>(
        std::move(request),
        [weak = weak_from_this(), completion = std::move(completion), usesSession](auto result) mutable {
            auto self = weak.lock();
            if (!self) return;
            if (!result) {
                if (usesSession && endsSession(result.error())) self->signOutLocally();
                if (completion) completion(std::unexpected(described(std::move(result.error()))));
                return;
            }
            self->adopt(*result);
            AuthDataResult data{
                self->currentUser_,
                AdditionalUserInfo{result->signInProvider, result->isNewUser, result->profile}, std::nullopt};
            if (completion) completion(std::move(data));
        });
}

namespace {

backend::ActionCodeRequest requestOf(const std::optional<ActionCodeSettings>& settings,
                                     const std::optional<std::string>& language) {
    backend::ActionCodeRequest request;
    if (settings) {
        request.continueURL = settings->url;
        request.handleCodeInApp = settings->handleCodeInApp;
        request.iOSBundleID = settings->iOSBundleID;
    }
    request.languageCode = language;
    return request;
}

template <class T>
Auth::Delivery<T> described(
    foundation::CompletionHandler<void(std::expected<T, foundation::Error>)> completion) {
    return [completion = std::move(completion)](std::expected<T, foundation::Error> result) mutable {
        if (!completion) return;
        if (!result) {
            completion(std::unexpected(described(std::move(result.error()))));
        } else {
            completion(std::move(result));
        }
    };
}

Auth::Delivery<void> errorDelivery(AuthErrorCallback completion) {
    return [completion = std::move(completion)](std::expected<void, foundation::Error> result) mutable {
        if (!completion) return;
        completion(result ? std::nullopt : std::optional(described(std::move(result.error()))));
    };
}

}  // namespace

void Auth::signInAnonymously(AuthDataResultCallback completion) {
    // An anonymous user stays the same user until it signs out.
    if (currentUser_ && currentUser_->isAnonymous()) {
        foundation::DispatchQueue::main()->async(
            [weak = weak_from_this(), completion = std::move(completion)]() mutable {
                auto self = weak.lock();
                if (!self || !completion) return;
                completion(AuthDataResult{self->currentUser_, AdditionalUserInfo{"anonymous", false, {}},
                                          std::nullopt});
            });
        return;
    }
    perform([](backend::AuthServer& server) { return server.signInAnonymously(); }, std::move(completion),
            false);
}

void Auth::signIn(const std::string& email, const std::string& password, AuthDataResultCallback completion) {
    signIn(AuthCredential(backend::CredentialData{"password", email, password, {}, {}, {}, {}, {}, {}}),
           std::move(completion));
}

void Auth::createUser(const std::string& email, const std::string& password,
                      AuthDataResultCallback completion) {
    perform([email, password](backend::AuthServer& server) { return server.createUser(email, password); },
            std::move(completion), false);
}

void Auth::signIn(const AuthCredential& credential, AuthDataResultCallback completion) {
    perform([data = credential.data()](backend::AuthServer& server) { return server.signIn(data); },
            std::move(completion), false);
}

void Auth::signInWithCustomToken(const std::string& token, AuthDataResultCallback completion) {
    perform([token](backend::AuthServer& server) { return server.signInWithCustomToken(token); },
            std::move(completion), false);
}

void Auth::signInWithEmailLink(const std::string& email, const std::string& link,
                               AuthDataResultCallback completion) {
    signIn(AuthCredential(backend::CredentialData{"emailLink", email, {}, link, {}, {}, {}, {}, {}}),
           std::move(completion));
}

bool Auth::isSignInWithEmailLink(const std::string& link) const {
    return backend::AuthServer::isSignInLink(link);
}

void Auth::sendSignInLink(const std::string& email, const ActionCodeSettings& settings,
                          AuthErrorCallback completion) {
    auto request = requestOf(settings, languageCode);
    performRequest<void>(
        [email, request](backend::AuthServer& server) { return server.sendSignInLink(email, request); },
        errorDelivery(std::move(completion)));
}

void Auth::sendPasswordReset(const std::string& email, std::optional<ActionCodeSettings> settings,
                             AuthErrorCallback completion) {
    auto request = requestOf(settings, languageCode);
    performRequest<void>(
        [email, request](backend::AuthServer& server) { return server.sendPasswordReset(email, request); },
        errorDelivery(std::move(completion)));
}

void Auth::fetchSignInMethods(const std::string& email, AuthStringsCallback completion) {
    performRequest<std::vector<std::string>>(
        [email](backend::AuthServer& server) { return server.fetchSignInMethods(email); },
        described<std::vector<std::string>>(std::move(completion)));
}

void Auth::applyActionCode(const std::string& code, AuthErrorCallback completion) {
    performRequest<void>([code](backend::AuthServer& server) { return server.applyActionCode(code); },
                         errorDelivery(std::move(completion)));
}

void Auth::checkActionCode(const std::string& code, ActionCodeInfoCallback completion) {
    performRequest<ActionCodeInfo>(
        [code](backend::AuthServer& server) -> std::expected<ActionCodeInfo, foundation::Error> {
            auto record = server.checkActionCode(code);
            if (!record) return std::unexpected(record.error());
            ActionCodeInfo info;
            info.email = record->email;
            info.previousEmail = record->previousEmail;
            if (record->operation == "verifyEmail") info.operation = ActionCodeOperation::verifyEmail;
            if (record->operation == "resetPassword") info.operation = ActionCodeOperation::passwordReset;
            if (record->operation == "signIn") info.operation = ActionCodeOperation::emailLink;
            if (record->operation == "verifyAndChangeEmail")
                info.operation = ActionCodeOperation::verifyAndChangeEmail;
            return info;
        },
        described<ActionCodeInfo>(std::move(completion)));
}

void Auth::verifyPasswordResetCode(const std::string& code, AuthStringCallback completion) {
    performRequest<std::string>(
        [code](backend::AuthServer& server) { return server.verifyPasswordResetCode(code); },
        described<std::string>(std::move(completion)));
}

void Auth::confirmPasswordReset(const std::string& code, const std::string& newPassword,
                                AuthErrorCallback completion) {
    performRequest<void>(
        [code, newPassword](backend::AuthServer& server) {
            return server.confirmPasswordReset(code, newPassword);
        },
        errorDelivery(std::move(completion)));
}

}  // namespace cloud
