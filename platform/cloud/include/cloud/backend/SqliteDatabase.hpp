#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/Data.hpp"
#include "foundation/Error.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace cloud::backend {

inline constexpr const char* kSqliteErrorDomain = "cloud.sqlite";
// SQLite's result codes that mean "another connection holds the database; try again later".
bool isBusyError(const foundation::Error& error);

// One prepared statement. Parameters are bound by position (1-based); text is never spliced
// into SQL. Reset and rebind to run it again.
class SqliteStatement {
public:
    SqliteStatement(SqliteStatement&&) noexcept;
    SqliteStatement& operator=(SqliteStatement&&) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;
    ~SqliteStatement();

    SqliteStatement& bind(int index, std::int64_t value);
    SqliteStatement& bind(int index, int value) { return bind(index, std::int64_t{value}); }
    SqliteStatement& bind(int index, double value);
    SqliteStatement& bind(int index, std::string_view text);
    SqliteStatement& bind(int index, const char* text) { return bind(index, std::string_view(text)); }
    SqliteStatement& bind(int index, const std::string& text) { return bind(index, std::string_view(text)); }
    SqliteStatement& bind(int index, const std::optional<std::string>& text);
    SqliteStatement& bind(int index, const foundation::Data& blob);
    // Bytes that are not text (keys compared byte by byte).
    SqliteStatement& bindBytes(int index, std::string_view bytes);
    SqliteStatement& bindNull(int index);

    // Runs to the next row: true with a row, false when done.
    std::expected<bool, foundation::Error> step();
    // Runs a statement that returns no rows.
    std::expected<void, foundation::Error> run();
    void reset();

    std::int64_t columnInt64(int index) const;
    double columnDouble(int index) const;
    std::string columnText(int index) const;
    std::optional<std::string> columnOptionalText(int index) const;
    foundation::Data columnBlob(int index) const;
    std::string columnBytes(int index) const;
    bool columnIsNull(int index) const;

private:
    friend class SqliteDatabase;
    SqliteStatement(sqlite3_stmt* statement, sqlite3* database)
        : statement_(statement), database_(database) {}
    sqlite3_stmt* statement_ = nullptr;
    sqlite3* database_ = nullptr;
};

// One connection to a database file, in write-ahead-log mode with a busy timeout so that
// several processes can share the file. A connection belongs to one thread at a time.
class SqliteDatabase {
public:
    static std::expected<std::unique_ptr<SqliteDatabase>, foundation::Error> open(
        const std::filesystem::path& path);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    // Runs fixed SQL (schema, pragmas); never text that holds outside input.
    std::expected<void, foundation::Error> executeScript(const char* sql);
    // The same, tried again while another connection holds the file (up to the busy wait): two
    // processes or threads opening a new file at once race on its journal mode and schema, where
    // SQLite answers "locked" at once rather than wait, to avoid a deadlock.
    std::expected<void, foundation::Error> executeScriptWhenFree(const char* sql);
    std::expected<SqliteStatement, foundation::Error> prepare(std::string_view sql);

    // A transaction that rolls back unless committed. `immediate` takes the write lock at once,
    // so two writers never deadlock upgrading a read.
    class Transaction {
    public:
        Transaction(Transaction&& other) noexcept : database_(other.database_) { other.database_ = nullptr; }
        Transaction& operator=(Transaction&&) = delete;
        ~Transaction();
        std::expected<void, foundation::Error> commit();

    private:
        friend class SqliteDatabase;
        explicit Transaction(SqliteDatabase* database) : database_(database) {}
        SqliteDatabase* database_;
    };
    std::expected<Transaction, foundation::Error> begin(bool immediate);

    // Changes when another connection committed to the file since the last call's value.
    std::int64_t dataVersion();
    std::int64_t lastInsertRowId() const;
    int changes() const;
    // Whether a transaction is open on this connection.
    bool inTransaction() const;

    foundation::Error lastError(std::string_view context) const;

private:
    explicit SqliteDatabase(sqlite3* database) : database_(database) {}
    sqlite3* database_;
};

}  // namespace cloud::backend
