#pragma once

// The client's own database (internal): the last known server state of documents it has read
// or written, and the durable queue of writes the server has not taken yet. Documents read
// once stay decoded in memory (bounded); each field a collection was queried by gets an ordered
// index in the file, kept with the documents, so that an answer walks the index and reads
// only what it returns, however large the collection grows.
#include <cstdint>
#include <expected>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "cloud/Value.hpp"
#include "cloud/backend/OrderedWalk.hpp"
#include "cloud/backend/QuerySpec.hpp"
#include "cloud/backend/SqliteDatabase.hpp"
#include "cloud/backend/Write.hpp"

namespace cloud {

class LocalStore {
public:
    struct Batch {
        std::int64_t id = 0;
        std::string uid;
        std::vector<backend::Write> writes;
    };
    // Not cached: nothing. Cached as missing: an empty inner value.
    using Cached = std::optional<std::optional<DocumentData>>;

    static std::expected<std::unique_ptr<LocalStore>, foundation::Error> open(
        const std::filesystem::path& file);

    Cached remote(const std::string& path);
    // When the server last changed the cached document, if that is known.
    std::optional<Timestamp> remoteUpdateTime(const std::string& path);
    // `updateTime`: when the server last changed the document, if known; `encoded`: the
    // document's stored text when the caller has it.
    void putRemote(const std::string& path, const std::optional<DocumentData>& data,
                   std::optional<Timestamp> updateTime = std::nullopt, std::string_view encoded = {});
    void forgetRemote(const std::string& path);
    // The query's answer from the cached documents, leaving out the paths in `skip`.
    std::vector<backend::WalkCollector::Entry> answer(const backend::QuerySpec& query,
                                                      const std::set<std::string>& skip = {});

    // This cache's own random name, made once: with a batch id it names a queued batch to the
    // server, which applies each such batch once even when it is sent again after a crash.
    std::string clientId();

    std::expected<std::int64_t, foundation::Error> addBatch(const std::string& uid,
                                                            const std::vector<backend::Write>& writes);
    void removeBatch(std::int64_t id);
    // Every queued batch, oldest first (a batch that no longer decodes is dropped).
    std::vector<Batch> batches();

    // Groups many cache updates into one commit.
    std::expected<backend::SqliteDatabase::Transaction, foundation::Error> begin() {
        ++transactions_;
        return sql_->begin(false);
    }

    explicit LocalStore(std::unique_ptr<backend::SqliteDatabase> sql) : sql_(std::move(sql)) {}

private:
    struct Memo {
        std::optional<Timestamp> updateTime;
        std::shared_ptr<const DocumentData> data;  // none: known missing
    };
    using Entries = std::vector<backend::WalkCollector::Entry>;
    const Memo* memo(const std::string& path);
    void remember(const std::string& path, Memo entry);
    // Whether a document decoded from a row stays in memory for the next answer.
    enum class Keeping { inMemory, notKept };
    // The document of a cached row: the one in memory when there is one, else decoded from the
    // row's text at `dataColumn`, followed by its update time (none when that does not decode).
    std::shared_ptr<const DocumentData> rowDocument(const std::string& path, backend::SqliteStatement& row,
                                                    int dataColumn, Keeping keeping);
    // A statement prepared once and kept, reset for its next use.
    backend::SqliteStatement* statement(const std::string& sql);
    std::vector<std::string> indexedFields(const std::string& parent);
    // Whether the collection's index of the field exists, made now from the cached rows when
    // it does not.
    bool ensureIndex(const std::string& parent, const std::string& field);
    void reindex(const std::string& path, const std::string& parent, const DocumentData* data);
    Entries scan(const backend::QuerySpec& query, const std::set<std::string>& skip);
    Entries walk(const backend::QuerySpec& query, const backend::WalkPlan& plan,
                 const std::set<std::string>& skip);

    std::unique_ptr<backend::SqliteDatabase> sql_;
    std::unordered_map<std::string, Memo> memos_;
    std::string clientId_;
    static constexpr std::size_t kMemoLimit = 20'000;
    // Prepared once: a server answer or a large commit stores thousands of documents.
    std::map<std::string, backend::SqliteStatement, std::less<>> statements_;
    // The indexed fields per collection as read in the open transaction (`transactions_` counts
    // those begun here): while it holds the file's write lock no other process can change them,
    // so a large commit asks once per collection instead of once per document.
    std::uint64_t transactions_ = 0;
    std::uint64_t fieldsTransaction_ = 0;
    std::unordered_map<std::string, std::vector<std::string>> fieldsInTransaction_;
};

}  // namespace cloud
