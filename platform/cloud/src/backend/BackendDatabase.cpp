/*
 * Opens the SQLite file the back end's processes share, runs its schema, pairs the connection with
 * a token signer, and checks ID tokens against that signer and the users table. An object is made
 * only after the database, the schema and the signer have all succeeded, so its methods can rely
 * on the three. SQLite failures met while checking a token leave through storeError in Firestore
 * form, while a rejected token gives an auth error; DocumentServer::authenticate tells the two
 * apart by their domain.
 */
#include "cloud/backend/BackendDatabase.hpp"

#include <nlohmann/json.hpp>

#include "cloud/AuthErrorCode.hpp"
#include "cloud/BackendConfiguration.hpp"
#include "cloud/FirestoreErrorCode.hpp"
#include "cloud/backend/BackendDiagnostics.hpp"
#include "foundation/Clock.hpp"

namespace cloud::backend {

namespace {

// The script runs at each open, so its statements must bear being run again. An existing table is
// left as it is, so a column added here does not reach a file that already has the table. Tables
// WITHOUT ROWID are stored in primary key order: field_index is thus sorted by parent, field, key
// and path, which lets a query walk one field's keys in order. Its key is a BLOB, so it is
// compared byte by byte. The CHECK on commit_clock keeps that table to a single row.
constexpr const char* kSchema = R"SQL(
CREATE TABLE IF NOT EXISTS documents(
  path TEXT PRIMARY KEY, parent TEXT NOT NULL, data TEXT NOT NULL,
  create_s INTEGER NOT NULL, create_ns INTEGER NOT NULL, update_s INTEGER NOT NULL, update_ns INTEGER NOT NULL);
DROP INDEX IF EXISTS documents_parent;
CREATE TABLE IF NOT EXISTS applied_batches(key TEXT PRIMARY KEY, applied_at REAL NOT NULL) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS indexed_fields(parent TEXT NOT NULL, field TEXT NOT NULL, PRIMARY KEY(parent, field)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS field_index(
  parent TEXT NOT NULL, field TEXT NOT NULL, key BLOB NOT NULL, path TEXT NOT NULL,
  PRIMARY KEY(parent, field, key, path)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS users(
  uid TEXT PRIMARY KEY, email TEXT UNIQUE COLLATE NOCASE, email_verified INTEGER NOT NULL DEFAULT 0,
  password_hash TEXT, display_name TEXT, photo_url TEXT, phone_number TEXT UNIQUE,
  is_anonymous INTEGER NOT NULL DEFAULT 0, disabled INTEGER NOT NULL DEFAULT 0,
  created_at REAL NOT NULL, last_sign_in_at REAL, tokens_valid_after REAL NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS providers(
  uid TEXT NOT NULL REFERENCES users(uid) ON DELETE CASCADE, provider_id TEXT NOT NULL, provider_uid TEXT NOT NULL,
  email TEXT, display_name TEXT, phone_number TEXT, linked_at REAL NOT NULL,
  PRIMARY KEY(provider_id, provider_uid));
CREATE INDEX IF NOT EXISTS providers_uid ON providers(uid);
CREATE TABLE IF NOT EXISTS refresh_tokens(
  token_hash TEXT PRIMARY KEY, uid TEXT NOT NULL REFERENCES users(uid) ON DELETE CASCADE, issued_at REAL NOT NULL,
  auth_time REAL NOT NULL, provider TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS action_codes(
  code_hash TEXT PRIMARY KEY, operation TEXT NOT NULL, uid TEXT, email TEXT NOT NULL, new_email TEXT,
  expires_at REAL NOT NULL, used INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS phone_verifications(
  verification_id TEXT PRIMARY KEY, phone_number TEXT NOT NULL, code_hash TEXT NOT NULL,
  expires_at REAL NOT NULL, attempts INTEGER NOT NULL DEFAULT 0, used INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS used_tokens(token_id TEXT PRIMARY KEY, expires_at REAL NOT NULL);
CREATE TABLE IF NOT EXISTS commit_clock(id INTEGER PRIMARY KEY CHECK (id = 0), last_ns INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS rate_limits(
  bucket TEXT PRIMARY KEY, failures INTEGER NOT NULL, blocked_until REAL NOT NULL, last_failure REAL NOT NULL);
)SQL";

}  // namespace

// A busy store becomes `unavailable` and anything else `internal`. The report has to be made from
// the SQLite error itself, because the converted error no longer carries the domain that
// BackendDiagnostics::classify looks for.
foundation::Error storeError(const foundation::Error& sqliteError) {
    if (isBusyError(sqliteError)) {
        // Past the busy wait: the file another program holds is named once.
        BackendDiagnostics::report(sqliteError, BackendConfiguration::defaultDatabasePath());
        return makeFirestoreError(FirestoreErrorCode::unavailable,
                                  "The back end is busy: " + sqliteError.localizedDescription);
    }
    return makeFirestoreError(FirestoreErrorCode::internal, sqliteError.localizedDescription);
}

std::expected<std::shared_ptr<BackendDatabase>, foundation::Error> BackendDatabase::open(
    const std::filesystem::path& file) {
    std::error_code ignored;
    // A bare file name has no parent, and creating an empty path would be an error. If a needed
    // directory cannot be made, the open below fails in its turn.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
    auto sql = SqliteDatabase::open(file);
    if (!sql) {
        BackendDiagnostics::report(sql.error(), file);
        return std::unexpected(sql.error());
    }
    // Several processes may make the schema at once; the busy timeout serialises them.
    if (auto ok = (*sql)->executeScriptWhenFree(kSchema); !ok) {
        BackendDiagnostics::report(ok.error(), file);
        return std::unexpected(ok.error());
    }
    auto signer = TokenSigner::loadOrCreate(BackendConfiguration::secretFilePath(file));
    if (!signer) return std::unexpected(signer.error());
    return std::make_shared<BackendDatabase>(file, std::move(*sql), *signer);
}

// Nothing in the payload is looked at until its signature has been verified. The user's row comes
// last, so a malformed or expired token costs no query.
std::expected<std::string, foundation::Error> BackendDatabase::verifyIdToken(std::string_view idToken) {
    auto payload = signer_.verify(idToken);
    if (!payload)
        return std::unexpected(makeAuthError(AuthErrorCode::invalidUserToken, "The ID token is not valid."));
    // Parsing without exceptions turns bad JSON into a value that is not an object, which the next
    // test refuses. The claims read further down are checked for presence and type here, because
    // get would throw on a wrong type.
    auto claims = nlohmann::json::parse(*payload, nullptr, false);
    if (!claims.is_object() || claims.value("typ", "") != "id" || !claims.contains("sub") ||
        !claims["sub"].is_string() || !claims.contains("exp") || !claims["exp"].is_number() ||
        !claims.contains("iat") || !claims["iat"].is_number()) {
        return std::unexpected(makeAuthError(AuthErrorCode::invalidUserToken, "The ID token is not valid."));
    }
    const double now = foundation::Clock::shared()->date().timeIntervalSince1970;
    // A token is expired at the very moment of exp: with exp 1000 it passes at 999.9 and fails at
    // 1000.
    if (claims["exp"].get<double>() <= now) {
        return std::unexpected(makeAuthError(AuthErrorCode::userTokenExpired, "The ID token has expired."));
    }
    const auto uid = claims["sub"].get<std::string>();
    // The token cannot tell that its user was deleted, disabled or signed out everywhere after it
    // was issued, so the row is read on every call that gets this far.
    auto statement = sql_->prepare("SELECT tokens_valid_after, disabled FROM users WHERE uid = ?");
    if (!statement) return std::unexpected(storeError(statement.error()));
    statement->bind(1, uid);
    auto row = statement->step();
    if (!row) return std::unexpected(storeError(row.error()));
    if (!*row)
        return std::unexpected(makeAuthError(AuthErrorCode::userTokenExpired, "The user no longer exists."));
    if (statement->columnInt64(1) != 0) return std::unexpected(makeAuthError(AuthErrorCode::userDisabled));
    // The test is strict: with tokens_valid_after at 500, a token issued at 500 passes and one
    // issued at 499 fails. The column's default of 0 revokes nothing.
    if (claims["iat"].get<double>() < statement->columnDouble(0)) {
        return std::unexpected(
            makeAuthError(AuthErrorCode::userTokenExpired, "The user's sessions were revoked."));
    }
    return uid;
}

}  // namespace cloud::backend
