/*
 * Reads, queries and commits documents in the SQLite store on behalf of a caller. get loads a row
 * and then asks the security rules; query asks them first, then walks a field index if it can and
 * scans the collection if not. commit works inside one transaction: it claims the batch key, takes
 * a commit time, applies the writes in memory, and stores rows and index entries together.
 * Prepared statements and decoded documents are kept in members that are used without locking, so
 * calls on one object must not overlap.
 */
#include "cloud/backend/DocumentServer.hpp"

#include <algorithm>
#include <functional>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>

#include "cloud/FirestoreErrorCode.hpp"
#include "cloud/backend/DocumentPath.hpp"
#include "cloud/backend/ValueCoding.hpp"
#include "foundation/Clock.hpp"

namespace cloud::backend {

namespace {

foundation::Error invalidPath(std::string_view path) {
    return makeFirestoreError(FirestoreErrorCode::invalidArgument, "Not a valid path: " + std::string(path));
}

// The documents of one collection: its documents and those of its subcollections share the
// beginning of their paths, which the path's own index finds.
constexpr const char* kInCollection = "WHERE path > ?1 AND path < ?2 AND parent = ?3";

// The character after / in ASCII is 0, so the range from users/ to users0 holds just the paths
// that begin with users/. That includes users/u1/notes/n1, which the test on parent then removes.
void bindCollection(SqliteStatement& statement, const std::string& collection) {
    statement.bind(1, collection + "/").bind(2, collection + "0").bind(3, collection);
}

}  // namespace

std::expected<Caller, foundation::Error> DocumentServer::authenticate(
    const std::optional<std::string>& idToken) {
    // No token is not an error: the caller goes on without a uid, and the rules decide what it may
    // do.
    if (!idToken) return Caller{};
    auto uid = database_->verifyIdToken(*idToken);
    if (!uid) {
        // Store failures already have the Firestore domain and pass unchanged, so a busy database
        // is not mistaken for a bad token.
        if (uid.error().domain == kFirestoreErrorDomain) return std::unexpected(uid.error());
        return std::unexpected(
            makeFirestoreError(FirestoreErrorCode::unauthenticated, uid.error().localizedDescription));
    }
    return Caller::user(*uid);
}

namespace {

// Runs `work` over [0, count) in contiguous ranges: with enough items, on up to four
// short-lived threads of its own (not the shared pool, whose threads may all be waiting), the
// first range on the caller's thread. If no thread can be made the caller runs the rest.
void splitOverThreads(std::size_t count, const std::function<void(std::size_t, std::size_t)>& work) {
    constexpr std::size_t kPerThread = 4096;
    // Up to 8191 items stay on the caller's thread; 8192 are the first to be split in two.
    // hardware_concurrency may return 0, hence the floor of 1.
    const std::size_t threads =
        std::min<std::size_t>({count / kPerThread, std::max(1u, std::thread::hardware_concurrency()), 4});
    if (threads <= 1) return work(0, count);
    // Rounding up lets the ranges cover all items: 8193 items on 2 threads give a share of 4097,
    // so the caller takes 0 to 4097 and the helper 4097 to 8193.
    const std::size_t share = (count + threads - 1) / threads;
    std::size_t next = share;
    {
        // The helpers are joined when this block closes, before the caller's data can go away. An
        // exception leaving `work` on a helper would end the process.
        std::vector<std::jthread> helpers;
        for (std::size_t t = 1; t < threads; ++t) {
            const std::size_t end = std::min(count, next + share);
            try {
                helpers.emplace_back(work, next, end);
            } catch (const std::system_error&) {
                break;  // no thread to be had: the caller runs the rest
            }
            // Moved on only once a thread has started, so after a failure it marks the first item
            // nobody has taken. When all threads start it ends equal to count, and the last call
            // gets an empty range.
            next = end;
        }
        work(0, share);
    }
    work(next, count);
}

// The documents' stored text; encoding needs no database.
void encodeAll(std::vector<std::pair<std::string, std::optional<DocumentServer::Document>>>& states) {
    // Each range writes only to its own states, so no lock is needed. A deleted document has no
    // state and is passed over.
    splitOverThreads(states.size(), [&states](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i)
            if (auto& state = states[i].second) state->encoded = encodeDocument(state->data);
    });
}

}  // namespace

std::expected<std::optional<DocumentServer::Document>, foundation::Error> DocumentServer::load(
    const std::string& path) {
    // Prepared once and kept, since a commit loads each document it names with a separate run.
    if (!loadStatement_) {
        auto prepared =
            database_->sql().prepare("SELECT data, update_s, update_ns FROM documents WHERE path = ?");
        if (!prepared) return std::unexpected(storeError(prepared.error()));
        loadStatement_.emplace(std::move(*prepared));
    }
    auto* statement = &*loadStatement_;
    // An earlier call may have returned on an error in mid-run, and SQLite refuses to bind to a
    // statement that has been stepped and not reset.
    statement->reset();
    statement->bind(1, path);
    auto row = statement->step();
    if (!row) return std::unexpected(storeError(row.error()));
    if (!*row) {
        statement->reset();
        return std::optional<Document>();
    }
    auto data = decodeDocument(statement->columnText(0));
    const Timestamp updated(statement->columnInt64(1), static_cast<std::int32_t>(statement->columnInt64(2)));
    // A statement left on a row would hold the database's read snapshot open.
    statement->reset();
    // A query skips a damaged row, but a direct load must fail: if the row passed for a missing
    // document, a write would be checked and applied as if nothing were stored there.
    if (!data)
        return std::unexpected(
            makeFirestoreError(FirestoreErrorCode::dataLoss, "A stored document is damaged: " + path));
    return std::optional<Document>(Document{path, std::move(*data), updated, {}});
}

std::expected<std::optional<DocumentServer::Document>, foundation::Error> DocumentServer::get(
    const Caller& caller, std::string_view path) {
    auto normalised = DocumentPath::normalised(path);
    if (!normalised || !DocumentPath::isDocumentPath(*normalised)) return std::unexpected(invalidPath(path));
    auto document = load(*normalised);
    if (!document) return document;
    // The rules are asked even when nothing is stored, so a caller is not told that a document is
    // absent before being cleared to read its path.
    std::optional<DocumentData> stored;
    if (*document) stored = (*document)->data;
    if (auto denied = SecurityRules::checkRead(caller, *normalised, stored)) return std::unexpected(*denied);
    return document;
}

// Statements are cached by their full SQL text and come back reset, ready for binding. Two users
// of the same text share one statement, so a caller must be done with its rows before anything it
// calls asks for that text again.
std::expected<SqliteStatement*, foundation::Error> DocumentServer::statement(const std::string& sql) {
    auto cached = statements_.find(sql);
    if (cached == statements_.end()) {
        auto prepared = database_->sql().prepare(sql);
        if (!prepared) return std::unexpected(storeError(prepared.error()));
        cached = statements_.emplace(sql, std::move(*prepared)).first;
    }
    cached->second.reset();
    return &cached->second;
}

std::shared_ptr<const DocumentData> DocumentServer::decoded(const std::string& path, Timestamp updated,
                                                            const SqliteStatement& row, int dataColumn) {
    auto cached = decoded_.find(path);
    // An entry counts only while its update time equals the row's. This rests on commitTime, which
    // never gives two commits the same time: a document rewritten, or deleted and made again, no
    // longer matches its old entry.
    if (cached != decoded_.end() && cached->second.updateTime == updated) return cached->second.data;
    auto data = decodeDocument(row.columnText(dataColumn));
    if (!data) return nullptr;  // a damaged row never takes the whole query down
    // The whole cache goes when it is full. Data already handed out lives on through its
    // shared_ptr.
    if (decoded_.size() >= kDecodedLimit) decoded_.clear();
    auto shared = std::make_shared<const DocumentData>(std::move(*data));
    decoded_.insert_or_assign(path, Decoded{updated, shared});
    return shared;
}

std::expected<std::vector<DocumentServer::Document>, foundation::Error> DocumentServer::query(
    const Caller& caller, const QuerySpec& spec) {
    auto collection = DocumentPath::normalised(spec.collectionPath);
    if (!collection || !DocumentPath::isCollectionPath(*collection))
        return std::unexpected(invalidPath(spec.collectionPath));
    // The rules and the index work with the collection's path, so both get the normalised form, in
    // which /users/ and users are the same.
    QuerySpec normalisedSpec = spec;
    normalisedSpec.collectionPath = *collection;
    if (auto denied = SecurityRules::checkQuery(caller, normalisedSpec)) return std::unexpected(*denied);
    // Failing to build the index does not fail the query: scan answers it from the documents
    // themselves, only reading more rows.
    if (auto plan = planWalk(normalisedSpec); plan && ensureIndex(*collection, plan->field))
        return walk(normalisedSpec, *plan);
    return scan(normalisedSpec);
}

DocumentServer::Answer DocumentServer::scan(const QuerySpec& spec) {
    auto rows =
        statement(std::string("SELECT path, update_s, update_ns, data FROM documents ") + kInCollection);
    if (!rows) return std::unexpected(rows.error());
    auto* statement = *rows;
    bindCollection(*statement, spec.collectionPath);
    std::vector<std::string> paths;
    std::vector<Decoded> documents;
    for (;;) {
        auto row = statement->step();
        if (!row) return std::unexpected(storeError(row.error()));
        if (!*row) break;
        auto path = statement->columnText(0);
        const Timestamp updated(statement->columnInt64(1),
                                static_cast<std::int32_t>(statement->columnInt64(2)));
        auto data = decoded(path, updated, *statement, 3);
        if (!data) continue;
        // Both vectors grow together, so one index names the same document in each; a damaged row
        // enters neither.
        documents.push_back(Decoded{updated, std::move(data)});
        paths.push_back(std::move(path));
    }
    // The data is held by the vectors now, so the statement can let go of its rows before the
    // ranking starts.
    statement->reset();
    std::vector<QuerySpec::CandidateView> views;
    views.reserve(paths.size());
    // The views hold addresses of the strings in `paths`, so they are made only once that vector
    // is complete; growing it later would move the strings.
    for (std::size_t i = 0; i < paths.size(); ++i) views.push_back({&paths[i], documents[i].data.get()});
    std::vector<Document> result;
    for (auto index : spec.rank(views)) {
        result.push_back(Document{paths[index], *documents[index].data, documents[index].updateTime, {}});
    }
    return result;
}

// Reads the index entries of one field in key order, joined with their documents, and lets the
// collector pick the result. Only the part of the index within the plan's bounds is read, and the
// loop can end before reaching its far end.
DocumentServer::Answer DocumentServer::walk(const QuerySpec& spec, const WalkPlan& plan) {
    std::string sql =
        "SELECT k.key, d.path, d.update_s, d.update_ns, d.data FROM field_index k JOIN documents d ON d.path "
        "= "
        "k.path WHERE k.parent = ?1 AND k.field = ?2";
    // The parameters are numbered so that the upper bound stays ?4 even when there is no ?3. Each
    // combination of bounds and direction has its own SQL text, and so its own cached statement.
    if (plan.lower) sql += " AND k.key >= ?3";
    if (plan.upper) sql += plan.upperInclusive ? " AND k.key <= ?4" : " AND k.key < ?4";
    sql += plan.descending ? " ORDER BY k.key DESC" : " ORDER BY k.key";
    auto prepared = statement(sql);
    if (!prepared) return std::unexpected(prepared.error());
    auto* rows = *prepared;
    rows->bind(1, spec.collectionPath).bind(2, plan.field);
    if (plan.lower) rows->bindBytes(3, *plan.lower);
    if (plan.upper) rows->bindBytes(4, *plan.upper);
    WalkCollector collector(spec, plan);
    // The collector carries only paths and data, so the update times are kept beside it. The
    // lookup with at() below holds because finish returns paths that were offered.
    std::map<std::string, Timestamp> updateTimes;
    for (;;) {
        auto row = rows->step();
        if (!row) return std::unexpected(storeError(row.error()));
        if (!*row) break;
        const auto key = rows->columnBytes(0);
        // Stopping at the first key turned down relies on ORDER BY giving the keys in the plan's
        // direction.
        if (!collector.wants(key)) break;
        auto path = rows->columnText(1);
        const Timestamp updated(rows->columnInt64(2), static_cast<std::int32_t>(rows->columnInt64(3)));
        auto data = decoded(path, updated, *rows, 4);
        // An entry that no longer matches its document (changed by an older writer) is passed.
        const Value* value = data ? valueAtFieldPath(*data, plan.field) : nullptr;
        // A damaged row, a missing field and an outdated key all end here. Without the key
        // comparison, a document with entries under both its old and its new value would be
        // offered twice.
        if (value == nullptr || orderKey(*value) != key) continue;
        updateTimes.insert_or_assign(path, updated);
        collector.offer(key, std::move(path), std::move(data));
    }
    rows->reset();
    std::vector<Document> result;
    for (auto& entry : collector.finish()) {
        const auto updated = updateTimes.at(entry.path);
        result.push_back(Document{std::move(entry.path), *entry.data, updated, {}});
    }
    return result;
}

// Removes the indexes of `root` and of the collections below it. For users that covers users and
// users/u1/notes but not users2, because the compared prefix includes the slash. LIKE would not do
// the same, since it takes _ and % in a path as wildcards. No transaction is opened here, so a
// caller that needs both deletions to hold together must have one.
std::expected<void, foundation::Error> DocumentServer::dropIndexesUnder(SqliteDatabase& sql,
                                                                        const std::string& root) {
    // Both tables have to be cleared: a registration left behind would make ensureIndex accept an
    // index without entries.
    for (const char* table : {"field_index", "indexed_fields"}) {
        auto remove = sql.prepare(std::string("DELETE FROM ") + table +
                                  " WHERE parent = ?1 OR substr(parent, 1, length(?1) + 1) = ?1 || '/'");
        if (!remove) return std::unexpected(remove.error());
        remove->bind(1, root);
        if (auto ran = remove->run(); !ran) return std::unexpected(ran.error());
    }
    return {};
}

// Lists the fields that are registered, not those that have entries: an index on a field no
// document holds is registered with no entries at all, and still has to be kept up by later
// writes.
std::expected<std::vector<std::string>, foundation::Error> DocumentServer::indexedFields(
    const std::string& parent) {
    auto prepared = statement("SELECT field FROM indexed_fields WHERE parent = ?");
    if (!prepared) return std::unexpected(prepared.error());
    auto* rows = *prepared;
    rows->bind(1, parent);
    std::vector<std::string> fields;
    for (;;) {
        auto row = rows->step();
        if (!row) return std::unexpected(storeError(row.error()));
        if (!*row) break;
        fields.push_back(rows->columnText(0));
    }
    rows->reset();
    return fields;
}

// True means the field is registered and can be walked. Any failure gives false without details,
// because query then has the scan to fall back on.
bool DocumentServer::ensureIndex(const std::string& parent, const std::string& field) {
    // Asked each time: another process may have dropped the index since.
    if (auto fields = indexedFields(parent); fields && std::ranges::find(*fields, field) != fields->end())
        return true;
    auto transaction = database_->sql().begin(true);
    if (!transaction) return false;
    // Looked up again inside the transaction, as another process may have built the index after
    // the first look; inserting the registration twice would break its primary key.
    auto fields = indexedFields(parent);
    if (!fields) return false;
    if (std::ranges::find(*fields, field) == fields->end()) {
        auto rows = statement(std::string("SELECT path, data FROM documents ") + kInCollection);
        auto insert = database_->sql().prepare(
            "INSERT OR REPLACE INTO field_index(parent, field, key, path) VALUES(?, ?, ?, ?)");
        auto registration =
            database_->sql().prepare("INSERT INTO indexed_fields(parent, field) VALUES(?, ?)");
        // Leaving early from here on means the transaction is not committed, so a partly filled
        // index is not registered.
        if (!rows || !insert || !registration) return false;
        bindCollection(**rows, parent);
        for (;;) {
            auto row = (*rows)->step();
            if (!row) return false;
            if (!*row) break;
            auto data = decodeDocument((*rows)->columnText(1));
            const Value* value = data ? valueAtFieldPath(*data, field) : nullptr;
            // A document without the field gets no entry, so a walk over this field does not meet
            // it.
            if (value == nullptr) continue;
            insert->reset();
            insert->bind(1, parent)
                .bind(2, field)
                .bindBytes(3, orderKey(*value))
                .bind(4, (*rows)->columnText(0));
            if (!insert->run()) return false;
        }
        (*rows)->reset();
        // The registration is committed together with the entries. Commits that follow find the
        // field through indexedFields and keep its entries current.
        registration->bind(1, parent).bind(2, field);
        if (!registration->run() || !transaction->commit()) return false;
    }
    return true;
}

// Gives the clock's time, or one nanosecond past the last commit if that is later: with last_ns at
// 1000 and the clock at 990 the result is 1001. It must run inside commit's transaction, or two
// processes could read the same last_ns and give out the same time.
std::expected<Timestamp, foundation::Error> DocumentServer::commitTime() {
    const Timestamp clock = Timestamp::now();
    const std::int64_t clockNs = clock.seconds() * 1'000'000'000 + clock.nanoseconds();
    auto read = database_->sql().prepare("SELECT last_ns FROM commit_clock WHERE id = 0");
    if (!read) return std::unexpected(storeError(read.error()));
    auto row = read->step();
    if (!row) return std::unexpected(storeError(row.error()));
    std::int64_t ns = clockNs;
    if (*row) ns = std::max(clockNs, read->columnInt64(0) + 1);
    auto write = database_->sql().prepare("INSERT OR REPLACE INTO commit_clock(id, last_ns) VALUES(0, ?)");
    if (!write) return std::unexpected(storeError(write.error()));
    write->bind(1, ns);
    if (auto ok = write->run(); !ok) return std::unexpected(storeError(ok.error()));
    // 1500000000 splits into 1 second and 500000000 nanoseconds; the remainder stays below
    // 1000000000 and so fits 32 bits.
    return Timestamp(ns / 1'000'000'000, static_cast<std::int32_t>(ns % 1'000'000'000));
}

namespace {

// A missing document and a missing field both give none, so creating, deleting, and adding or
// removing a field all look alike to writeIndexChanges: one side of the change is empty.
std::optional<std::string> keyOf(const DocumentData* data, const std::string& field) {
    if (data == nullptr) return std::nullopt;
    const Value* value = valueAtFieldPath(*data, field);
    if (value == nullptr) return std::nullopt;
    return orderKey(*value);
}

}  // namespace

std::expected<void, foundation::Error> DocumentServer::writeIndexChanges(
    const std::vector<IndexChange>& changes) {
    if (changes.empty()) return {};
    auto remove =
        statement("DELETE FROM field_index WHERE parent = ? AND field = ? AND key = ? AND path = ?");
    if (!remove) return std::unexpected(remove.error());
    auto* removal = *remove;
    auto insert = database_->sql().prepare(
        "INSERT OR REPLACE INTO field_index(parent, field, key, path) VALUES(?, ?, ?, ?)");
    if (!insert) return std::unexpected(storeError(insert.error()));
    for (const auto& change : changes) {
        // An entry holds just the key and the path, so it stays right when only other fields
        // changed. Two empty sides are equal too, which covers a document that never had the
        // field.
        if (change.before == change.after) continue;
        // A value going from 3 to 5 removes the entry for 3 and adds one for 5; a new field only
        // adds, and a removed one only deletes.
        if (change.before) {
            removal->reset();
            removal->bind(1, change.parent)
                .bind(2, change.field)
                .bindBytes(3, *change.before)
                .bind(4, change.path);
            if (auto ok = removal->run(); !ok) return std::unexpected(storeError(ok.error()));
        }
        if (change.after) {
            insert->reset();
            insert->bind(1, change.parent)
                .bind(2, change.field)
                .bindBytes(3, *change.after)
                .bind(4, change.path);
            if (auto ok = insert->run(); !ok) return std::unexpected(storeError(ok.error()));
        }
    }
    return {};
}

// Makes sending a batch again harmless to the data. A new key is recorded and gives none, which
// tells commit to go on; a known key gives the documents' states, and commit returns those without
// applying the writes. Since the key is recorded in commit's own transaction, a batch that fails
// does not keep its key and can be sent again.
std::expected<std::optional<DocumentServer::CommitResult>, foundation::Error> DocumentServer::claimBatch(
    const Caller& caller, const std::vector<Write>& writes, const std::string& key) {
    // Keys are kept per caller, so one user cannot claim another's batch names.
    const std::string scoped = caller.uid.value_or("") + "\n" + key;
    auto known = statement("SELECT 1 FROM applied_batches WHERE key = ?");
    if (!known) return std::unexpected(known.error());
    (*known)->bind(1, scoped);
    auto row = (*known)->step();
    (*known)->reset();
    if (!row) return std::unexpected(storeError(row.error()));
    const double now = foundation::Clock::shared()->date().timeIntervalSince1970;
    if (!*row) {
        auto record = statement("INSERT INTO applied_batches(key, applied_at) VALUES(?, ?)");
        if (!record) return std::unexpected(record.error());
        (*record)->bind(1, scoped).bind(2, now);
        if (auto ok = (*record)->run(); !ok) return std::unexpected(storeError(ok.error()));
        // Old keys are cleared whenever a new one is recorded. A batch whose key has been cleared
        // counts as new if it is sent again.
        auto prune = statement("DELETE FROM applied_batches WHERE applied_at < ?");
        if (!prune) return std::unexpected(prune.error());
        (*prune)->bind(1, now - kBatchKeyLifetime);
        if (auto ok = (*prune)->run(); !ok) return std::unexpected(storeError(ok.error()));
        return std::optional<CommitResult>();
    }
    // The states are read as they stand now, so they include changes other batches made after the
    // first run.
    CommitResult states;
    for (const auto& write : writes) {
        auto path = DocumentPath::normalised(write.path);
        if (!path) continue;
        auto loaded = load(*path);
        if (!loaded) return std::unexpected(loaded.error());
        states.emplace_back(*path, std::move(*loaded));
    }
    return std::optional<CommitResult>(std::move(states));
}

// The transaction spans reading, checking and storing, so the rules judge the same rows that are
// then replaced. The result is returned only after the commit has succeeded; an error on the way
// leaves the transaction uncommitted.
std::expected<DocumentServer::CommitResult, foundation::Error> DocumentServer::commit(
    const Caller& caller, const std::vector<Write>& writes, const std::optional<std::string>& batchKey) {
    auto& sql = database_->sql();
    auto transaction = sql.begin(true);
    if (!transaction) return std::unexpected(storeError(transaction.error()));
    if (batchKey) {
        auto applied = claimBatch(caller, writes, *batchKey);
        if (!applied) return std::unexpected(applied.error());
        // Nothing was written for a known batch, so leaving without a commit loses nothing.
        if (*applied) return std::move(**applied);
    }
    // Commit times only grow, also when clocks tie or step back: clients tell a changed
    // document by its update time.
    auto stamp = commitTime();
    if (!stamp) return std::unexpected(stamp.error());
    auto states = applyAll(caller, writes, *stamp);
    if (!states) return std::unexpected(states.error());
    auto result = store(std::move(*states), *stamp);
    if (!result) return result;
    if (auto ok = transaction->commit(); !ok) return std::unexpected(storeError(ok.error()));
    return result;
}

// Stages a batch in two steps: the loop does all the reading from the database on this thread, and
// applyWrites then works purely in memory, where it may use several threads.
std::expected<DocumentServer::Staged, foundation::Error> DocumentServer::applyAll(
    const Caller& caller, const std::vector<Write>& writes, Timestamp now) {
    Staged staged;
    staged.states.reserve(writes.size());
    staged.slots.reserve(writes.size());
    std::vector<std::size_t> slotOfWrite;
    slotOfWrite.reserve(writes.size());
    // The documents as stored, read once each, in the order the batch first names them. A write
    // that cannot be staged fails the batch unless a write before it fails first.
    std::optional<foundation::Error> stopped;
    for (const auto& write : writes) {
        auto path = DocumentPath::normalised(write.path);
        if (!path || !DocumentPath::isDocumentPath(*path)) {
            stopped = invalidPath(write.path);
            break;
        }
        // `slots` maps a path to its place in `states`, and a path named again reuses that place
        // without a second load: writes to a, b and a give the slots 0, 1 and 0.
        auto [slot, first] = staged.slots.try_emplace(*path, staged.states.size());
        if (!first) {
            slotOfWrite.push_back(slot->second);
            continue;
        }
        auto loaded = load(*path);
        if (!loaded) {
            stopped = loaded.error();
            break;
        }
        auto parent = DocumentPath::parent(*path);
        // Read once per collection for the batch, as other writers cannot change the list while
        // the transaction holds the database.
        auto fields = staged.indexedFields.find(parent);
        if (fields == staged.indexedFields.end()) {
            auto listed = indexedFields(parent);
            if (!listed) {
                stopped = listed.error();
                break;
            }
            fields = staged.indexedFields.emplace(parent, std::move(*listed)).first;
        }
        slotOfWrite.push_back(slot->second);
        // The keys before the batch have to be taken now: this pointer goes stale when the
        // document is moved into `states` below, and applyOne later moves the data out. `after`
        // stays empty until store fills it, finding the document by the slot it is about to get,
        // which is the present size of `states`.
        const DocumentData* before = *loaded ? &(*loaded)->data : nullptr;
        for (const auto& field : fields->second)
            staged.indexChanges.push_back(
                IndexChange{parent, field, *path, keyOf(before, field), {}, staged.states.size()});
        staged.states.emplace_back(std::move(*path), std::move(*loaded));
    }
    // After a stop, slotOfWrite covers only the writes ahead of it, and those are still applied in
    // memory. If the rules refuse write 0 and write 2 has an invalid path, the error returned is
    // that of write 0.
    if (auto failed = applyWrites(caller, writes, slotOfWrite, staged, now)) return std::unexpected(*failed);
    if (stopped) return std::unexpected(*stopped);
    return staged;
}

std::optional<foundation::Error> DocumentServer::applyWrites(const Caller& caller,
                                                             const std::vector<Write>& writes,
                                                             const std::vector<std::size_t>& slotOfWrite,
                                                             Staged& staged, Timestamp now) {
    // Documents are independent of each other, so ranges of them are applied side by side;
    // the writes of one document still run in batch order, later ones seeing earlier ones. The
    // batch fails with the first failing write in batch order, as one pass would.
    std::mutex mutex;
    std::optional<std::pair<std::size_t, foundation::Error>> failure;
    splitOverThreads(staged.states.size(), [&](std::size_t begin, std::size_t end) {
        // Each range goes through the whole batch and takes the writes whose slot is its own. All
        // writes to one document therefore run on one thread, in batch order, and no state is
        // touched by two threads.
        for (std::size_t i = 0; i < slotOfWrite.size(); ++i) {
            const auto slot = slotOfWrite[i];
            if (slot < begin || slot >= end) continue;
            auto error = applyOne(caller, writes[i], staged.states[slot], now);
            if (!error) continue;
            std::lock_guard lock(mutex);
            // The lowest write index wins, whichever thread ends first: failures at writes 9 and 4
            // leave that of write 4.
            if (!failure || i < failure->first) failure.emplace(i, std::move(*error));
            // The range can stop here, as its remaining writes have higher indexes and could not
            // replace this failure.
            return;
        }
    });
    if (failure) return std::move(failure->second);
    return std::nullopt;
}

std::optional<foundation::Error> DocumentServer::applyOne(
    const Caller& caller, const Write& write, std::pair<std::string, std::optional<Document>>& entry,
    Timestamp now) {
    auto& [path, state] = entry;
    std::optional<DocumentData> before;
    // Moving the data out leaves the state hollow until it is set again below. After an error it
    // stays that way, and the whole batch is given up.
    if (state) before = std::move(state->data);
    auto after = applyWrite(write, before, now, ServerTimestampResolution::serverTime);
    if (!after) return after.error();
    // The rules compare the data just before this write with the data just after it, so a create
    // followed by an update in the same batch is judged as two steps.
    if (auto denied = SecurityRules::checkWrite(caller, path, before, *after)) return denied;
    if (*after) {
        // The encoded text stays empty for now. encodeAll fills it in after the last write, so a
        // document written three times in a batch is encoded once.
        state = Document{path, std::move(**after), now, {}};
    } else {
        // An empty state is how a deletion reaches store.
        state.reset();
    }
    return std::nullopt;
}

std::expected<DocumentServer::CommitResult, foundation::Error> DocumentServer::store(Staged staged,
                                                                                     Timestamp now) {
    // When the path exists already, only the data and the update time are replaced, so the
    // creation time of the first insert survives.
    auto upsert = statement(
        "INSERT INTO documents(path, parent, data, create_s, create_ns, update_s, update_ns) VALUES(?, ?, ?, "
        "?, ?, ?, ?) "
        "ON CONFLICT(path) DO UPDATE SET data = excluded.data, update_s = excluded.update_s, update_ns = "
        "excluded.update_ns");
    if (!upsert) return std::unexpected(upsert.error());
    auto* writeRow = *upsert;
    auto remove = database_->sql().prepare("DELETE FROM documents WHERE path = ?");
    if (!remove) return std::unexpected(storeError(remove.error()));
    // The new keys come from the final states, so a field changed several times in a batch makes
    // one index change, from its stored value to its last one.
    for (auto& change : staged.indexChanges) {
        const auto& state = staged.states[change.slot].second;
        change.after = keyOf(state ? &state->data : nullptr, change.field);
    }
    if (auto ok = writeIndexChanges(staged.indexChanges); !ok) return std::unexpected(ok.error());
    // Done before the rows are written, because binding needs the finished text and the loop below
    // uses shared statements on one thread.
    encodeAll(staged.states);
    for (auto& [path, state] : staged.states) {
        if (state) {
            writeRow->reset();
            writeRow->bind(1, path).bind(2, DocumentPath::parent(path)).bind(3, state->encoded);
            writeRow->bind(4, now.seconds())
                .bind(5, now.nanoseconds())
                .bind(6, now.seconds())
                .bind(7, now.nanoseconds());
            if (auto ok = writeRow->run(); !ok) return std::unexpected(storeError(ok.error()));
        } else {
            // Deleting a path that was not stored removes no row and still succeeds.
            remove->reset();
            remove->bind(1, path);
            if (auto ok = remove->run(); !ok) return std::unexpected(storeError(ok.error()));
        }
    }
    // A member of a parameter is not moved by a plain return, so without std::move all the
    // documents would be copied.
    return std::move(staged.states);
}

}  // namespace cloud::backend
