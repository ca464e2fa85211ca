#pragma once

// The document store's client engine (internal): all of its state lives on one serial queue;
// answers and listener events go to the main queue.
#include <atomic>
#include <cstdint>
#include <expected>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "DocumentState.hpp"
#include "LocalStore.hpp"
#include "cloud/App.hpp"
#include "cloud/AuthTokenSource.hpp"
#include "cloud/FirestoreSource.hpp"
#include "cloud/backend/BackendDatabase.hpp"
#include "cloud/backend/DocumentServer.hpp"
#include "cloud/backend/QuerySpec.hpp"
#include "cloud/backend/Write.hpp"
#include "foundation/CompletionHandler.hpp"
#include "foundation/DispatchQueue.hpp"

namespace cloud {

class FirestoreClient : public std::enable_shared_from_this<FirestoreClient> {
public:
    using Done = foundation::CompletionHandler<void(std::optional<foundation::Error>)>;
    using DocumentDone = foundation::CompletionHandler<void(std::expected<DocumentState, foundation::Error>)>;
    using QueryDone = foundation::CompletionHandler<void(std::expected<QueryState, foundation::Error>)>;
    using DocumentEvent = std::function<void(std::expected<DocumentState, foundation::Error>)>;
    using QueryEvent = std::function<void(std::expected<QueryState, foundation::Error>)>;

    FirestoreClient(std::shared_ptr<App> app, std::shared_ptr<AuthTokenSource> tokens);
    void start();

    // Every callback below runs on the main queue.
    void write(std::vector<backend::Write> writes, Done done);
    void getDocument(std::string path, FirestoreSource source, DocumentDone done);
    void runQuery(backend::QuerySpec spec, FirestoreSource source, QueryDone done);
    void listenDocument(std::string path, bool includeMetadataChanges,
                        std::shared_ptr<std::atomic<bool>> active, DocumentEvent event);
    void listenQuery(backend::QuerySpec spec, bool includeMetadataChanges,
                     std::shared_ptr<std::atomic<bool>> active, QueryEvent event);
    void setNetworkEnabled(bool enabled, Done done);
    void waitForPendingWrites(Done done);

private:
    struct Listener {
        std::optional<std::string> documentPath;
        backend::QuerySpec query;
        bool includeMetadataChanges = false;
        std::shared_ptr<std::atomic<bool>> active;
        DocumentEvent documentEvent;
        QueryEvent queryEvent;
        bool serverSynced = false;
        bool ended = false;  // an error was delivered
        std::optional<DocumentState> lastDocument;
        std::optional<QueryState> lastQuery;
    };
    struct LocalView {
        std::optional<DocumentData> data;
        bool known = false;
        bool pending = false;
    };

    bool online() const;
    std::expected<backend::DocumentServer*, foundation::Error> server();
    std::expected<backend::Caller, foundation::Error> caller();
    std::optional<std::string> currentUid() const { return tokens_->uid(); }

    LocalView localView(const std::string& path);
    // The query's answer from `base` (the server's answer), else from every cached document of
    // the collection, with the queued writes on top.
    QueryState localQuery(const backend::QuerySpec& spec, bool fromCache,
                          std::optional<std::map<std::string, DocumentData>> base = std::nullopt);
    void storeServerDocuments(const std::vector<backend::DocumentServer::Document>& documents,
                              const backend::QuerySpec& spec);
    void storeCommitted(backend::DocumentServer::CommitResult& result);
    // Sends a batch at once when nothing of its user waits in the queue before it; false when
    // it must be queued (offline, or the server could not take it now).
    bool commitDirectly(const std::string& uid, std::vector<backend::Write>& writes, Done& done);

    std::expected<DocumentState, foundation::Error> readDocument(const std::string& path,
                                                                 FirestoreSource source);
    std::expected<QueryState, foundation::Error> readQuery(const backend::QuerySpec& spec,
                                                           FirestoreSource source);

    void refreshFromServer(std::uint64_t id, Listener& listener);
    void raiseLocal();
    void deliver(std::uint64_t id, Listener& listener, std::expected<DocumentState, foundation::Error> state);
    void deliver(std::uint64_t id, Listener& listener, std::expected<QueryState, foundation::Error> state);
    void flush();
    void completeWaiters();
    void scheduleTick();
    void tick();
    void dropInactiveListeners();

    std::shared_ptr<App> app_;
    std::shared_ptr<AuthTokenSource> tokens_;
    std::shared_ptr<foundation::DispatchQueue> queue_;
    // Everything below is used on `queue_` only.
    std::unique_ptr<LocalStore> store_;
    std::optional<foundation::Error> storeError_;
    std::shared_ptr<backend::BackendDatabase> database_;
    std::unique_ptr<backend::DocumentServer> documentServer_;
    std::int64_t lastDataVersion_ = -1;
    std::vector<LocalStore::Batch> pending_;
    std::map<std::int64_t, Done> completions_;
    std::vector<std::pair<std::int64_t, Done>> waiters_;
    std::map<std::uint64_t, Listener> listeners_;
    std::uint64_t nextListenerId_ = 1;
    bool networkEnabled_ = true;
    bool tickScheduled_ = false;
    bool wasOnline_ = false;
    double nextFlushAttempt_ = 0;
    double flushBackoff_ = 0;
};

}  // namespace cloud
