#include "cloud/backend/SqliteDatabase.hpp"

#include <sqlite3.h>

#include <chrono>
#include <thread>

#include <fmt/format.h>

namespace cloud::backend {

namespace {

foundation::Error sqliteError(sqlite3* database, int code, std::string_view context) {
    // Without a handle there is no connection to ask, so the general text for the code is used.
    const char* message = database != nullptr ? sqlite3_errmsg(database) : sqlite3_errstr(code);
    return foundation::Error{kSqliteErrorDomain, code, fmt::format("{}: {}", context, message), {}};
}

}  // namespace

bool isBusyError(const foundation::Error& error) {
    if (error.domain != kSqliteErrorDomain) return false;
    // The low byte of an extended code is its primary code: SQLITE_BUSY_SNAPSHOT is 517, and 517 &
    // 0xff is 5, SQLITE_BUSY.
    const int primary = static_cast<int>(error.code) & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : statement_(other.statement_), database_(other.database_) {
    // The source gives up the handle; otherwise both destructors would finalize the same
    // statement.
    other.statement_ = nullptr;
}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    if (this != &other) {
        // The statement held so far is released first, or it would leak when its pointer is
        // overwritten.
        if (statement_ != nullptr) sqlite3_finalize(statement_);
        statement_ = other.statement_;
        database_ = other.database_;
        other.statement_ = nullptr;
    }
    return *this;
}

SqliteStatement::~SqliteStatement() {
    if (statement_ != nullptr) sqlite3_finalize(statement_);
}

SqliteStatement& SqliteStatement::bind(int index, std::int64_t value) {
    sqlite3_bind_int64(statement_, index, value);
    return *this;
}
SqliteStatement& SqliteStatement::bind(int index, double value) {
    sqlite3_bind_double(statement_, index, value);
    return *this;
}
// SQLITE_TRANSIENT makes SQLite take its own copy during the call, so the text need not live until
// the statement runs. The blob versions do the same.
SqliteStatement& SqliteStatement::bind(int index, std::string_view text) {
    // SQLite binds a null pointer as NULL; an empty text must stay an empty text.
    sqlite3_bind_text64(statement_, index, text.data() ? text.data() : "", text.size(), SQLITE_TRANSIENT,
                        SQLITE_UTF8);
    return *this;
}
SqliteStatement& SqliteStatement::bind(int index, const std::optional<std::string>& text) {
    return text ? bind(index, std::string_view(*text)) : bindNull(index);
}
SqliteStatement& SqliteStatement::bind(int index, const foundation::Data& blob) {
    sqlite3_bind_blob64(statement_, index, blob.data(), blob.size(), SQLITE_TRANSIENT);
    return *this;
}
SqliteStatement& SqliteStatement::bindBytes(int index, std::string_view bytes) {
    // A zero-length blob is bound from a valid pointer so that it stays a blob, not NULL.
    sqlite3_bind_blob64(statement_, index, bytes.data() ? bytes.data() : "", bytes.size(), SQLITE_TRANSIENT);
    return *this;
}
SqliteStatement& SqliteStatement::bindNull(int index) {
    sqlite3_bind_null(statement_, index);
    return *this;
}

// True means a row is ready to be read, false that the statement has finished.
std::expected<bool, foundation::Error> SqliteStatement::step() {
    const int rc = sqlite3_step(statement_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    // The error is captured before the reset, while the connection still describes this failure.
    auto error = sqliteError(database_, sqlite3_extended_errcode(database_), "step");
    sqlite3_reset(statement_);
    return std::unexpected(std::move(error));
}

// Steps until the statement is done and discards any rows, so it suits statements that are run for
// their effect.
std::expected<void, foundation::Error> SqliteStatement::run() {
    for (;;) {
        auto row = step();
        if (!row) return std::unexpected(row.error());
        if (!*row) return {};
    }
}

void SqliteStatement::reset() {
    sqlite3_reset(statement_);
    // sqlite3_reset keeps the bound values; clearing them stops a value of the last run from
    // slipping into the next one.
    sqlite3_clear_bindings(statement_);
}

std::int64_t SqliteStatement::columnInt64(int index) const { return sqlite3_column_int64(statement_, index); }
double SqliteStatement::columnDouble(int index) const { return sqlite3_column_double(statement_, index); }
std::string SqliteStatement::columnText(int index) const {
    const auto* text = sqlite3_column_text(statement_, index);
    // The size is asked after the text, because fetching the text may convert the value and change
    // its length. Using the size also keeps NUL characters inside the text.
    const int size = sqlite3_column_bytes(statement_, index);
    return text != nullptr ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size))
                           : std::string();
}
std::optional<std::string> SqliteStatement::columnOptionalText(int index) const {
    // Keeps NULL apart from an empty text, which columnText alone would both return as an empty
    // string.
    if (columnIsNull(index)) return std::nullopt;
    return columnText(index);
}
foundation::Data SqliteStatement::columnBlob(int index) const {
    const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement_, index));
    const int size = sqlite3_column_bytes(statement_, index);
    // SQLite returns a null pointer for a zero-length blob as well as for NULL; both become empty
    // data.
    return bytes != nullptr ? foundation::Data(bytes, bytes + size) : foundation::Data();
}
std::string SqliteStatement::columnBytes(int index) const {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_, index));
    const int size = sqlite3_column_bytes(statement_, index);
    return bytes != nullptr ? std::string(bytes, static_cast<std::size_t>(size)) : std::string();
}
bool SqliteStatement::columnIsNull(int index) const {
    return sqlite3_column_type(statement_, index) == SQLITE_NULL;
}

std::expected<std::unique_ptr<SqliteDatabase>, foundation::Error> SqliteDatabase::open(
    const std::filesystem::path& path) {
    sqlite3* handle = nullptr;
    // NOMUTEX turns off SQLite's own locking of the connection, so two threads must not use it at
    // the same time.
    const int rc = sqlite3_open_v2(path.c_str(), &handle,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open usually still leaves a handle. Its message has to be read before the
        // handle is closed.
        auto error = sqliteError(handle, rc, fmt::format("open {}", path.string()));
        sqlite3_close(handle);
        return std::unexpected(std::move(error));
    }
    // Ownership passes to the object here, so the early return below closes the connection too.
    std::unique_ptr<SqliteDatabase> database(new SqliteDatabase(handle));
    sqlite3_extended_result_codes(handle, 1);
    sqlite3_busy_timeout(handle, 5000);
    // Switching to WAL can report busy without waiting for the timeout set above, hence the
    // version that retries. The foreign_keys setting belongs to the connection and must be made on
    // each open.
    if (auto ok = database->executeScriptWhenFree(
            "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=ON;");
        !ok) {
        return std::unexpected(ok.error());
    }
    return database;
}

// close_v2 puts off the real close until the remaining statements are finalized.
SqliteDatabase::~SqliteDatabase() { sqlite3_close_v2(database_); }

std::expected<void, foundation::Error> SqliteDatabase::executeScript(const char* sql) {
    char* message = nullptr;
    const int rc = sqlite3_exec(database_, sql, nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        foundation::Error error{kSqliteErrorDomain,
                                sqlite3_extended_errcode(database_),
                                message != nullptr ? message : sqlite3_errstr(rc),
                                {}};
        // SQLite allocated the message, so it is released with sqlite3_free, and only after the
        // error has been built from it.
        sqlite3_free(message);
        return std::unexpected(std::move(error));
    }
    return {};
}

// Repeats the whole script, so it must be one that can run again from the start. Errors other than
// busy return at once.
std::expected<void, foundation::Error> SqliteDatabase::executeScriptWhenFree(const char* sql) {
    constexpr auto budget = std::chrono::milliseconds(5000);
    constexpr auto pause = std::chrono::milliseconds(10);
    const auto until = std::chrono::steady_clock::now() + budget;
    for (;;) {
        auto ok = executeScript(sql);
        // The deadline is looked at after each try, so the script runs at least once, and a try
        // that itself waits for a lock can end later than the budget.
        if (ok || !isBusyError(ok.error()) || std::chrono::steady_clock::now() >= until) return ok;
        std::this_thread::sleep_for(pause);
    }
}

// The length is passed along, so the text need not end in a NUL. Only the first statement in it is
// compiled.
std::expected<SqliteStatement, foundation::Error> SqliteDatabase::prepare(std::string_view sql) {
    sqlite3_stmt* statement = nullptr;
    const int rc =
        sqlite3_prepare_v2(database_, sql.data(), static_cast<int>(sql.size()), &statement, nullptr);
    if (rc != SQLITE_OK) return std::unexpected(sqliteError(database_, rc, "prepare"));
    return SqliteStatement(statement, database_);
}

SqliteDatabase::Transaction::~Transaction() {
    // Still holding the pointer means that no commit succeeded, so the changes are undone on every
    // early return.
    if (database_ != nullptr) (void)database_->executeScript("ROLLBACK");
}

std::expected<void, foundation::Error> SqliteDatabase::Transaction::commit() {
    auto result = database_->executeScript("COMMIT");
    // Dropping the pointer disarms the destructor, and commit must not be called again after that.
    // After a failed commit the pointer stays, so the caller can try again or let the destructor
    // roll back.
    if (result) database_ = nullptr;
    return result;
}

std::expected<SqliteDatabase::Transaction, foundation::Error> SqliteDatabase::begin(bool immediate) {
    // BEGIN IMMEDIATE takes the write lock now, while plain BEGIN waits for the first write, which
    // can then fail as busy in the middle of the transaction.
    if (auto ok = executeScript(immediate ? "BEGIN IMMEDIATE" : "BEGIN"); !ok)
        return std::unexpected(ok.error());
    return Transaction(this);
}

// The number changes when another connection commits to the database, not through commits of this
// one. Only values read on the same connection can be compared; -1 means it could not be read.
std::int64_t SqliteDatabase::dataVersion() {
    auto statement = prepare("PRAGMA data_version");
    if (!statement) return -1;
    auto row = statement->step();
    return row && *row ? statement->columnInt64(0) : -1;
}

std::int64_t SqliteDatabase::lastInsertRowId() const { return sqlite3_last_insert_rowid(database_); }
int SqliteDatabase::changes() const { return sqlite3_changes(database_); }
// SQLite leaves autocommit mode at BEGIN and returns to it at COMMIT or ROLLBACK, so 0 means a
// transaction is open.
bool SqliteDatabase::inTransaction() const { return sqlite3_get_autocommit(database_) == 0; }

foundation::Error SqliteDatabase::lastError(std::string_view context) const {
    return sqliteError(database_, sqlite3_extended_errcode(database_), context);
}

}  // namespace cloud::backend
