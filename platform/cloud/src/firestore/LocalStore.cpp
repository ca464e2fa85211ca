#include "LocalStore.hpp"

#include <fmt/format.h>

#include <random>

#include "cloud/backend/DocumentPath.hpp"
#include "cloud/backend/ValueCoding.hpp"
#include "foundation/Clock.hpp"

namespace cloud {

namespace {
constexpr const char* kSchema = R"SQL(
CREATE TABLE IF NOT EXISTS cached_documents(path TEXT PRIMARY KEY, parent TEXT NOT NULL, data TEXT, update_s INTEGER, update_ns INTEGER) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS client_info(id INTEGER PRIMARY KEY CHECK (id = 0), client TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS mutation_queue(batch_id INTEGER PRIMARY KEY AUTOINCREMENT, uid TEXT NOT NULL, writes TEXT NOT NULL);
)SQL";
// Caches of earlier versions kept documents in a table with a second index; their rows move
// to the one-tree table (a collection is found by its paths' common beginning).
constexpr const char* kMoveOldCache = R"SQL(
BEGIN IMMEDIATE;
INSERT OR IGNORE INTO cached_documents SELECT path, parent, data, update_s, update_ns FROM remote_documents;
DROP TABLE remote_documents;
COMMIT;
)SQL";

std::expected<std::unique_ptr<backend::SqliteDatabase>, foundation::Error> openWithSchema(
    const std::filesystem::path& file) {
    auto sql = backend::SqliteDatabase::open(file);
    if (!sql) return std::unexpected(sql.error());
    if (auto ok = (*sql)->executeScript(kSchema); !ok) return std::unexpected(ok.error());
    auto old =
        (*sql)->prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'remote_documents'");
    if (!old) return std::unexpected(old.error());
    auto found = old->step();
    old->reset();
    if (found && *found) {
        if (auto ok = (*sql)->executeScript(kMoveOldCache); !ok) {
            (void)(*sql)->executeScript("ROLLBACK");
            return std::unexpected(ok.error());
        }
    }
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

const LocalStore::Memo* LocalStore::memo(const std::string& path) {
    auto found = memos_.find(path);
    return found != memos_.end() ? &found->second : nullptr;
}

namespace {

std::optional<std::string> keyAt(const DocumentData* data, const std::string& field) {
    if (data == nullptr) return std::nullopt;
    const Value* value = backend::valueAtFieldPath(*data, field);
    if (value == nullptr) return std::nullopt;
    return backend::orderKey(*value);
}

}  // namespace

void LocalStore::remember(const std::string& path, Memo entry) {
    if (memos_.size() >= kMemoLimit && !memos_.contains(path)) {
        // Memory is a cache of the file: past the bound it starts again from the file.
        memos_.clear();
        collections_.clear();
    }
    auto held = collections_.find(backend::DocumentPath::parent(path));
    if (held != collections_.end()) {
        auto& collection = held->second;
        auto before = collection.documents.find(path);
        const DocumentData* old = before != collection.documents.end() ? before->second.get() : nullptr;
        for (auto& [field, index] : collection.indexes) {
            if (auto key = keyAt(old, field)) index.erase({*key, path});
            if (auto key = keyAt(entry.data.get(), field)) index.insert({*key, path});
        }
        if (entry.data) {
            collection.documents.insert_or_assign(path, entry.data);
        } else {
            collection.documents.erase(path);
        }
    }
    memos_.insert_or_assign(path, std::move(entry));
}

LocalStore::Cached LocalStore::remote(const std::string& path) {
    if (const auto* known = memo(path)) {
        if (!known->data) return std::optional<DocumentData>();
        return std::optional<DocumentData>(*known->data);
    }
    auto statement = sql_->prepare("SELECT data, update_s, update_ns FROM cached_documents WHERE path = ?");
    if (!statement) return std::nullopt;
    statement->bind(1, path);
    auto row = statement->step();
    if (!row || !*row) return std::nullopt;
    std::optional<Timestamp> time;
    if (!statement->columnIsNull(1))
        time = Timestamp(statement->columnInt64(1), static_cast<std::int32_t>(statement->columnInt64(2)));
    if (statement->columnIsNull(0)) {
        remember(path, Memo{time, nullptr});
        return std::optional<DocumentData>();
    }
    auto data = backend::decodeDocument(statement->columnText(0));
    if (!data) return std::nullopt;  // a damaged row reads as not cached
    remember(path, Memo{time, std::make_shared<const DocumentData>(*data)});
    return std::optional<DocumentData>(std::move(*data));
}

std::optional<Timestamp> LocalStore::remoteUpdateTime(const std::string& path) {
    if (memo(path) == nullptr) (void)remote(path);
    const auto* known = memo(path);
    return known != nullptr ? known->updateTime : std::nullopt;
}

void LocalStore::putRemote(const std::string& path, const std::optional<DocumentData>& data,
                           std::optional<Timestamp> updateTime, std::string_view encoded) {
    if (!putStatement_) {
        auto prepared = sql_->prepare(
            "INSERT OR REPLACE INTO cached_documents(path, parent, data, update_s, update_ns) VALUES(?, ?, "
            "?, ?, ?)");
        if (!prepared) return;
        putStatement_.emplace(std::move(*prepared));
    }
    auto* statement = &*putStatement_;
    statement->reset();
    const auto parent = backend::DocumentPath::parent(path);
    statement->bind(1, path).bind(2, parent);
    if (!data) {
        statement->bindNull(3);
    } else if (!encoded.empty()) {
        statement->bind(3, encoded);
    } else {
        statement->bind(3, backend::encodeDocument(*data));
    }
    if (updateTime) {
        statement->bind(4, updateTime->seconds()).bind(5, updateTime->nanoseconds());
    } else {
        statement->bindNull(4).bindNull(5);
    }
    if (!statement->run()) return;
    // Memory follows the file only for what was read from it before.
    if (memos_.contains(path) || collections_.contains(parent)) {
        remember(path, Memo{updateTime, data ? std::make_shared<const DocumentData>(*data) : nullptr});
    }
}

void LocalStore::forgetRemote(const std::string& path) {
    auto statement = sql_->prepare("DELETE FROM cached_documents WHERE path = ?");
    if (!statement) return;
    statement->bind(1, path);
    (void)statement->run();
    remember(path, Memo{std::nullopt, nullptr});
    memos_.erase(path);
}

LocalStore::Collection& LocalStore::collection(const std::string& parent) {
    auto held = collections_.find(parent);
    if (held != collections_.end()) return held->second;
    Collection loaded;
    auto statement = sql_->prepare(
        "SELECT path, data, update_s, update_ns FROM cached_documents WHERE path > ?1 AND path < ?2 AND "
        "parent = "
        "?3 AND data IS NOT NULL");
    // The collection's documents and those of its subcollections share the path's beginning.
    if (statement) statement->bind(1, parent + "/").bind(2, parent + "0").bind(3, parent);
    while (statement) {
        auto row = statement->step();
        if (!row || !*row) break;
        auto path = statement->columnText(0);
        if (const auto* known = memo(path)) {
            if (known->data) loaded.documents.emplace(path, known->data);
            continue;
        }
        auto data = backend::decodeDocument(statement->columnText(1));
        if (!data) continue;
        std::optional<Timestamp> time;
        if (!statement->columnIsNull(2))
            time = Timestamp(statement->columnInt64(2), static_cast<std::int32_t>(statement->columnInt64(3)));
        auto shared = std::make_shared<const DocumentData>(std::move(*data));
        memos_.insert_or_assign(path, Memo{time, shared});
        loaded.documents.emplace(std::move(path), std::move(shared));
    }
    return collections_.emplace(parent, std::move(loaded)).first->second;
}

std::set<std::pair<std::string, std::string>>& LocalStore::index(Collection& collection,
                                                                 const std::string& field) {
    auto held = collection.indexes.find(field);
    if (held != collection.indexes.end()) return held->second;
    std::set<std::pair<std::string, std::string>> entries;
    for (const auto& [path, data] : collection.documents) {
        if (auto key = keyAt(data.get(), field)) entries.emplace(std::move(*key), path);
    }
    return collection.indexes.emplace(field, std::move(entries)).first->second;
}

std::vector<backend::WalkCollector::Entry> LocalStore::answer(const backend::QuerySpec& query,
                                                              const std::set<std::string>& skip) {
    auto& held = collection(query.collectionPath);
    const auto plan = backend::planWalk(query);
    if (!plan) {
        std::vector<backend::WalkCollector::Entry> all;
        for (const auto& [path, data] : held.documents) {
            if (!skip.contains(path)) all.push_back({path, data});
        }
        std::vector<backend::QuerySpec::CandidateView> views;
        for (const auto& entry : all) views.push_back({&entry.path, entry.data.get()});
        std::vector<backend::WalkCollector::Entry> ranked;
        for (auto i : query.rank(views)) ranked.push_back(std::move(all[i]));
        return ranked;
    }
    if (plan->lower && plan->upper &&
        (*plan->lower > *plan->upper || (*plan->lower == *plan->upper && !plan->upperInclusive)))
        return {};
    auto& entries = index(held, plan->field);
    // The stretch of the index the plan's range covers; the successor of a key is the key
    // followed by a zero byte.
    auto first = plan->lower ? entries.lower_bound({*plan->lower, {}}) : entries.begin();
    auto last = !plan->upper
                    ? entries.end()
                    : entries.lower_bound({plan->upperInclusive ? *plan->upper + '\0' : *plan->upper, {}});
    backend::WalkCollector collector(query, *plan);
    auto visit = [&](const std::pair<std::string, std::string>& entry) {
        if (skip.contains(entry.second)) return true;
        if (!collector.wants(entry.first)) return false;
        collector.offer(entry.first, entry.second, held.documents.at(entry.second));
        return true;
    };
    if (plan->descending) {
        for (auto it = last; it != first;) {
            if (!visit(*--it)) break;
        }
    } else {
        for (auto it = first; it != last; ++it) {
            if (!visit(*it)) break;
        }
    }
    return collector.finish();
}

std::string LocalStore::clientId() {
    if (!clientId_.empty()) return clientId_;
    auto read = sql_->prepare("SELECT client FROM client_info WHERE id = 0");
    if (read) {
        auto row = read->step();
        if (row && *row) clientId_ = read->columnText(0);
    }
    if (clientId_.empty()) {
        // A name, not a secret: 128 bits from the system's random source.
        std::random_device random;
        std::string made;
        for (int i = 0; i < 4; ++i) made += fmt::format("{:08x}", random());
        auto write = sql_->prepare("INSERT OR IGNORE INTO client_info(id, client) VALUES(0, ?)");
        if (write && write->bind(1, made).run()) clientId_ = made;
    }
    return clientId_;
}

std::expected<std::int64_t, foundation::Error> LocalStore::addBatch(
    const std::string& uid, const std::vector<backend::Write>& writes) {
    // The name that the batch is sent under must exist before the batch does.
    if (clientId().empty()) return std::unexpected(sql_->lastError("client id"));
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
