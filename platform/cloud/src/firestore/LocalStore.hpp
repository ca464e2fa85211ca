#pragma once

// The client's own database (internal): the last known server state of documents it has read
// or written, and the durable queue of writes the server has not taken yet.
#include <cstdint>
#include <expected>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cloud/Value.hpp"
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
    // `updateTime`: when the server last changed the document, if known.
    void putRemote(const std::string& path, const std::optional<DocumentData>& data,
                   std::optional<Timestamp> updateTime = std::nullopt);
    // The cached documents of a collection (also those known missing) with their update times.
    std::map<std::string, std::optional<Timestamp>> remoteVersions(const std::string& collectionPath);
    void forgetRemote(const std::string& path);
    // Cached documents of a collection that exist.
    std::vector<std::pair<std::string, DocumentData>> remoteInCollection(const std::string& collectionPath);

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
    std::unique_ptr<backend::SqliteDatabase> sql_;
    // Prepared once: a server answer or a large commit stores thousands of documents.
    std::optional<backend::SqliteStatement> putStatement_;
};

}  // namespace cloud
