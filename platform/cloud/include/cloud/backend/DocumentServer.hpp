#pragma once

#include <expected>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "cloud/Timestamp.hpp"
#include "cloud/Value.hpp"
#include "cloud/backend/BackendDatabase.hpp"
#include "cloud/backend/OrderedWalk.hpp"
#include "cloud/backend/QuerySpec.hpp"
#include "cloud/backend/SecurityRules.hpp"
#include "cloud/backend/Write.hpp"

namespace cloud::backend {

// The document store's server: reads, queries and atomic batches of writes on the back-end
// file, each checked against the ownership rules for its caller. Errors carry the store's codes
// (permissionDenied, notFound, invalidArgument, unavailable when the file is busy).
class DocumentServer {
public:
    struct Document {
        std::string path;
        DocumentData data;
        Timestamp updateTime;
        // The stored text of `data`, when the server has it at hand (after a commit), so that a
        // client caching the document need not encode it again.
        std::string encoded;
        friend bool operator==(const Document& a, const Document& b) {
            return a.path == b.path && a.data == b.data && a.updateTime == b.updateTime;
        }
    };
    // The state of each written document after a commit (nothing: deleted).
    using CommitResult = std::vector<std::pair<std::string, std::optional<Document>>>;

    explicit DocumentServer(std::shared_ptr<BackendDatabase> database) : database_(std::move(database)) {}

    // The caller an ID token stands for (no token: nobody); unauthenticated for a bad token.
    std::expected<Caller, foundation::Error> authenticate(const std::optional<std::string>& idToken);

    std::expected<std::optional<Document>, foundation::Error> get(const Caller& caller,
                                                                  std::string_view path);
    // An ordered or equality-filtered query walks an index of its field (made on its first use
    // for that collection and kept by every commit after), reading only what it answers with.
    std::expected<std::vector<Document>, foundation::Error> query(const Caller& caller,
                                                                  const QuerySpec& query);
    // All writes or none. With a `batchKey` (a client's name for a queued batch) a batch is
    // applied at most once: sent again after its answer was lost, it is answered with the
    // documents' current states and changes nothing.
    std::expected<CommitResult, foundation::Error> commit(
        const Caller& caller, const std::vector<Write>& writes,
        const std::optional<std::string>& batchKey = std::nullopt);
    // How long the keys of applied batches are kept (a client resends within this time).
    static constexpr double kBatchKeyLifetime = 30.0 * 24 * 3600;

    // Forgets the field indexes of the collections at and below `root` (they are made again on
    // their next query): for changes that move documents without a commit. Inside the
    // caller's transaction.
    static std::expected<void, foundation::Error> dropIndexesUnder(SqliteDatabase& sql,
                                                                   const std::string& root);

    // Changes whenever another connection committed to the file.
    std::int64_t dataVersion() { return database_->sql().dataVersion(); }

private:
    using Answer = std::expected<std::vector<Document>, foundation::Error>;
    std::expected<std::optional<Document>, foundation::Error> load(const std::string& path);
    // Reads every document of the collection and ranks them.
    Answer scan(const QuerySpec& query);
    Answer walk(const QuerySpec& query, const WalkPlan& plan);
    // Whether `field` of `parent` is indexed, making the index when it is not (false when the
    // file is too busy to make it now).
    bool ensureIndex(const std::string& parent, const std::string& field);
    std::expected<std::vector<std::string>, foundation::Error> indexedFields(const std::string& parent);
    std::expected<SqliteStatement*, foundation::Error> statement(const std::string& sql);
    // A document's decoded data, decoded again only when its update time changed.
    std::shared_ptr<const DocumentData> decoded(const std::string& path, Timestamp updated,
                                                const SqliteStatement& row, int dataColumn);
    // One document's entry in one field's index before and after a commit (no key: no entry).
    struct IndexChange {
        std::string parent;
        std::string field;
        std::string path;
        std::optional<std::string> before;
        std::optional<std::string> after;
        std::size_t slot = 0;  // the document's place in the staged batch
    };
    std::expected<void, foundation::Error> writeIndexChanges(const std::vector<IndexChange>& changes);
    // A batch applied in memory: each document's state after it, in first-written order, and
    // the index entries to move.
    struct Staged {
        std::vector<std::pair<std::string, std::optional<Document>>> states;
        std::unordered_map<std::string, std::size_t> slots;
        std::unordered_map<std::string, std::vector<std::string>> indexedFields;
        std::vector<IndexChange> indexChanges;
    };
    std::expected<Staged, foundation::Error> applyAll(const Caller& caller, const std::vector<Write>& writes,
                                                      Timestamp now);
    // Applies each write to its document's staged state (`slotOfWrite`: the state of each write).
    static std::optional<foundation::Error> applyWrites(const Caller& caller,
                                                        const std::vector<Write>& writes,
                                                        const std::vector<std::size_t>& slotOfWrite,
                                                        Staged& staged, Timestamp now);
    static std::optional<foundation::Error> applyOne(const Caller& caller, const Write& write,
                                                     std::pair<std::string, std::optional<Document>>& entry,
                                                     Timestamp now);
    std::expected<CommitResult, foundation::Error> store(Staged staged, Timestamp now);
    // Whether the batch was applied before (then its documents' states), else records its key.
    std::expected<std::optional<CommitResult>, foundation::Error> claimBatch(const Caller& caller,
                                                                             const std::vector<Write>& writes,
                                                                             const std::string& key);
    // The time of a commit (inside its transaction): now, or just after the last commit.
    std::expected<Timestamp, foundation::Error> commitTime();
    std::shared_ptr<BackendDatabase> database_;
    // Prepared once: a batch of thousands of writes reads each document first.
    std::optional<SqliteStatement> loadStatement_;
    std::map<std::string, SqliteStatement> statements_;
    // Decoded documents by path, valid while their update time matches the row's, so that
    // repeated queries of a large collection decode only what changed.
    struct Decoded {
        Timestamp updateTime;
        std::shared_ptr<const DocumentData> data;
    };
    std::unordered_map<std::string, Decoded> decoded_;
    static constexpr std::size_t kDecodedLimit = 100'000;
};

}  // namespace cloud::backend
