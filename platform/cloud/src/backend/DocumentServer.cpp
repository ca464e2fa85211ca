#include "cloud/backend/DocumentServer.hpp"

#include <algorithm>
#include <map>

#include "cloud/FirestoreErrorCode.hpp"
#include "cloud/backend/DocumentPath.hpp"
#include "cloud/backend/ValueCoding.hpp"

namespace cloud::backend {

namespace {

foundation::Error invalidPath(std::string_view path) {
    return makeFirestoreError(FirestoreErrorCode::invalidArgument, "Not a valid path: " + std::string(path));
}

}  // namespace

std::expected<Caller, foundation::Error> DocumentServer::authenticate(
    const std::optional<std::string>& idToken) {
    if (!idToken) return Caller{};
    auto uid = database_->verifyIdToken(*idToken);
    if (!uid) {
        if (uid.error().domain == kFirestoreErrorDomain) return std::unexpected(uid.error());
        return std::unexpected(
            makeFirestoreError(FirestoreErrorCode::unauthenticated, uid.error().localizedDescription));
    }
    return Caller::user(*uid);
}

std::expected<std::optional<DocumentServer::Document>, foundation::Error> DocumentServer::load(
    const std::string& path) {
    if (!loadStatement_) {
        auto prepared =
            database_->sql().prepare("SELECT data, update_s, update_ns FROM documents WHERE path = ?");
        if (!prepared) return std::unexpected(storeError(prepared.error()));
        loadStatement_.emplace(std::move(*prepared));
    }
    auto* statement = &*loadStatement_;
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
    if (!data)
        return std::unexpected(
            makeFirestoreError(FirestoreErrorCode::dataLoss, "A stored document is damaged: " + path));
    return std::optional<Document>(Document{path, std::move(*data), updated});
}

std::expected<std::optional<DocumentServer::Document>, foundation::Error> DocumentServer::get(
    const Caller& caller, std::string_view path) {
    auto normalised = DocumentPath::normalised(path);
    if (!normalised || !DocumentPath::isDocumentPath(*normalised)) return std::unexpected(invalidPath(path));
    auto document = load(*normalised);
    if (!document) return document;
    std::optional<DocumentData> stored;
    if (*document) stored = (*document)->data;
    if (auto denied = SecurityRules::checkRead(caller, *normalised, stored)) return std::unexpected(*denied);
    return document;
}

std::expected<std::vector<DocumentServer::Document>, foundation::Error> DocumentServer::query(
    const Caller& caller, const QuerySpec& spec, std::vector<DocumentVersion>* versions) {
    auto collection = DocumentPath::normalised(spec.collectionPath);
    if (!collection || !DocumentPath::isCollectionPath(*collection))
        return std::unexpected(invalidPath(spec.collectionPath));
    QuerySpec normalisedSpec = spec;
    normalisedSpec.collectionPath = *collection;
    if (auto denied = SecurityRules::checkQuery(caller, normalisedSpec)) return std::unexpected(*denied);

    auto statement =
        database_->sql().prepare("SELECT path, update_s, update_ns, data FROM documents WHERE parent = ?");
    if (!statement) return std::unexpected(storeError(statement.error()));
    statement->bind(1, *collection);
    std::vector<std::string> paths;
    std::vector<Decoded> documents;
    for (;;) {
        auto row = statement->step();
        if (!row) return std::unexpected(storeError(row.error()));
        if (!*row) break;
        auto path = statement->columnText(0);
        const Timestamp updated(statement->columnInt64(1),
                                static_cast<std::int32_t>(statement->columnInt64(2)));
        if (versions != nullptr) versions->push_back(DocumentVersion{path, updated});
        auto cached = decoded_.find(path);
        if (cached == decoded_.end() || cached->second.updateTime != updated) {
            auto data = decodeDocument(statement->columnText(3));
            if (!data) continue;  // a damaged row never takes the whole query down
            if (decoded_.size() >= kDecodedLimit) decoded_.clear();
            cached = decoded_
                         .insert_or_assign(
                             path, Decoded{updated, std::make_shared<const DocumentData>(std::move(*data))})
                         .first;
        }
        documents.push_back(cached->second);
        paths.push_back(std::move(path));
    }
    std::vector<QuerySpec::CandidateView> views;
    views.reserve(paths.size());
    for (std::size_t i = 0; i < paths.size(); ++i) views.push_back({&paths[i], documents[i].data.get()});
    std::vector<Document> result;
    for (auto index : normalisedSpec.rank(views)) {
        result.push_back(Document{paths[index], *documents[index].data, documents[index].updateTime});
    }
    return result;
}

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
    return Timestamp(ns / 1'000'000'000, static_cast<std::int32_t>(ns % 1'000'000'000));
}

std::expected<DocumentServer::CommitResult, foundation::Error> DocumentServer::commit(
    const Caller& caller, const std::vector<Write>& writes) {
    auto& sql = database_->sql();
    auto transaction = sql.begin(true);
    if (!transaction) return std::unexpected(storeError(transaction.error()));
    // Commit times only grow, also when clocks tie or step back: clients tell a changed
    // document by its update time.
    auto stamp = commitTime();
    if (!stamp) return std::unexpected(stamp.error());
    const Timestamp now = *stamp;
    // Later writes of one batch see the earlier ones.
    std::map<std::string, std::optional<Document>> states;
    std::vector<std::string> order;
    for (const auto& write : writes) {
        auto path = DocumentPath::normalised(write.path);
        if (!path || !DocumentPath::isDocumentPath(*path)) return std::unexpected(invalidPath(write.path));
        if (!states.contains(*path)) {
            auto loaded = load(*path);
            if (!loaded) return std::unexpected(loaded.error());
            states.emplace(*path, std::move(*loaded));
            order.push_back(*path);
        }
        auto& state = states[*path];
        std::optional<DocumentData> before;
        if (state) before = state->data;
        auto after = applyWrite(write, before, now, ServerTimestampResolution::serverTime);
        if (!after) return std::unexpected(after.error());
        if (auto denied = SecurityRules::checkWrite(caller, *path, before, *after))
            return std::unexpected(*denied);
        if (*after) {
            state = Document{*path, std::move(**after), now};
        } else {
            state.reset();
        }
    }
    auto upsert = sql.prepare(
        "INSERT INTO documents(path, parent, data, create_s, create_ns, update_s, update_ns) VALUES(?, ?, ?, "
        "?, ?, ?, ?) "
        "ON CONFLICT(path) DO UPDATE SET data = excluded.data, update_s = excluded.update_s, update_ns = "
        "excluded.update_ns");
    auto remove = sql.prepare("DELETE FROM documents WHERE path = ?");
    if (!upsert) return std::unexpected(storeError(upsert.error()));
    if (!remove) return std::unexpected(storeError(remove.error()));
    CommitResult result;
    for (const auto& path : order) {
        const auto& state = states[path];
        if (state) {
            upsert->reset();
            upsert->bind(1, path).bind(2, DocumentPath::parent(path)).bind(3, encodeDocument(state->data));
            upsert->bind(4, now.seconds())
                .bind(5, now.nanoseconds())
                .bind(6, now.seconds())
                .bind(7, now.nanoseconds());
            if (auto ok = upsert->run(); !ok) return std::unexpected(storeError(ok.error()));
        } else {
            remove->reset();
            remove->bind(1, path);
            if (auto ok = remove->run(); !ok) return std::unexpected(storeError(ok.error()));
        }
        result.emplace_back(path, state);
    }
    if (auto ok = transaction->commit(); !ok) return std::unexpected(storeError(ok.error()));
    return result;
}

}  // namespace cloud::backend
