/*
 * Serves reads, updates and queries of cached documents from one SQLite file, with decoded
 * documents held in memory in front of it. An update goes to the document's row first, then to its
 * index entries, then to memory, so a failed row write leaves the other two alone. A query walks a
 * field's index when it can be planned that way and the index can be made; otherwise the whole
 * collection is read and ranked. Queued writes have a table of their own and never touch the
 * cached documents. Nothing here locks, so calls on one store must come one at a time.
 */
#include "LocalStore.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <random>

#include "cloud/backend/DocumentPath.hpp"
#include "cloud/backend/ValueCoding.hpp"
#include "foundation/Clock.hpp"

namespace cloud {

namespace {
// A row in cached_documents whose data is NULL records a document known to be missing; no row at
// all means not cached. AUTOINCREMENT keeps SQLite from giving a removed batch's id to a later
// one, which matters because the id is part of the name the server knows a batch by. The CHECK
// holds client_info to a single row.
constexpr const char* kSchema = R"SQL(
CREATE TABLE IF NOT EXISTS cached_documents(path TEXT PRIMARY KEY, parent TEXT NOT NULL, data TEXT, update_s INTEGER, update_ns INTEGER) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS client_info(id INTEGER PRIMARY KEY CHECK (id = 0), client TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS mutation_queue(batch_id INTEGER PRIMARY KEY AUTOINCREMENT, uid TEXT NOT NULL, writes TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS cached_indexed_fields(parent TEXT NOT NULL, field TEXT NOT NULL, PRIMARY KEY(parent, field)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS cached_field_index(parent TEXT NOT NULL, field TEXT NOT NULL, key BLOB NOT NULL, path TEXT NOT NULL, PRIMARY KEY(parent, field, key, path)) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS cached_field_index_path ON cached_field_index(path);
)SQL";
// A collection's cached documents (not those of its subcollections, which share the paths'
// beginning): ?1 the collection's path with '/', ?2 with '0' (the character after '/'), ?3 itself.
constexpr const char* kInCollection = " WHERE path > ?1 AND path < ?2 AND parent = ?3 AND data IS NOT NULL";

// For the collection "a" the range runs from "a/" up to "a0", which takes in "a/x" but also
// "a/x/b/y"; the test on parent then drops the second. Every statement that ends in kInCollection
// needs these three bindings.
void bindCollection(backend::SqliteStatement& statement, const std::string& collection) {
    statement.bind(1, collection + "/").bind(2, collection + "0").bind(3, collection);
}
// Caches of earlier versions kept documents in a table with a second index; their rows move
// to the one-tree table (a collection is found by its paths' common beginning).
constexpr const char* kMoveOldCache = R"SQL(
BEGIN IMMEDIATE;
INSERT OR IGNORE INTO cached_documents SELECT path, parent, data, update_s, update_ns FROM remote_documents;
DROP TABLE remote_documents;
COMMIT;
)SQL";

// Runs on each open, so every step must be harmless on a file that already has the tables. Any
// failure closes the connection on return, as the local handle is destroyed with it.
std::expected<std::unique_ptr<backend::SqliteDatabase>, foundation::Error> openWithSchema(
    const std::filesystem::path& file) {
    auto sql = backend::SqliteDatabase::open(file);
    if (!sql) return std::unexpected(sql.error());
    if (auto ok = (*sql)->executeScript(kSchema); !ok) return std::unexpected(ok.error());
    auto old =
        (*sql)->prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'remote_documents'");
    if (!old) return std::unexpected(old.error());
    auto found = old->step();
    // The SELECT must be finished before the move: SQLite refuses to drop a table while a
    // statement on the connection is still reading.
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
    // SQLite's extended codes carry the primary code in their low byte: 267 is 11 + 256, so 267 &
    // 0xff gives 11 and counts as damage too.
    const long primary = error.code & 0xff;
    return error.domain == backend::kSqliteErrorDomain &&
           (primary == 11 /* SQLITE_CORRUPT */ || primary == 26 /* SQLITE_NOTADB */);
}

}  // namespace

// Only damage leads to a second attempt with a new file. Other errors, such as a locked file, are
// returned with the cache left where it is.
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
        // The log and shared-memory files must go with the main file, or SQLite could take the old
        // log for the new database's. For "c.db" and stamp 1700000000 the log becomes
        // "c.db-wal.corrupt-1700000000". Rename errors are ignored because either side file may
        // not exist.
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

// The pointer lasts only until its entry is erased or the map is cleared, which remember() may do;
// don't hold it across a call that can store a memo.
const LocalStore::Memo* LocalStore::memo(const std::string& path) {
    auto found = memos_.find(path);
    return found != memos_.end() ? &found->second : nullptr;
}

namespace {

// Nothing when there is no document or it lacks the field; such documents get no index entry, so a
// walk over that field doesn't meet them.
std::optional<std::string> keyAt(const DocumentData* data, const std::string& field) {
    if (data == nullptr) return std::nullopt;
    const Value* value = backend::valueAtFieldPath(*data, field);
    if (value == nullptr) return std::nullopt;
    return backend::orderKey(*value);
}

}  // namespace

// At 20,000 entries a new path empties the whole map, while replacing a known path never does.
// Documents already handed out as shared pointers stay alive through their holders.
void LocalStore::remember(const std::string& path, Memo entry) {
    // Memory is a cache of the file: past the bound it starts again from the file.
    if (memos_.size() >= kMemoLimit && !memos_.contains(path)) memos_.clear();
    memos_.insert_or_assign(path, std::move(entry));
}

LocalStore::Cached LocalStore::remote(const std::string& path) {
    if (const auto* known = memo(path)) {
        // Wrapping an empty inner optional gives an outer one that has a value: "known missing",
        // which callers must be able to tell from the std::nullopt of "not cached".
        if (!known->data) return std::optional<DocumentData>();
        return std::optional<DocumentData>(*known->data);
    }
    auto statement = sql_->prepare("SELECT data, update_s, update_ns FROM cached_documents WHERE path = ?");
    if (!statement) return std::nullopt;
    statement->bind(1, path);
    auto row = statement->step();
    // A failed read and an absent row both answer "not cached". Neither is remembered, so the next
    // call asks the file again.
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
    // The memo takes a copy before the next line moves the document out to the caller; the order
    // can't be swapped.
    remember(path, Memo{time, std::make_shared<const DocumentData>(*data)});
    return std::optional<DocumentData>(std::move(*data));
}

// Calls remote() just for its effect of filling the memo, then looks again. The time stays unknown
// if the row is absent or doesn't decode.
std::optional<Timestamp> LocalStore::remoteUpdateTime(const std::string& path) {
    if (memo(path) == nullptr) (void)remote(path);
    const auto* known = memo(path);
    return known != nullptr ? known->updateTime : std::nullopt;
}

// Statements are shared by their SQL text, so asking for the same text again while its rows are
// being read restarts that read. Loops that run other statements inside must use different texts.
// The returned pointer stays valid as the map grows, because std::map doesn't move its nodes.
backend::SqliteStatement* LocalStore::statement(const std::string& sql) {
    auto cached = statements_.find(sql);
    if (cached == statements_.end()) {
        auto prepared = sql_->prepare(sql);
        if (!prepared) return nullptr;
        cached = statements_.emplace(sql, std::move(*prepared)).first;
    }
    cached->second.reset();
    return &cached->second;
}

// Empty data stores the document as known missing, unlike forgetRemote(), which makes it unknown.
// A non-empty `encoded` is written as it stands, so it must be the text of the same `data`: the
// index and memory are built from `data`, later reads from the text.
void LocalStore::putRemote(const std::string& path, const std::optional<DocumentData>& data,
                           std::optional<Timestamp> updateTime, std::string_view encoded) {
    auto* statement = this->statement(
        "INSERT OR REPLACE INTO cached_documents(path, parent, data, update_s, update_ns) VALUES(?, ?, ?, ?, "
        "?)");
    if (statement == nullptr) return;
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
    // Stopping here keeps the index entries and the memo in step with the old row, which is still
    // in the file.
    if (!statement->run()) return;
    reindex(path, parent, data ? &*data : nullptr);
    // Memory follows the file only for what was read from it before.
    if (memos_.contains(path)) {
        remember(path, Memo{updateTime, data ? std::make_shared<const DocumentData>(*data) : nullptr});
    }
}

void LocalStore::forgetRemote(const std::string& path) {
    auto statement = sql_->prepare("DELETE FROM cached_documents WHERE path = ?");
    if (!statement) return;
    statement->bind(1, path);
    (void)statement->run();
    reindex(path, backend::DocumentPath::parent(path), nullptr);
    memos_.erase(path);
}

// The remembered lists count only inside a transaction, and only the one they were read in.
// Outside one, or after the counter has moved on, they are cleared and the file is asked again.
std::vector<std::string> LocalStore::indexedFields(const std::string& parent) {
    const bool remembered = sql_->inTransaction() && fieldsTransaction_ == transactions_;
    if (!remembered) {
        fieldsInTransaction_.clear();
        fieldsTransaction_ = transactions_;
    }
    if (auto known = fieldsInTransaction_.find(parent); remembered && known != fieldsInTransaction_.end())
        return known->second;
    std::vector<std::string> fields;
    auto* rows = statement("SELECT field FROM cached_indexed_fields WHERE parent = ?");
    if (rows == nullptr) return fields;
    rows->bind(1, parent);
    for (;;) {
        auto row = rows->step();
        if (!row || !*row) break;
        fields.push_back(rows->columnText(0));
    }
    rows->reset();
    if (sql_->inTransaction()) fieldsInTransaction_.insert_or_assign(parent, fields);
    return fields;
}

void LocalStore::reindex(const std::string& path, const std::string& parent, const DocumentData* data) {
    // Asked each time: another process sharing the file may have made an index since.
    const auto fields = indexedFields(parent);
    if (fields.empty()) return;
    // The key is part of the primary key, so REPLACE alone wouldn't remove an old value: a field
    // going from 1 to 2 would leave the path under both keys. One delete by path clears the
    // entries of all fields.
    if (auto* removal = statement("DELETE FROM cached_field_index WHERE path = ?")) {
        removal->bind(1, path);
        (void)removal->run();
    }
    if (data == nullptr) return;
    for (const auto& field : fields) {
        auto key = keyAt(data, field);
        auto* insert = key ? statement(
                                 "INSERT OR REPLACE INTO cached_field_index(parent, field, key, path) "
                                 "VALUES(?, ?, ?, ?)")
                           : nullptr;
        if (insert == nullptr) continue;
        insert->bind(1, parent).bind(2, field).bindBytes(3, *key).bind(4, path);
        (void)insert->run();
    }
}

// False means the index can't be relied on, and answer() then scans instead.
bool LocalStore::ensureIndex(const std::string& parent, const std::string& field) {
    const auto fields = indexedFields(parent);
    if (std::ranges::find(fields, field) != fields.end()) return true;
    // Made in one go from the cached rows, one row at a time (nothing of it stays in memory);
    // inside the caller's transaction when there is one.
    fieldsInTransaction_.erase(parent);
    // SQLite doesn't nest transactions, so one is begun only when the caller has none open. The
    // counter moves with it to outdate field lists read earlier.
    auto transaction = sql_->inTransaction() ? std::nullopt : std::optional(sql_->begin(true));
    if (transaction) ++transactions_;
    auto* rows = statement(std::string("SELECT path, data FROM cached_documents") + kInCollection);
    if (rows == nullptr) return false;
    bindCollection(*rows, parent);
    for (;;) {
        auto row = rows->step();
        if (!row) return false;
        if (!*row) break;
        auto data = backend::decodeDocument(rows->columnText(1));
        // A row that doesn't decode or a document without the field yields no key and is left out
        // of the index.
        auto key = data ? keyAt(&*data, field) : std::nullopt;
        auto* insert = key ? statement(
                                 "INSERT OR REPLACE INTO cached_field_index(parent, field, key, path) "
                                 "VALUES(?, ?, ?, ?)")
                           : nullptr;
        if (insert == nullptr) continue;
        insert->bind(1, parent).bind(2, field).bindBytes(3, *key).bind(4, rows->columnText(0));
        if (!insert->run()) return false;
    }
    rows->reset();
    // Registered last, after every entry is in: a listed field is taken as fully indexed by
    // ensureIndex() and kept up by reindex() from then on.
    auto* registration = statement("INSERT OR IGNORE INTO cached_indexed_fields(parent, field) VALUES(?, ?)");
    if (registration == nullptr || !registration->bind(1, parent).bind(2, field).run()) return false;
    // A later putRemote() in the same transaction must read the list anew, or it would miss the
    // field just added.
    fieldsInTransaction_.erase(parent);
    // A transaction of the caller's is left for the caller to commit.
    return !transaction || !*transaction || (*transaction)->commit().has_value();
}

// The row must hold the update time's seconds and nanoseconds in the two columns after
// `dataColumn`: scan() passes 1 and has them in 2 and 3, walk() passes 2 and has them in 3 and 4.
// With notKept, existing memos are still used but none is added, so a long scan can't push the
// others out.
std::shared_ptr<const DocumentData> LocalStore::rowDocument(const std::string& path,
                                                            backend::SqliteStatement& row, int dataColumn,
                                                            Keeping keeping) {
    if (const auto* known = memo(path)) return known->data;
    auto data = backend::decodeDocument(row.columnText(dataColumn));
    if (!data) return nullptr;  // a damaged row reads as not cached
    auto shared = std::make_shared<const DocumentData>(std::move(*data));
    if (keeping == Keeping::inMemory) {
        std::optional<Timestamp> time;
        if (!row.columnIsNull(dataColumn + 1))
            time = Timestamp(row.columnInt64(dataColumn + 1),
                             static_cast<std::int32_t>(row.columnInt64(dataColumn + 2)));
        remember(path, Memo{time, shared});
    }
    return shared;
}

LocalStore::Entries LocalStore::scan(const backend::QuerySpec& query, const std::set<std::string>& skip) {
    Entries all;
    auto* rows = statement(std::string("SELECT path, data, update_s, update_ns FROM cached_documents") +
                           kInCollection);
    if (rows == nullptr) return all;
    bindCollection(*rows, query.collectionPath);
    for (;;) {
        auto row = rows->step();
        if (!row || !*row) break;
        auto path = rows->columnText(0);
        if (skip.contains(path)) continue;
        // Not kept in memory: a query without an order or equality reads the whole collection.
        if (auto data = rowDocument(path, *rows, 1, Keeping::notKept))
            all.push_back({std::move(path), std::move(data)});
    }
    rows->reset();
    // The views point into `all`, so it must be complete before they are made and stay unchanged
    // until rank() has returned. Its results are positions in the views, which are the same as
    // those in `all`.
    std::vector<backend::QuerySpec::CandidateView> views;
    views.reserve(all.size());
    for (const auto& entry : all) views.push_back({&entry.path, entry.data.get()});
    Entries ranked;
    for (auto i : query.rank(views)) ranked.push_back(std::move(all[i]));
    return ranked;
}

LocalStore::Entries LocalStore::walk(const backend::QuerySpec& query, const backend::WalkPlan& plan,
                                     const std::set<std::string>& skip) {
    std::string sql =
        "SELECT k.key, k.path, d.data, d.update_s, d.update_ns FROM cached_field_index k JOIN "
        "cached_documents d "
        "ON d.path = k.path WHERE k.parent = ?1 AND k.field = ?2 AND d.data IS NOT NULL";
    // The numbered parameters keep their places when a bound is absent: with only an upper bound
    // the text uses ?1, ?2 and ?4. Bounds are bound by value and never written into the text, so
    // there are at most 2 × 3 × 2 = 12 texts to keep prepared.
    if (plan.lower) sql += " AND k.key >= ?3";
    if (plan.upper) sql += plan.upperInclusive ? " AND k.key <= ?4" : " AND k.key < ?4";
    sql += plan.descending ? " ORDER BY k.key DESC" : " ORDER BY k.key";
    auto* rows = statement(sql);
    if (rows == nullptr) return scan(query, skip);
    rows->bind(1, query.collectionPath).bind(2, plan.field);
    if (plan.lower) rows->bindBytes(3, *plan.lower);
    if (plan.upper) rows->bindBytes(4, *plan.upper);
    backend::WalkCollector collector(query, plan);
    for (;;) {
        auto row = rows->step();
        if (!row || !*row) break;
        const auto key = rows->columnBytes(0);
        auto path = rows->columnText(1);
        if (skip.contains(path)) continue;
        // Keys arrive in order, so the walk ends at the first one the collector no longer wants,
        // and the rows behind it are never decoded.
        if (!collector.wants(key)) break;
        auto data = rowDocument(path, *rows, 2, Keeping::inMemory);
        // An entry that no longer matches its document is passed over.
        if (keyAt(data.get(), plan.field) != key) continue;
        collector.offer(key, std::move(path), std::move(data));
    }
    // The loop may stop before the last row, and an unfinished SELECT would keep its read of the
    // file open.
    rows->reset();
    return collector.finish();
}

std::vector<backend::WalkCollector::Entry> LocalStore::answer(const backend::QuerySpec& query,
                                                              const std::set<std::string>& skip) {
    const auto plan = backend::planWalk(query);
    if (!plan) return scan(query, skip);
    // A range that can hold no key is answered before any index is made for it. Equal bounds still
    // allow one key when the upper one is inclusive.
    if (plan->lower && plan->upper &&
        (*plan->lower > *plan->upper || (*plan->lower == *plan->upper && !plan->upperInclusive)))
        return {};
    if (!ensureIndex(query.collectionPath, plan->field)) return scan(query, skip);
    return walk(query, *plan, skip);
}

// Returns an empty string when a new name couldn't be stored; the next call then tries again.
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
        // Four 32-bit numbers of eight hex digits each, padded with zeros, make a name of 32
        // characters.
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
    // batch_id is the table's INTEGER PRIMARY KEY, which in SQLite is the row id itself.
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
    // Deleted only after the loop, so that the table isn't changed while the SELECT is still
    // walking it.
    for (auto id : damaged) removeBatch(id);
    return result;
}

}  // namespace cloud
