#include "cloud/backend/AuthServer.hpp"

#include <fmt/format.h>
#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "Crypto.hpp"
#include "cloud/AuthErrorCode.hpp"
#include "cloud/BackendConfiguration.hpp"
#include "cloud/backend/RateLimiter.hpp"
#include "foundation/Clock.hpp"
#include "foundation/URLComponents.hpp"
#include "foundation/URLEncoding.hpp"

namespace cloud::backend {

using nlohmann::json;
template <class T>
using Result = std::expected<T, foundation::Error>;

namespace {

double now() { return foundation::Clock::shared()->date().timeIntervalSince1970; }

std::unexpected<foundation::Error> fail(AuthErrorCode code, std::string message = {}) {
    return std::unexpected(makeAuthError(code, std::move(message)));
}

// A database failure as the client sees it: a busy file is a request to try again.
std::unexpected<foundation::Error> databaseFailure(const foundation::Error& error) {
    if (isBusyError(error)) return fail(AuthErrorCode::networkError, "The back end is busy. Try again.");
    return fail(AuthErrorCode::internalError, error.localizedDescription);
}

std::string lowercased(std::string_view text) {
    std::string out(text);
    std::ranges::transform(out, out.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool isValidEmail(std::string_view email) {
    if (email.size() > 254) return false;
    const auto at = email.find('@');
    if (at == std::string_view::npos || at == 0 || email.find('@', at + 1) != std::string_view::npos)
        return false;
    const auto domain = email.substr(at + 1);
    if (domain.empty() || domain.find('.') == std::string_view::npos || domain.front() == '.' ||
        domain.back() == '.') {
        return false;
    }
    return std::ranges::none_of(
        email, [](unsigned char c) { return c <= 0x20 || c == 0x7f || c == '<' || c == '>' || c == ','; });
}

bool isValidPhoneNumber(std::string_view phone) {
    if (phone.size() < 9 || phone.size() > 16 || phone.front() != '+') return false;
    return std::ranges::all_of(phone.substr(1), [](unsigned char c) { return std::isdigit(c) != 0; });
}

// Passwords are counted in Unicode scalar values, not bytes.
std::size_t scalarCount(std::string_view text) {
    return static_cast<std::size_t>(
        std::ranges::count_if(text, [](unsigned char c) { return (c & 0xC0) != 0x80; }));
}

std::optional<foundation::Error> checkPassword(std::string_view password) {
    if (scalarCount(password) < 6) {
        auto error =
            makeAuthError(AuthErrorCode::weakPassword, "The password must be 6 characters long or more.");
        error.userInfo["NSLocalizedFailureReasonErrorKey"] = "Password should be at least 6 characters";
        return error;
    }
    return std::nullopt;
}

foundation::Error withEmail(foundation::Error error, std::string_view email) {
    error.userInfo[kAuthErrorUserInfoEmailKey] = std::string(email);
    return error;
}

std::string percentEncoded(std::string_view text) {
    return foundation::addingPercentEncoding(text, foundation::URLCharacterSet::queryItem);
}

struct Claims {
    std::string uid;
    double authTime = 0;
    std::string provider;
};

struct Identity {
    std::string providerID;
    std::string providerUid;
    std::optional<std::string> email;
    std::optional<std::string> displayName;
    std::optional<std::string> phoneNumber;
    bool emailVerified = false;
    std::optional<std::string> existingUid;
    std::map<std::string, std::string> profile;
};

}  // namespace

struct AuthServer::Impl {
    std::shared_ptr<BackendDatabase> database;
    std::string clientKey;
    RateLimiter accounts;
    RateLimiter clients;

    Impl(std::shared_ptr<BackendDatabase> db, std::string key)
        : database(std::move(db)),
          clientKey(std::move(key)),
          accounts(database->sql(), 5),
          clients(database->sql(), 20) {}

    SqliteDatabase& sql() { return database->sql(); }
    std::string clientBucket() const { return "client:" + clientKey; }
    Outbox outbox() const { return Outbox(BackendConfiguration::outboxDirectory(database->file())); }

    // --- users -----------------------------------------------------------------------------

    Result<std::optional<UserRecord>> loadUser(std::string_view uid) {
        auto statement = sql().prepare(
            "SELECT uid, email, email_verified, display_name, photo_url, phone_number, is_anonymous, "
            "created_at, "
            "last_sign_in_at FROM users WHERE uid = ?");
        if (!statement) return databaseFailure(statement.error());
        statement->bind(1, uid);
        auto row = statement->step();
        if (!row) return databaseFailure(row.error());
        if (!*row) return std::optional<UserRecord>();
        UserRecord user;
        user.uid = statement->columnText(0);
        user.email = statement->columnOptionalText(1);
        user.emailVerified = statement->columnInt64(2) != 0;
        user.displayName = statement->columnOptionalText(3);
        user.photoURL = statement->columnOptionalText(4);
        user.phoneNumber = statement->columnOptionalText(5);
        user.isAnonymous = statement->columnInt64(6) != 0;
        user.creationDate = foundation::Date{statement->columnDouble(7)};
        if (!statement->columnIsNull(8)) user.lastSignInDate = foundation::Date{statement->columnDouble(8)};
        auto providers = sql().prepare(
            "SELECT provider_id, provider_uid, email, display_name, phone_number FROM providers WHERE uid = "
            "? "
            "ORDER BY linked_at, rowid");
        if (!providers) return databaseFailure(providers.error());
        providers->bind(1, uid);
        for (;;) {
            auto next = providers->step();
            if (!next) return databaseFailure(next.error());
            if (!*next) break;
            user.providers.push_back(ProviderRecord{
                providers->columnText(0), providers->columnText(1), providers->columnOptionalText(2),
                providers->columnOptionalText(3), providers->columnOptionalText(4)});
        }
        return std::optional<UserRecord>(std::move(user));
    }

    Result<UserRecord> requireUser(std::string_view uid) {
        auto user = loadUser(uid);
        if (!user) return std::unexpected(user.error());
        if (!*user)
            return fail(AuthErrorCode::userNotFound,
                        "There is no user record corresponding to this identifier.");
        return std::move(**user);
    }

    Result<std::optional<std::string>> uidForEmail(std::string_view email) {
        auto statement = sql().prepare("SELECT uid FROM users WHERE email = ? COLLATE NOCASE");
        return singleText(statement, email);
    }
    Result<std::optional<std::string>> uidForPhone(std::string_view phone) {
        auto statement = sql().prepare("SELECT uid FROM users WHERE phone_number = ?");
        return singleText(statement, phone);
    }
    Result<std::optional<std::string>> uidForProvider(std::string_view providerID,
                                                      std::string_view providerUid) {
        auto statement =
            sql().prepare("SELECT uid FROM providers WHERE provider_id = ? AND provider_uid = ?");
        if (!statement) return databaseFailure(statement.error());
        statement->bind(2, providerUid);
        return singleText(statement, providerID);
    }
    Result<std::optional<std::string>> passwordHash(std::string_view uid) {
        auto statement = sql().prepare("SELECT password_hash FROM users WHERE uid = ?");
        if (!statement) return databaseFailure(statement.error());
        statement->bind(1, uid);
        auto row = statement->step();
        if (!row) return databaseFailure(row.error());
        if (!*row) return std::optional<std::string>();
        return statement->columnOptionalText(0);
    }

    static Result<std::optional<std::string>> singleText(Result<SqliteStatement>& statement,
                                                         std::string_view first) {
        if (!statement) return databaseFailure(statement.error());
        statement->bind(1, first);
        auto row = statement->step();
        if (!row) return databaseFailure(row.error());
        if (!*row) return std::optional<std::string>();
        return std::optional<std::string>(statement->columnText(0));
    }

    Result<std::string> insertUser(const Identity& identity, bool anonymous,
                                   const std::optional<std::string>& hash) {
        std::string uid = crypto::randomToken(21);
        auto statement = sql().prepare(
            "INSERT INTO users(uid, email, email_verified, password_hash, display_name, phone_number, "
            "is_anonymous, "
            "created_at) VALUES(?, ?, ?, ?, ?, ?, ?, ?)");
        if (!statement) return databaseFailure(statement.error());
        statement->bind(1, uid).bind(2, identity.email).bind(3, identity.emailVerified ? 1 : 0).bind(4, hash);
        statement->bind(5, identity.displayName)
            .bind(6, identity.phoneNumber)
            .bind(7, anonymous ? 1 : 0)
            .bind(8, now());
        if (auto ok = statement->run(); !ok) return databaseFailure(ok.error());
        if (!anonymous) {
            if (auto ok = addProvider(uid, identity); !ok) return std::unexpected(ok.error());
        }
        return uid;
    }

    Result<void> addProvider(std::string_view uid, const Identity& identity) {
        if (identity.providerID == "custom") return {};
        auto statement = sql().prepare(
            "INSERT OR REPLACE INTO providers(uid, provider_id, provider_uid, email, display_name, "
            "phone_number, linked_at) "
            "VALUES(?, ?, ?, ?, ?, ?, ?)");
        if (!statement) return databaseFailure(statement.error());
        statement->bind(1, uid)
            .bind(2, identity.providerID)
            .bind(3, identity.providerUid)
            .bind(4, identity.email);
        statement->bind(5, identity.displayName).bind(6, identity.phoneNumber).bind(7, now());
        if (auto ok = statement->run(); !ok) return databaseFailure(ok.error());
        return {};
    }

    Result<void> execute(const char* sqlText, std::initializer_list<std::optional<std::string>> texts) {
        auto statement = sql().prepare(sqlText);
        if (!statement) return databaseFailure(statement.error());
        int index = 1;
        for (const auto& text : texts) statement->bind(index++, text);
        if (auto ok = statement->run(); !ok) return databaseFailure(ok.error());
        return {};
    }

    Result<void> revokeSessions(std::string_view uid) {
        auto statement = sql().prepare("UPDATE users SET tokens_valid_after = ? WHERE uid = ?");
        if (!statement) return databaseFailure(statement.error());
        statement->bind(1, now()).bind(2, uid);
        if (auto ok = statement->run(); !ok) return databaseFailure(ok.error());
        return execute("DELETE FROM refresh_tokens WHERE uid = ?", {std::string(uid)});
    }

    // --- sessions --------------------------------------------------------------------------

    std::string idToken(std::string_view uid, double issuedAt, double authTime, std::string_view provider,
                        bool anonymous) {
        json claims = {{"typ", "id"},           {"sub", uid},
                       {"iat", issuedAt},       {"exp", issuedAt + kIdTokenLifetime},
                       {"auth_time", authTime}, {"provider", provider},
                       {"anon", anonymous},     {"nonce", crypto::randomToken(9)}};
        return database->signer().sign(claims.dump());
    }

    Result<AuthSession> issueSession(std::string_view uid, std::string_view provider, bool isNewUser,
                                     std::optional<double> keptAuthTime = std::nullopt,
                                     std::map<std::string, std::string> profile = {}) {
        const double t = now();
        const double authTime = keptAuthTime.value_or(t);
        if (!keptAuthTime) {
            auto statement = sql().prepare("UPDATE users SET last_sign_in_at = ? WHERE uid = ?");
            if (!statement) return databaseFailure(statement.error());
            statement->bind(1, t).bind(2, uid);
            if (auto ok = statement->run(); !ok) return databaseFailure(ok.error());
        }
        auto user = requireUser(uid);
        if (!user) return std::unexpected(user.error());
        AuthSession session;
        session.refreshToken = crypto::randomToken(32);
        auto statement = sql().prepare(
            "INSERT INTO refresh_tokens(token_hash, uid, issued_at, auth_time, provider) VALUES(?, ?, ?, ?, "
            "?)");
        if (!statement) return databaseFailure(statement.error());
        statement->bind(1, crypto::sha256Hex(session.refreshToken))
            .bind(2, uid)
            .bind(3, t)
            .bind(4, authTime)
            .bind(5, provider);
        if (auto ok = statement->run(); !ok) return databaseFailure(ok.error());
        session.idToken = idToken(uid, t, authTime, provider, user->isAnonymous);
        session.expirationDate = foundation::Date{t + kIdTokenLifetime};
        session.authDate = foundation::Date{authTime};
        session.signInProvider = std::string(provider);
        session.user = std::move(*user);
        session.isNewUser = isNewUser;
        session.profile = std::move(profile);
        return session;
    }

    Result<Claims> authorize(std::string_view token) {
        auto payload = database->signer().verify(token);
        if (!payload)
            return fail(AuthErrorCode::invalidUserToken,
                        "The user's credential is no longer valid. The user must sign in again.");
        auto claims = json::parse(*payload, nullptr, false);
        if (!claims.is_object() || claims.value("typ", "") != "id" || !claims["sub"].is_string() ||
            !claims["exp"].is_number() || !claims["iat"].is_number() || !claims["auth_time"].is_number()) {
            return fail(AuthErrorCode::invalidUserToken);
        }
        if (claims["exp"].get<double>() <= now()) return fail(AuthErrorCode::userTokenExpired);
        Claims result{claims["sub"].get<std::string>(), claims["auth_time"].get<double>(),
                      claims.value("provider", "")};
        auto statement = sql().prepare("SELECT tokens_valid_after, disabled FROM users WHERE uid = ?");
        if (!statement) return databaseFailure(statement.error());
        statement->bind(1, result.uid);
        auto row = statement->step();
        if (!row) return databaseFailure(row.error());
        if (!*row)
            return fail(
                AuthErrorCode::userNotFound,
                "There is no user record corresponding to this identifier. The user may have been deleted.");
        if (statement->columnInt64(1) != 0) return fail(AuthErrorCode::userDisabled);
        if (claims["iat"].get<double>() < statement->columnDouble(0))
            return fail(AuthErrorCode::userTokenExpired);
        return result;
    }

    Result<void> requireRecentLogin(const Claims& claims) {
        if (now() - claims.authTime > kRecentLoginWindow) {
            return fail(AuthErrorCode::requiresRecentLogin,
                        "This operation is sensitive and requires recent authentication. Log in again before "
                        "retrying this request.");
        }
        return {};
    }

    // --- codes -----------------------------------------------------------------------------

    Result<std::string> createActionCode(std::string_view operation, const std::optional<std::string>& uid,
                                         std::string_view email, double lifetime) {
        const std::string code = crypto::randomToken(24);
        auto statement = sql().prepare(
            "INSERT INTO action_codes(code_hash, operation, uid, email, expires_at) VALUES(?, ?, ?, ?, ?)");
        if (!statement) return databaseFailure(statement.error());
        statement->bind(1, crypto::sha256Hex(code))
            .bind(2, operation)
            .bind(3, uid)
            .bind(4, email)
            .bind(5, now() + lifetime);
        if (auto ok = statement->run(); !ok) return databaseFailure(ok.error());
        return code;
    }

    struct StoredCode {
        std::string hash;
        ActionCodeRecord record;
        std::optional<std::string> uid;
    };

    Result<StoredCode> findActionCode(std::string_view code) {
        const std::string hash = crypto::sha256Hex(code);
        auto statement = sql().prepare(
            "SELECT operation, uid, email, expires_at, used FROM action_codes WHERE code_hash = ?");
        if (!statement) return databaseFailure(statement.error());
        statement->bind(1, hash);
        auto row = statement->step();
        if (!row) return databaseFailure(row.error());
        const auto invalidCode = [] {
            return fail(AuthErrorCode::invalidActionCode,
                        "The action code is invalid. This can happen if the code is malformed, expired, or "
                        "has already been used.");
        };
        if (!*row || statement->columnInt64(4) != 0) return invalidCode();
        if (statement->columnDouble(3) <= now())
            return fail(AuthErrorCode::expiredActionCode, "The action code has expired.");
        return StoredCode{hash,
                          ActionCodeRecord{statement->columnText(0), statement->columnText(2), std::nullopt},
                          statement->columnOptionalText(1)};
    }

    Result<void> useActionCode(const StoredCode& code) {
        return execute("UPDATE action_codes SET used = 1 WHERE code_hash = ?", {code.hash});
    }

    std::string actionLink(std::string_view mode, std::string_view code, const ActionCodeRequest& request) {
        std::string link = fmt::format("https://{}/__/auth/action?mode={}&oobCode={}",
                                       BackendConfiguration::authDomain(), mode, percentEncoded(code));
        if (request.continueURL) link += "&continueUrl=" + percentEncoded(*request.continueURL);
        link += "&lang=" + percentEncoded(request.languageCode.value_or("en"));
        // A link the app handles itself comes back as the app's own link carrying the action link.
        if (request.handleCodeInApp && request.continueURL) {
            const char separator = request.continueURL->find('?') == std::string::npos ? '?' : '&';
            return fmt::format("{}{}link={}", *request.continueURL, separator, percentEncoded(link));
        }
        return link;
    }

    Result<void> mail(std::string_view to, std::string_view subject, std::string_view intro,
                      const std::string& link) {
        const std::string body = fmt::format(
            "Hello,\n\n{}\n\n{}\n\nIf you didn't ask for this, you can ignore this email.\n\nThanks,\nThe "
            "Zova team\n",
            intro, link);
        if (auto ok = outbox().sendMail(to, subject, body); !ok) {
            return fail(AuthErrorCode::internalError,
                        "The message could not be delivered: " + ok.error().localizedDescription);
        }
        return {};
    }

    Result<void> verifyPhoneCode(const CredentialData& credential, std::string& phoneNumber) {
        if (!credential.verificationID || credential.verificationID->empty())
            return fail(AuthErrorCode::missingVerificationID);
        if (!credential.verificationCode || credential.verificationCode->empty())
            return fail(AuthErrorCode::missingVerificationCode);
        auto statement = sql().prepare(
            "SELECT phone_number, code_hash, expires_at, attempts, used FROM phone_verifications WHERE "
            "verification_id = ?");
        if (!statement) return databaseFailure(statement.error());
        statement->bind(1, *credential.verificationID);
        auto row = statement->step();
        if (!row) return databaseFailure(row.error());
        if (!*row)
            return fail(AuthErrorCode::invalidVerificationID,
                        "The verification ID used to create the phone auth credential is invalid.");
        if (statement->columnInt64(4) != 0 || statement->columnDouble(2) <= now()) {
            return fail(AuthErrorCode::sessionExpired,
                        "The SMS code has expired. Please re-send the verification code to try again.");
        }
        if (statement->columnInt64(3) >= 5) return fail(AuthErrorCode::tooManyRequests);
        const std::string stored = statement->columnText(1);
        phoneNumber = statement->columnText(0);
        if (!crypto::constantTimeEquals(
                stored, crypto::sha256Hex(*credential.verificationID + ":" + *credential.verificationCode))) {
            (void)execute("UPDATE phone_verifications SET attempts = attempts + 1 WHERE verification_id = ?",
                          {*credential.verificationID});
            return fail(AuthErrorCode::invalidVerificationCode,
                        "The SMS verification code used to create the phone auth credential is invalid.");
        }
        return execute("UPDATE phone_verifications SET used = 1 WHERE verification_id = ?",
                       {*credential.verificationID});
    }

    // --- credentials -----------------------------------------------------------------------

    Result<Identity> passwordIdentity(const CredentialData& credential) {
        if (!credential.email || credential.email->empty()) return fail(AuthErrorCode::missingEmail);
        if (!isValidEmail(*credential.email))
            return fail(AuthErrorCode::invalidEmail, "The email address is badly formatted.");
        const std::string account = "account:" + lowercased(*credential.email);
        if (auto blocked = accounts.check(account)) return std::unexpected(*blocked);
        if (auto blocked = clients.check(clientBucket())) return std::unexpected(*blocked);
        auto uid = uidForEmail(*credential.email);
        if (!uid) return std::unexpected(uid.error());
        if (!*uid) {
            clients.recordFailure(clientBucket());
            return fail(AuthErrorCode::userNotFound,
                        "There is no user record corresponding to this identifier.");
        }
        auto hash = passwordHash(**uid);
        if (!hash) return std::unexpected(hash.error());
        if (!*hash || !crypto::verifyPassword(**hash, credential.password.value_or(""))) {
            accounts.recordFailure(account);
            clients.recordFailure(clientBucket());
            return fail(AuthErrorCode::wrongPassword,
                        "The password is invalid or the user does not have a password.");
        }
        accounts.reset(account);
        Identity identity;
        identity.providerID = "password";
        identity.providerUid = lowercased(*credential.email);
        identity.email = *credential.email;
        identity.existingUid = *uid;
        return identity;
    }

    Result<Identity> emailLinkIdentity(const CredentialData& credential) {
        if (!credential.email || credential.email->empty()) return fail(AuthErrorCode::missingEmail);
        auto code = credential.link ? AuthServer::actionCodeFromLink(*credential.link) : std::nullopt;
        if (!code) return fail(AuthErrorCode::invalidActionCode);
        auto stored = findActionCode(*code);
        if (!stored) return std::unexpected(stored.error());
        if (stored->record.operation != "signIn" ||
            lowercased(stored->record.email) != lowercased(*credential.email)) {
            return fail(AuthErrorCode::invalidActionCode);
        }
        if (auto ok = useActionCode(*stored); !ok) return std::unexpected(ok.error());
        Identity identity;
        identity.providerID = "password";
        identity.providerUid = lowercased(*credential.email);
        identity.email = *credential.email;
        identity.emailVerified = true;
        auto uid = uidForEmail(*credential.email);
        if (!uid) return std::unexpected(uid.error());
        identity.existingUid = *uid;
        return identity;
    }

    Result<Identity> phoneIdentity(const CredentialData& credential) {
        std::string phone;
        if (auto ok = verifyPhoneCode(credential, phone); !ok) return std::unexpected(ok.error());
        Identity identity;
        identity.providerID = "phone";
        identity.providerUid = phone;
        identity.phoneNumber = phone;
        auto uid = uidForPhone(phone);
        if (!uid) return std::unexpected(uid.error());
        identity.existingUid = *uid;
        return identity;
    }

    Result<Identity> oauthIdentity(const CredentialData& credential) {
        const auto& token = credential.idToken ? credential.idToken : credential.accessToken;
        if (!token)
            return fail(AuthErrorCode::invalidCredential,
                        "The supplied auth credential is malformed or has expired.");
        auto payload = database->signer().verify(*token);
        auto claims = payload ? json::parse(*payload, nullptr, false) : json();
        if (!claims.is_object() || claims.value("typ", "") != "idp" ||
            claims.value("iss", "") != credential.providerID || !claims["sub"].is_string() ||
            !claims["exp"].is_number() || claims["exp"].get<double>() <= now()) {
            return fail(AuthErrorCode::invalidCredential,
                        "The supplied auth credential is malformed or has expired.");
        }
        if (claims.contains("nonce")) {
            if (!credential.rawNonce || !claims["nonce"].is_string() ||
                !crypto::constantTimeEquals(claims["nonce"].get<std::string>(),
                                            crypto::sha256Hex(*credential.rawNonce))) {
                return fail(AuthErrorCode::invalidCredential, "The nonce of the credential does not match.");
            }
        }
        Identity identity;
        identity.providerID = credential.providerID;
        identity.providerUid = claims["sub"].get<std::string>();
        if (claims.contains("email") && claims["email"].is_string())
            identity.email = claims["email"].get<std::string>();
        if (claims.contains("name") && claims["name"].is_string())
            identity.displayName = claims["name"].get<std::string>();
        identity.emailVerified = identity.email.has_value();
        if (identity.displayName) identity.profile["name"] = *identity.displayName;
        if (identity.email) identity.profile["email"] = *identity.email;
        auto uid = uidForProvider(identity.providerID, identity.providerUid);
        if (!uid) return std::unexpected(uid.error());
        identity.existingUid = *uid;
        return identity;
    }

    Result<Identity> identityOf(const CredentialData& credential) {
        if (credential.providerID == "password") return passwordIdentity(credential);
        if (credential.providerID == "emailLink") return emailLinkIdentity(credential);
        if (credential.providerID == "phone") return phoneIdentity(credential);
        if (credential.providerID.empty()) return fail(AuthErrorCode::invalidCredential);
        return oauthIdentity(credential);
    }

    Result<void> ensureEnabled(std::string_view uid) {
        auto statement = sql().prepare("SELECT disabled FROM users WHERE uid = ?");
        if (!statement) return databaseFailure(statement.error());
        statement->bind(1, uid);
        auto row = statement->step();
        if (!row) return databaseFailure(row.error());
        if (*row && statement->columnInt64(0) != 0) return fail(AuthErrorCode::userDisabled);
        return {};
    }

    // Runs `body` in one write transaction; what it returns is kept only when it succeeds.
    template <class T, class F>
    Result<T> transaction(F&& body) {
        auto tx = sql().begin(true);
        if (!tx) return databaseFailure(tx.error());
        Result<T> result = body();
        if (!result) {
            // A refused request keeps what it counted (failed attempts, spent codes); requests
            // are checked before they change anything else. A database failure keeps nothing.
            const auto code = static_cast<AuthErrorCode>(result.error().code);
            if (code == AuthErrorCode::internalError || code == AuthErrorCode::networkError) return result;
            if (auto ok = tx->commit(); !ok) return databaseFailure(ok.error());
            return result;
        }
        if (auto ok = tx->commit(); !ok) return databaseFailure(ok.error());
        return result;
    }
};

AuthServer::AuthServer(std::shared_ptr<BackendDatabase> database, std::string clientKey)
    : impl_(std::make_shared<Impl>(std::move(database), std::move(clientKey))) {}

Outbox AuthServer::outbox() const { return impl_->outbox(); }

Result<AuthSession> AuthServer::signInAnonymously() {
    return impl_->transaction<AuthSession>([&]() -> Result<AuthSession> {
        Identity identity;
        identity.providerID = "anonymous";
        auto uid = impl_->insertUser(identity, true, std::nullopt);
        if (!uid) return std::unexpected(uid.error());
        return impl_->issueSession(*uid, "anonymous", true);
    });
}

Result<AuthSession> AuthServer::createUser(std::string_view email, std::string_view password) {
    if (email.empty()) return fail(AuthErrorCode::missingEmail);
    if (!isValidEmail(email))
        return fail(AuthErrorCode::invalidEmail, "The email address is badly formatted.");
    if (auto weak = checkPassword(password)) return std::unexpected(*weak);
    auto hash = crypto::hashPassword(password);
    if (!hash) return fail(AuthErrorCode::internalError, "The password could not be hashed.");
    return impl_->transaction<AuthSession>([&]() -> Result<AuthSession> {
        auto existing = impl_->uidForEmail(email);
        if (!existing) return std::unexpected(existing.error());
        if (*existing) {
            return std::unexpected(
                withEmail(makeAuthError(AuthErrorCode::emailAlreadyInUse,
                                        "The email address is already in use by another account."),
                          email));
        }
        Identity identity;
        identity.providerID = "password";
        identity.providerUid = lowercased(email);
        identity.email = std::string(email);
        auto uid = impl_->insertUser(identity, false, *hash);
        if (!uid) return std::unexpected(uid.error());
        return impl_->issueSession(*uid, "password", true);
    });
}

Result<AuthSession> AuthServer::signIn(const CredentialData& credential) {
    return impl_->transaction<AuthSession>([&]() -> Result<AuthSession> {
        auto identity = impl_->identityOf(credential);
        if (!identity) return std::unexpected(identity.error());
        const std::string provider = identity->providerID;
        if (identity->existingUid) {
            if (auto ok = impl_->ensureEnabled(*identity->existingUid); !ok)
                return std::unexpected(ok.error());
            if (identity->emailVerified && credential.providerID == "emailLink") {
                (void)impl_->execute("UPDATE users SET email_verified = 1 WHERE uid = ?",
                                     {*identity->existingUid});
            }
            return impl_->issueSession(*identity->existingUid, provider, false, std::nullopt,
                                       identity->profile);
        }
        if (identity->email && provider != "password") {
            auto owner = impl_->uidForEmail(*identity->email);
            if (!owner) return std::unexpected(owner.error());
            if (*owner) {
                return std::unexpected(
                    withEmail(makeAuthError(AuthErrorCode::accountExistsWithDifferentCredential,
                                            "An account already exists with the same email address but "
                                            "different sign-in credentials."),
                              *identity->email));
            }
        }
        auto uid = impl_->insertUser(*identity, false, std::nullopt);
        if (!uid) return std::unexpected(uid.error());
        return impl_->issueSession(*uid, provider, true, std::nullopt, identity->profile);
    });
}

Result<AuthSession> AuthServer::signInWithCustomToken(std::string_view token) {
    const auto invalid = [] {
        return fail(AuthErrorCode::invalidCustomToken,
                    "The custom token format is incorrect. Please check the documentation.");
    };
    auto payload = impl_->database->signer().verify(token);
    if (!payload) return invalid();
    auto claims = json::parse(*payload, nullptr, false);
    if (!claims.is_object() || claims.value("typ", "") != "custom" || !claims["uid"].is_string() ||
        !claims["jti"].is_string() || !claims["exp"].is_number() || !claims["iat"].is_number()) {
        return invalid();
    }
    const double t = now();
    const double exp = claims["exp"].get<double>();
    if (exp <= t || exp - claims["iat"].get<double>() > kCustomTokenMaximumLifetime) {
        return fail(AuthErrorCode::invalidCustomToken, "The custom token has expired.");
    }
    const auto uid = claims["uid"].get<std::string>();
    return impl_->transaction<AuthSession>([&]() -> Result<AuthSession> {
        (void)impl_->execute("DELETE FROM used_tokens WHERE expires_at < CAST(? AS REAL)",
                             {std::to_string(t)});
        auto spend =
            impl_->sql().prepare("INSERT OR IGNORE INTO used_tokens(token_id, expires_at) VALUES(?, ?)");
        if (!spend) return databaseFailure(spend.error());
        spend->bind(1, claims["jti"].get<std::string>()).bind(2, exp);
        if (auto ok = spend->run(); !ok) return databaseFailure(ok.error());
        if (impl_->sql().changes() == 0)
            return fail(AuthErrorCode::invalidCustomToken, "The custom token was already used.");
        auto user = impl_->loadUser(uid);
        if (!user) return std::unexpected(user.error());
        bool isNew = false;
        if (!*user) {
            auto insert = impl_->sql().prepare("INSERT INTO users(uid, created_at) VALUES(?, ?)");
            if (!insert) return databaseFailure(insert.error());
            insert->bind(1, uid).bind(2, t);
            if (auto ok = insert->run(); !ok) return databaseFailure(ok.error());
            isNew = true;
        } else if (auto ok = impl_->ensureEnabled(uid); !ok) {
            return std::unexpected(ok.error());
        }
        return impl_->issueSession(uid, "custom", isNew);
    });
}

Result<AuthSession> AuthServer::refresh(std::string_view refreshToken) {
    return impl_->transaction<AuthSession>([&]() -> Result<AuthSession> {
        auto statement =
            impl_->sql().prepare("SELECT uid, auth_time, provider FROM refresh_tokens WHERE token_hash = ?");
        if (!statement) return databaseFailure(statement.error());
        statement->bind(1, crypto::sha256Hex(refreshToken));
        auto row = statement->step();
        if (!row) return databaseFailure(row.error());
        if (!*row)
            return fail(AuthErrorCode::invalidUserToken,
                        "The user's credential is no longer valid. The user must sign in again.");
        const auto uid = statement->columnText(0);
        const double authTime = statement->columnDouble(1);
        const auto provider = statement->columnText(2);
        if (auto ok = impl_->ensureEnabled(uid); !ok) return std::unexpected(ok.error());
        auto user = impl_->requireUser(uid);
        if (!user) return std::unexpected(user.error());
        AuthSession session;
        const double t = now();
        session.idToken = impl_->idToken(uid, t, authTime, provider, user->isAnonymous);
        session.refreshToken = std::string(refreshToken);
        session.expirationDate = foundation::Date{t + kIdTokenLifetime};
        session.authDate = foundation::Date{authTime};
        session.signInProvider = provider;
        session.user = std::move(*user);
        return session;
    });
}

Result<UserRecord> AuthServer::lookup(std::string_view idToken) {
    auto claims = impl_->authorize(idToken);
    if (!claims) return std::unexpected(claims.error());
    return impl_->requireUser(claims->uid);
}

Result<AuthSession> AuthServer::link(std::string_view idToken, const CredentialData& credential) {
    return impl_->transaction<AuthSession>([&]() -> Result<AuthSession> {
        auto claims = impl_->authorize(idToken);
        if (!claims) return std::unexpected(claims.error());
        auto user = impl_->requireUser(claims->uid);
        if (!user) return std::unexpected(user.error());
        const std::string providerID =
            credential.providerID == "emailLink" ? "password" : credential.providerID;
        if (std::ranges::any_of(user->providers,
                                [&](const ProviderRecord& p) { return p.providerID == providerID; })) {
            return fail(AuthErrorCode::providerAlreadyLinked,
                        "User can only be linked to one identity for the given provider.");
        }
        Identity identity;
        std::optional<std::string> hash;
        if (credential.providerID == "password") {
            if (!credential.email || credential.email->empty()) return fail(AuthErrorCode::missingEmail);
            if (!isValidEmail(*credential.email))
                return fail(AuthErrorCode::invalidEmail, "The email address is badly formatted.");
            if (auto weak = checkPassword(credential.password.value_or(""))) return std::unexpected(*weak);
            hash = crypto::hashPassword(credential.password.value_or(""));
            if (!hash) return fail(AuthErrorCode::internalError);
            identity.providerID = "password";
            identity.providerUid = lowercased(*credential.email);
            identity.email = *credential.email;
            auto owner = impl_->uidForEmail(*credential.email);
            if (!owner) return std::unexpected(owner.error());
            identity.existingUid = *owner;
        } else {
            auto resolved = impl_->identityOf(credential);
            if (!resolved) return std::unexpected(resolved.error());
            identity = std::move(*resolved);
        }
        if (identity.existingUid && *identity.existingUid != claims->uid) {
            if (identity.providerID == "password") {
                return std::unexpected(
                    withEmail(makeAuthError(AuthErrorCode::emailAlreadyInUse,
                                            "The email address is already in use by another account."),
                              identity.email.value_or("")));
            }
            auto error =
                makeAuthError(AuthErrorCode::credentialAlreadyInUse,
                              "This credential is already associated with a different user account.");
            error.userInfo[kAuthErrorUserInfoUpdatedCredentialKey] = "1";
            if (identity.email) error.userInfo[kAuthErrorUserInfoEmailKey] = *identity.email;
            return std::unexpected(std::move(error));
        }
        if (identity.email && identity.providerID != "password") {
            auto owner = impl_->uidForEmail(*identity.email);
            if (!owner) return std::unexpected(owner.error());
            if (*owner && **owner != claims->uid) {
                return std::unexpected(
                    withEmail(makeAuthError(AuthErrorCode::emailAlreadyInUse,
                                            "The email address is already in use by another account."),
                              *identity.email));
            }
        }
        if (identity.phoneNumber) {
            auto owner = impl_->uidForPhone(*identity.phoneNumber);
            if (!owner) return std::unexpected(owner.error());
            if (*owner && **owner != claims->uid) {
                return fail(AuthErrorCode::credentialAlreadyInUse,
                            "This credential is already associated with a different user account.");
            }
        }
        if (auto ok = impl_->addProvider(claims->uid, identity); !ok) return std::unexpected(ok.error());
        auto update = impl_->sql().prepare(
            "UPDATE users SET is_anonymous = 0, email = COALESCE(email, ?), display_name = "
            "COALESCE(display_name, ?), "
            "phone_number = COALESCE(?, phone_number), password_hash = COALESCE(?, password_hash), "
            "email_verified = CASE WHEN email IS NULL THEN ? ELSE email_verified END WHERE uid = ?");
        if (!update) return databaseFailure(update.error());
        update->bind(1, identity.email)
            .bind(2, identity.displayName)
            .bind(3, identity.phoneNumber)
            .bind(4, hash);
        update->bind(5, identity.emailVerified ? 1 : 0).bind(6, claims->uid);
        if (auto ok = update->run(); !ok) return databaseFailure(ok.error());
        return impl_->issueSession(claims->uid, identity.providerID, false, std::nullopt, identity.profile);
    });
}

Result<AuthSession> AuthServer::unlink(std::string_view idToken, std::string_view providerID) {
    return impl_->transaction<AuthSession>([&]() -> Result<AuthSession> {
        auto claims = impl_->authorize(idToken);
        if (!claims) return std::unexpected(claims.error());
        auto user = impl_->requireUser(claims->uid);
        if (!user) return std::unexpected(user.error());
        if (std::ranges::none_of(user->providers,
                                 [&](const ProviderRecord& p) { return p.providerID == providerID; })) {
            return fail(AuthErrorCode::noSuchProvider,
                        "User was not linked to an account with the given provider.");
        }
        if (auto ok = impl_->execute("DELETE FROM providers WHERE uid = ? AND provider_id = ?",
                                     {claims->uid, std::string(providerID)});
            !ok) {
            return std::unexpected(ok.error());
        }
        if (providerID == "password")
            (void)impl_->execute("UPDATE users SET password_hash = NULL WHERE uid = ?", {claims->uid});
        if (providerID == "phone")
            (void)impl_->execute("UPDATE users SET phone_number = NULL WHERE uid = ?", {claims->uid});
        return impl_->issueSession(claims->uid, claims->provider, false, claims->authTime);
    });
}

Result<AuthSession> AuthServer::reauthenticate(std::string_view idToken, const CredentialData& credential) {
    return impl_->transaction<AuthSession>([&]() -> Result<AuthSession> {
        auto claims = impl_->authorize(idToken);
        if (!claims) return std::unexpected(claims.error());
        auto identity = impl_->identityOf(credential);
        if (!identity) return std::unexpected(identity.error());
        if (!identity->existingUid)
            return fail(AuthErrorCode::userNotFound,
                        "There is no user record corresponding to this identifier.");
        if (*identity->existingUid != claims->uid) {
            return fail(AuthErrorCode::userMismatch,
                        "The supplied credentials do not correspond to the previously signed in user.");
        }
        return impl_->issueSession(claims->uid, identity->providerID, false, std::nullopt, identity->profile);
    });
}

Result<UserRecord> AuthServer::updateProfile(std::string_view idToken,
                                             const std::optional<std::string>& displayName,
                                             const std::optional<std::string>& photoURL) {
    return impl_->transaction<UserRecord>([&]() -> Result<UserRecord> {
        auto claims = impl_->authorize(idToken);
        if (!claims) return std::unexpected(claims.error());
        auto statement = impl_->sql().prepare(
            "UPDATE users SET display_name = CASE WHEN ? THEN ? ELSE display_name END, "
            "photo_url = CASE WHEN ? THEN ? ELSE photo_url END WHERE uid = ?");
        if (!statement) return databaseFailure(statement.error());
        statement->bind(1, displayName ? 1 : 0)
            .bind(2, displayName)
            .bind(3, photoURL ? 1 : 0)
            .bind(4, photoURL)
            .bind(5, claims->uid);
        if (auto ok = statement->run(); !ok) return databaseFailure(ok.error());
        return impl_->requireUser(claims->uid);
    });
}

Result<AuthSession> AuthServer::updateEmail(std::string_view idToken, std::string_view newEmail) {
    if (newEmail.empty()) return fail(AuthErrorCode::missingEmail);
    if (!isValidEmail(newEmail))
        return fail(AuthErrorCode::invalidEmail, "The email address is badly formatted.");
    return impl_->transaction<AuthSession>([&]() -> Result<AuthSession> {
        auto claims = impl_->authorize(idToken);
        if (!claims) return std::unexpected(claims.error());
        if (auto ok = impl_->requireRecentLogin(*claims); !ok) return std::unexpected(ok.error());
        auto owner = impl_->uidForEmail(newEmail);
        if (!owner) return std::unexpected(owner.error());
        if (*owner && **owner != claims->uid) {
            return std::unexpected(
                withEmail(makeAuthError(AuthErrorCode::emailAlreadyInUse,
                                        "The email address is already in use by another account."),
                          newEmail));
        }
        const std::string email(newEmail);
        if (auto ok = impl_->execute("UPDATE users SET email = ?, email_verified = 0 WHERE uid = ?",
                                     {email, claims->uid});
            !ok) {
            return std::unexpected(ok.error());
        }
        (void)impl_->execute(
            "UPDATE providers SET provider_uid = ?, email = ? WHERE uid = ? AND provider_id = 'password'",
            {lowercased(email), email, claims->uid});
        return impl_->issueSession(claims->uid, claims->provider, false, claims->authTime);
    });
}

Result<AuthSession> AuthServer::updatePassword(std::string_view idToken, std::string_view newPassword) {
    if (auto weak = checkPassword(newPassword)) return std::unexpected(*weak);
    auto hash = crypto::hashPassword(newPassword);
    if (!hash) return fail(AuthErrorCode::internalError);
    return impl_->transaction<AuthSession>([&]() -> Result<AuthSession> {
        auto claims = impl_->authorize(idToken);
        if (!claims) return std::unexpected(claims.error());
        if (auto ok = impl_->requireRecentLogin(*claims); !ok) return std::unexpected(ok.error());
        auto user = impl_->requireUser(claims->uid);
        if (!user) return std::unexpected(user.error());
        if (auto ok =
                impl_->execute("UPDATE users SET password_hash = ? WHERE uid = ?", {*hash, claims->uid});
            !ok) {
            return std::unexpected(ok.error());
        }
        if (user->email) {
            Identity identity;
            identity.providerID = "password";
            identity.providerUid = lowercased(*user->email);
            identity.email = user->email;
            (void)impl_->addProvider(claims->uid, identity);
        }
        // A new password ends every other session of the user.
        if (auto ok = impl_->revokeSessions(claims->uid); !ok) return std::unexpected(ok.error());
        return impl_->issueSession(claims->uid, claims->provider, false, claims->authTime);
    });
}

Result<AuthSession> AuthServer::updatePhoneNumber(std::string_view idToken, const CredentialData& phone) {
    return impl_->transaction<AuthSession>([&]() -> Result<AuthSession> {
        auto claims = impl_->authorize(idToken);
        if (!claims) return std::unexpected(claims.error());
        if (auto ok = impl_->requireRecentLogin(*claims); !ok) return std::unexpected(ok.error());
        std::string number;
        if (auto ok = impl_->verifyPhoneCode(phone, number); !ok) return std::unexpected(ok.error());
        auto owner = impl_->uidForPhone(number);
        if (!owner) return std::unexpected(owner.error());
        if (*owner && **owner != claims->uid) {
            return fail(AuthErrorCode::credentialAlreadyInUse,
                        "This credential is already associated with a different user account.");
        }
        (void)impl_->execute("DELETE FROM providers WHERE uid = ? AND provider_id = 'phone'", {claims->uid});
        if (auto ok =
                impl_->execute("UPDATE users SET phone_number = ? WHERE uid = ?", {number, claims->uid});
            !ok) {
            return std::unexpected(ok.error());
        }
        Identity identity;
        identity.providerID = "phone";
        identity.providerUid = number;
        identity.phoneNumber = number;
        if (auto ok = impl_->addProvider(claims->uid, identity); !ok) return std::unexpected(ok.error());
        return impl_->issueSession(claims->uid, claims->provider, false, claims->authTime);
    });
}

Result<void> AuthServer::deleteUser(std::string_view idToken) {
    return impl_->transaction<void>([&]() -> Result<void> {
        auto claims = impl_->authorize(idToken);
        if (!claims) return std::unexpected(claims.error());
        if (auto ok = impl_->requireRecentLogin(*claims); !ok) return std::unexpected(ok.error());
        // The account's cloud data goes with it: the user document and everything under it, the
        // indexes kept of those collections, and the mood records the user owns.
        const std::string root = "users/" + claims->uid;
        for (const char* removal :
             {"DELETE FROM documents WHERE path = ?1 OR substr(path, 1, length(?1) + 1) = ?1 || '/'",
              "DELETE FROM field_index WHERE parent = ?1 OR substr(parent, 1, length(?1) + 1) = ?1 || '/'",
              "DELETE FROM indexed_fields WHERE parent = ?1 OR substr(parent, 1, length(?1) + 1) = ?1 || "
              "'/'"}) {
            if (auto ok = impl_->execute(removal, {root}); !ok) return std::unexpected(ok.error());
        }
        if (auto ok = impl_->execute(
                "DELETE FROM documents WHERE parent = 'moods' AND json_extract(data, '$.authUID[1]') = ?",
                {claims->uid});
            !ok)
            return std::unexpected(ok.error());
        return impl_->execute("DELETE FROM users WHERE uid = ?", {claims->uid});
    });
}

Result<void> AuthServer::sendEmailVerification(std::string_view idToken, const ActionCodeRequest& request) {
    return impl_->transaction<void>([&]() -> Result<void> {
        auto claims = impl_->authorize(idToken);
        if (!claims) return std::unexpected(claims.error());
        auto user = impl_->requireUser(claims->uid);
        if (!user) return std::unexpected(user.error());
        if (!user->email) return fail(AuthErrorCode::missingEmail);
        auto code = impl_->createActionCode("verifyEmail", claims->uid, *user->email, kActionCodeLifetime);
        if (!code) return std::unexpected(code.error());
        return impl_->mail(*user->email, "Verify your email for Zova",
                           "Follow this link to verify your email address.",
                           impl_->actionLink("verifyEmail", *code, request));
    });
}

Result<void> AuthServer::sendPasswordReset(std::string_view email, const ActionCodeRequest& request) {
    if (email.empty()) return fail(AuthErrorCode::missingEmail);
    if (!isValidEmail(email))
        return fail(AuthErrorCode::invalidEmail, "The email address is badly formatted.");
    return impl_->transaction<void>([&]() -> Result<void> {
        if (auto blocked = impl_->clients.check(impl_->clientBucket())) return std::unexpected(*blocked);
        auto uid = impl_->uidForEmail(email);
        if (!uid) return std::unexpected(uid.error());
        if (!*uid) {
            impl_->clients.recordFailure(impl_->clientBucket());
            return fail(AuthErrorCode::userNotFound,
                        "There is no user record corresponding to this identifier.");
        }
        auto code = impl_->createActionCode("resetPassword", *uid, email, kPasswordResetLifetime);
        if (!code) return std::unexpected(code.error());
        return impl_->mail(email, "Reset your password for Zova", "Follow this link to reset your password.",
                           impl_->actionLink("resetPassword", *code, request));
    });
}

Result<void> AuthServer::sendSignInLink(std::string_view email, const ActionCodeRequest& request) {
    if (email.empty()) return fail(AuthErrorCode::missingEmail);
    if (!isValidEmail(email))
        return fail(AuthErrorCode::invalidEmail, "The email address is badly formatted.");
    if (!request.handleCodeInApp || !request.continueURL) {
        return fail(AuthErrorCode::operationNotAllowed,
                    "A sign-in link must be handled in the app and have a continue URL.");
    }
    return impl_->transaction<void>([&]() -> Result<void> {
        if (auto blocked = impl_->clients.check(impl_->clientBucket())) return std::unexpected(*blocked);
        auto code = impl_->createActionCode("signIn", std::nullopt, email, kPasswordResetLifetime);
        if (!code) return std::unexpected(code.error());
        return impl_->mail(email, "Sign in to Zova", "Follow this link to sign in.",
                           impl_->actionLink("signIn", *code, request));
    });
}

Result<ActionCodeRecord> AuthServer::checkActionCode(std::string_view code) {
    auto stored = impl_->findActionCode(code);
    if (!stored) return std::unexpected(stored.error());
    return stored->record;
}

Result<void> AuthServer::applyActionCode(std::string_view code) {
    return impl_->transaction<void>([&]() -> Result<void> {
        auto stored = impl_->findActionCode(code);
        if (!stored) return std::unexpected(stored.error());
        if (stored->record.operation != "verifyEmail" || !stored->uid)
            return fail(AuthErrorCode::invalidActionCode);
        auto statement = impl_->sql().prepare(
            "UPDATE users SET email_verified = 1 WHERE uid = ? AND email = ? COLLATE NOCASE");
        if (!statement) return databaseFailure(statement.error());
        statement->bind(1, *stored->uid).bind(2, stored->record.email);
        if (auto ok = statement->run(); !ok) return databaseFailure(ok.error());
        // The address changed since the mail went out: the code no longer proves anything.
        if (impl_->sql().changes() == 0) return fail(AuthErrorCode::invalidActionCode);
        return impl_->useActionCode(*stored);
    });
}

Result<std::string> AuthServer::verifyPasswordResetCode(std::string_view code) {
    auto stored = impl_->findActionCode(code);
    if (!stored) return std::unexpected(stored.error());
    if (stored->record.operation != "resetPassword") return fail(AuthErrorCode::invalidActionCode);
    return stored->record.email;
}

Result<void> AuthServer::confirmPasswordReset(std::string_view code, std::string_view newPassword) {
    if (auto weak = checkPassword(newPassword)) return std::unexpected(*weak);
    auto hash = crypto::hashPassword(newPassword);
    if (!hash) return fail(AuthErrorCode::internalError);
    return impl_->transaction<void>([&]() -> Result<void> {
        auto stored = impl_->findActionCode(code);
        if (!stored) return std::unexpected(stored.error());
        if (stored->record.operation != "resetPassword" || !stored->uid)
            return fail(AuthErrorCode::invalidActionCode);
        auto user = impl_->requireUser(*stored->uid);
        if (!user) return std::unexpected(user.error());
        if (auto ok = impl_->execute("UPDATE users SET password_hash = ?, email_verified = 1 WHERE uid = ?",
                                     {*hash, *stored->uid});
            !ok) {
            return std::unexpected(ok.error());
        }
        Identity identity;
        identity.providerID = "password";
        identity.providerUid = lowercased(stored->record.email);
        identity.email = stored->record.email;
        (void)impl_->addProvider(*stored->uid, identity);
        impl_->accounts.reset("account:" + lowercased(stored->record.email));
        if (auto ok = impl_->revokeSessions(*stored->uid); !ok) return std::unexpected(ok.error());
        return impl_->useActionCode(*stored);
    });
}

Result<std::vector<std::string>> AuthServer::fetchSignInMethods(std::string_view email) {
    if (!isValidEmail(email))
        return fail(AuthErrorCode::invalidEmail, "The email address is badly formatted.");
    return impl_->transaction<std::vector<std::string>>([&]() -> Result<std::vector<std::string>> {
        if (auto blocked = impl_->clients.check(impl_->clientBucket())) return std::unexpected(*blocked);
        auto uid = impl_->uidForEmail(email);
        if (!uid) return std::unexpected(uid.error());
        std::vector<std::string> methods;
        if (!*uid) {
            impl_->clients.recordFailure(impl_->clientBucket());
            return methods;
        }
        auto user = impl_->requireUser(**uid);
        if (!user) return std::unexpected(user.error());
        auto hash = impl_->passwordHash(**uid);
        if (!hash) return std::unexpected(hash.error());
        for (const auto& provider : user->providers) {
            if (provider.providerID == "password") {
                methods.emplace_back(*hash ? "password" : "emailLink");
            } else if (provider.providerID != "phone") {
                methods.push_back(provider.providerID);
            }
        }
        return methods;
    });
}

Result<std::string> AuthServer::sendVerificationCode(std::string_view phoneNumber) {
    if (phoneNumber.empty()) return fail(AuthErrorCode::missingPhoneNumber);
    if (!isValidPhoneNumber(phoneNumber))
        return fail(AuthErrorCode::invalidPhoneNumber,
                    "The format of the phone number provided is incorrect.");
    return impl_->transaction<std::string>([&]() -> Result<std::string> {
        const std::string bucket = "phone:" + std::string(phoneNumber);
        if (auto blocked = impl_->clients.check(impl_->clientBucket())) return std::unexpected(*blocked);
        // Every text counts, refused ones too: at most five codes to a number in a quarter of
        // an hour, and asking on while blocked only makes the block longer.
        impl_->accounts.recordFailure(bucket);
        if (auto blocked = impl_->accounts.check(bucket)) return std::unexpected(*blocked);
        const std::string verificationID = crypto::randomToken(24);
        const std::string code = crypto::randomDigits(6);
        auto statement = impl_->sql().prepare(
            "INSERT INTO phone_verifications(verification_id, phone_number, code_hash, expires_at) VALUES(?, "
            "?, ?, ?)");
        if (!statement) return databaseFailure(statement.error());
        statement->bind(1, verificationID)
            .bind(2, phoneNumber)
            .bind(3, crypto::sha256Hex(verificationID + ":" + code));
        statement->bind(4, now() + kPhoneCodeLifetime);
        if (auto ok = statement->run(); !ok) return databaseFailure(ok.error());
        if (auto ok = impl_->outbox().sendText(phoneNumber, code); !ok) {
            return fail(AuthErrorCode::internalError,
                        "The code could not be sent: " + ok.error().localizedDescription);
        }
        return verificationID;
    });
}

Result<std::string> AuthServer::createCustomToken(std::string_view uid, double validity) {
    if (uid.empty() || uid.size() > 128)
        return fail(AuthErrorCode::invalidCustomToken,
                    "A custom token needs a user id of 1 to 128 characters.");
    const double t = now();
    json claims = {{"typ", "custom"},
                   {"uid", uid},
                   {"iat", t},
                   {"exp", t + std::clamp(validity, 1.0, kCustomTokenMaximumLifetime)},
                   {"jti", crypto::randomToken(16)}};
    return impl_->database->signer().sign(claims.dump());
}

std::string AuthServer::makeDevelopmentIdentityToken(std::string_view providerID, std::string_view subject,
                                                     const std::optional<std::string>& email,
                                                     const std::optional<std::string>& name,
                                                     const std::optional<std::string>& nonceHash,
                                                     double validity) const {
    const double t = now();
    json claims = {{"typ", "idp"}, {"iss", providerID}, {"sub", subject}, {"iat", t}, {"exp", t + validity}};
    if (email) claims["email"] = *email;
    if (name) claims["name"] = *name;
    if (nonceHash) claims["nonce"] = *nonceHash;
    return impl_->database->signer().sign(claims.dump());
}

std::optional<std::string> AuthServer::actionCodeFromLink(std::string_view link) {
    auto components = foundation::URLComponents::make(link);
    if (!components) return std::nullopt;
    auto items = components->queryItems();
    if (!items) return std::nullopt;
    for (const auto& item : *items) {
        if (item.name == "oobCode" && item.value && !item.value->empty()) return *item.value;
    }
    for (const auto& item : *items) {
        if (item.name == "link" && item.value) {
            if (auto inner = actionCodeFromLink(*item.value)) return inner;
        }
    }
    return std::nullopt;
}

bool AuthServer::isSignInLink(std::string_view link) {
    auto components = foundation::URLComponents::make(link);
    if (!components) return false;
    auto items = components->queryItems();
    if (!items) return false;
    bool signInMode = false;
    bool hasCode = false;
    for (const auto& item : *items) {
        if (item.name == "mode" && item.value == "signIn") signInMode = true;
        if (item.name == "oobCode" && item.value && !item.value->empty()) hasCode = true;
        if (item.name == "link" && item.value && isSignInLink(*item.value)) return true;
    }
    return signInMode && hasCode;
}

}  // namespace cloud::backend
