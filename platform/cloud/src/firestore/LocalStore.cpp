#include "LocalStore.hpp"

#include "cloud/backend/DocumentPath.hpp"
#include "cloud/backend/ValueCoding.hpp"
#include "foundation/Clock.hpp"

namespace cloud {

namespace {
constexpr const char* kSchema = R"SQL(
CREATE TABLE IF NOT EXISTS remote_documents(path TEXT PRIMARY KEY, parent TEXT NOT NULL, data TEXT, update_s INTEGER, update_ns INTEGER);
CREATE INDEX IF NOT EXISTS remote_documents_parent ON remote_documents(parent);
CREATE TABLE IF NOT EXISTS mutation_queue(batch_id INTEGER PRIMARY KEY AUTOINCREMENT, uid TEXT NOT NULL, writes TEXT NOT NULL);
)SQL";
}

namespace {

std::expected<std::unique_ptr<backend::SqliteDatabase>, foundation::Error> openWithSchema(
    const std::filesystem::path& file) {
    auto sql = backend::SqliteDatabase::open(file);
    if (!sql) return std::unexpected(sql.error());
    if (auto ok = (*sql)->executeScript(kSchema); !ok) return std::unexpected(ok.error());
    return std::move(*sql);
}

bool isDamaged(const foundation::Error& error) {
    const long primary = error.code & 0xff;
    return error.domain == backend::kSqliteErrorDomain &&
           (primary == 11 /* SQLITE_CORRUPT */ || primary == 26 /* SQLITE_NOTADB */);
}

}  // namespace

std::expected<std::unique_ptr<LocalStore>, foundation::Error> LocalStore::open(
    const std::filesystem::path& file) {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    auto sql = openWithSchema(file);
    if (!sql && isDamaged(sql.error())) {
        // A damaged cache is moved aside (a person may still rescue queued writes from it) and
        // the client starts with an empty one: the server keeps everything it already took.
        const auto stamp =
            std::to_string(static_cast<long long>(foundation::Clock::shared()->date().timeIntervalSince1970));
        for (const char* suffix : {"", "-wal", "-shm"}) {
            auto from = file;
            from += suffix;
            auto to = file;
            to += std::string(suffix) + ".corrupt-" + stamp;
            std::filesystem::rename(from, to, ignored);
        }
        sql = openWithSchema(file);
    }
    if (!sql) return std::unexpected(sql.error());
    return std::make_unique<LocalStore>(std::move(*sql));
}

LocalStore::Cached LocalStore::remote(const std::string& path) {
    auto statement = sql_->prepare("SELECT data FROM remote_documents WHERE path = ?");
    if (!statement) return std::nullopt;
    statement->bind(1, path);
    auto row = statement->step();
    if (!row || !*row) return std::nullopt;
    if (statement->columnIsNull(0)) return std::optional<DocumentData>();
    auto data = backend::decodeDocument(statement->columnText(0));
    if (!data) return std::nullopt;  // a damaged row reads as not cached
    return std::optional<DocumentData>(std::move(*data));
}

void LocalStore::putRemote(const std::string& path, const std::optional<DocumentData>& data,
                           std::optional<Timestamp> updateTime) {
    if (!putStatement_) {
        auto prepared = sql_->prepare(
            "INSERT OR REPLACE INTO remote_documents(path, parent, data, update_s, update_ns) VALUES(?, ?, "
            "?, ?, ?)");
        if (!prepared) return;
        putStatement_.emplace(std::move(*prepared));
    }
    auto* statement = &*putStatement_;
    statement->reset();
    statement->bind(1, path).bind(2, backend::DocumentPath::parent(path));
    if (data) {
        statement->bind(3, backend::encodeDocument(*data));
    } else {
        statement->bindNull(3);
    }
    if (updateTime) {
        statement->bind(4, updateTime->seconds()).bind(5, updateTime->nanoseconds());
    } else {
        statement->bindNull(4).bindNull(5);
    }
    (void)statement->run();
}

std::map<std::string, std::optional<Timestamp>> LocalStore::remoteVersions(
    const std::string& collectionPath) {
    std::map<std::string, std::optional<Timestamp>> versions;
    auto statement = sql_->prepare("SELECT path, update_s, update_ns FROM remote_documents WHERE parent = ?");
    if (!statement) return versions;
    statement->bind(1, collectionPath);
    for (;;) {
        auto row = statement->step();
        if (!row || !*row) break;
        std::optional<Timestamp> time;
        if (!statement->columnIsNull(1))
            time = Timestamp(statement->columnInt64(1), static_cast<std::int32_t>(statement->columnInt64(2)));
        versions.emplace(statement->columnText(0), time);
    }
    return versions;
}

void LocalStore::forgetRemote(const std::string& path) {
    auto statement = sql_->prepare("DELETE FROM remote_documents WHERE path = ?");
    if (!statement) return;
    statement->bind(1, path);
    (void)statement->run();
}

std::vector<std::pair<std::string, DocumentData>> LocalStore::remoteInCollection(
    const std::string& collectionPath) {
    std::vector<std::pair<std::string, DocumentData>> documents;
    auto statement =
        sql_->prepare("SELECT path, data FROM remote_documents WHERE parent = ? AND data IS NOT NULL");
    if (!statement) return documents;
    statement->bind(1, collectionPath);
    for (;;) {
        auto row = statement->step();
        if (!row || !*row) break;
        if (auto data = backend::decodeDocument(statement->columnText(1)))
            documents.emplace_back(statement->columnText(0), std::move(*data));
    }
    return documents;
}

std::expected<std::int64_t, foundation::Error> LocalStore::addBatch(
    const std::string& uid, const std::vector<backend::Write>& writes) {
    auto statement = sql_->prepare("INSERT INTO mutation_queue(uid, writes) VALUES(?, ?)");
    if (!statement) return std::unexpected(statement.error());
    statement->bind(1, uid).bind(2, backend::encodeWrites(writes));
    if (auto ok = statement->run(); !ok) return std::unexpected(ok.error());
    return sql_->lastInsertRowId();
}

void LocalStore::removeBatch(std::int64_t id) {
    auto statement = sql_->prepare("DELETE FROM mutation_queue WHERE batch_id = ?");
    if (!statement) return;
    statement->bind(1, id);
    (void)statement->run();
}

std::vector<LocalStore::Batch> LocalStore::batches() {
    std::vector<Batch> result;
    std::vector<std::int64_t> damaged;
    auto statement = sql_->prepare("SELECT batch_id, uid, writes FROM mutation_queue ORDER BY batch_id");
    if (!statement) return result;
    for (;;) {
        auto row = statement->step();
        if (!row || !*row) break;
        auto writes = backend::decodeWrites(statement->columnText(2));
        if (!writes) {
            damaged.push_back(statement->columnInt64(0));
            continue;
        }
        result.push_back(Batch{statement->columnInt64(0), statement->columnText(1), std::move(*writes)});
    }
    for (auto id : damaged) removeBatch(id);
    return result;
}

}  // namespace cloud
