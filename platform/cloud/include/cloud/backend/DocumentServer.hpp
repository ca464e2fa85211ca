#pragma once

#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "cloud/Timestamp.hpp"
#include "cloud/Value.hpp"
#include "cloud/backend/BackendDatabase.hpp"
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
        friend bool operator==(const Document&, const Document&) = default;
    };
    // When a document of a collection last changed: what a client compares its cache with.
    struct DocumentVersion {
        std::string path;
        Timestamp updateTime;
        friend bool operator==(const DocumentVersion&, const DocumentVersion&) = default;
    };
    // The state of each written document after a commit (nothing: deleted).
    using CommitResult = std::vector<std::pair<std::string, std::optional<Document>>>;

    explicit DocumentServer(std::shared_ptr<BackendDatabase> database) : database_(std::move(database)) {}

    // The caller an ID token stands for (no token: nobody); unauthenticated for a bad token.
    std::expected<Caller, foundation::Error> authenticate(const std::optional<std::string>& idToken);

    std::expected<std::optional<Document>, foundation::Error> get(const Caller& caller,
                                                                  std::string_view path);
    // With `versions`, also every document of the collection with its update time (whether it
    // matches or not), so a client can tell which cached documents are gone or outdated.
    std::expected<std::vector<Document>, foundation::Error> query(
        const Caller& caller, const QuerySpec& query, std::vector<DocumentVersion>* versions = nullptr);
    // All writes or none.
    std::expected<CommitResult, foundation::Error> commit(const Caller& caller,
                                                          const std::vector<Write>& writes);

    // Changes whenever another connection committed to the file.
    std::int64_t dataVersion() { return database_->sql().dataVersion(); }

private:
    std::expected<std::optional<Document>, foundation::Error> load(const std::string& path);
    // The time of a commit (inside its transaction): now, or just after the last commit.
    std::expected<Timestamp, foundation::Error> commitTime();
    std::shared_ptr<BackendDatabase> database_;
    // Prepared once: a batch of thousands of writes reads each document first.
    std::optional<SqliteStatement> loadStatement_;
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
