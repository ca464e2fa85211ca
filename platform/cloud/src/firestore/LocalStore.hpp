#pragma once

// The client's own database (internal): the last known server state of documents it has read
// or written, and the durable queue of writes the server has not taken yet. Documents read
// once stay decoded in memory; a collection that was queried is kept whole, with an ordered
// index per queried field, so that answers cost what they return.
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
        return sql_->begin(false);
    }

    explicit LocalStore(std::unique_ptr<backend::SqliteDatabase> sql) : sql_(std::move(sql)) {}

private:
    struct Memo {
        std::optional<Timestamp> updateTime;
        std::shared_ptr<const DocumentData> data;  // none: known missing
    };
    // A collection held whole: its existing documents and an index per queried field.
    struct Collection {
        std::map<std::string, std::shared_ptr<const DocumentData>> documents;
        std::map<std::string, std::set<std::pair<std::string, std::string>>> indexes;
    };
    const Memo* memo(const std::string& path);
    void remember(const std::string& path, Memo entry);
    Collection& collection(const std::string& parent);
    std::set<std::pair<std::string, std::string>>& index(Collection& collection, const std::string& field);

    std::unique_ptr<backend::SqliteDatabase> sql_;
    std::unordered_map<std::string, Memo> memos_;
    std::string clientId_;
    std::unordered_map<std::string, Collection> collections_;
    static constexpr std::size_t kMemoLimit = 250'000;
    // Prepared once: a server answer or a large commit stores thousands of documents.
    std::optional<backend::SqliteStatement> putStatement_;
};

}  // namespace cloud
