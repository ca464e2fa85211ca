/*
 * Serves the reads, writes and listeners of one client on queue_ and posts their results to the
 * main queue. A read takes the server's answer, stores it in the local cache and lays the user's
 * queued writes over it, or falls back to the cache. A write is committed directly when it can be;
 * otherwise it is queued on disk and in pending_, and flush sends it later. While there is work
 * left, tick reschedules itself to flush and to refresh listeners. The members carry no lock, so
 * they must be touched from queue_, and start has to be enqueued first because it opens the store.
 */
#include "FirestoreClient.hpp"

#include <algorithm>

#include "cloud/AuthErrorCode.hpp"
#include "cloud/BackendConfiguration.hpp"
#include "cloud/FirestoreErrorCode.hpp"
#include "cloud/backend/DocumentPath.hpp"
#include "foundation/Clock.hpp"

namespace cloud {

using backend::DocumentPath;

namespace {

double now() { return foundation::Clock::shared()->date().timeIntervalSince1970; }

foundation::Error offlineError(std::string_view what) {
    return makeFirestoreError(FirestoreErrorCode::unavailable,
                              "Failed to get " + std::string(what) + " because the client is offline.");
}

// Decides between keeping work for later and giving up. A retryable error leaves a batch queued, a
// listener alive and a default read free to use the cache; for another Firestore code, such as
// permissionDenied, flush drops the batch and a listener ends.
bool isRetryable(const foundation::Error& error) {
    if (error.domain == kFirestoreErrorDomain) {
        const auto code = static_cast<FirestoreErrorCode>(error.code);
        return code == FirestoreErrorCode::unavailable || code == FirestoreErrorCode::unauthenticated ||
               code == FirestoreErrorCode::internal;
    }
    // Authentication trouble (no fresh token while the server is away) waits too.
    return true;
}

void onMain(foundation::Work work) { foundation::DispatchQueue::main()->async(std::move(work)); }

}  // namespace

FirestoreClient::FirestoreClient(std::shared_ptr<App> app, std::shared_ptr<AuthTokenSource> tokens)
    : app_(std::move(app)),
      tokens_(std::move(tokens)),
      queue_(foundation::DispatchQueue::make("com.zova.cloud.firestoreQueue")) {}

void FirestoreClient::start() {
    queue_->async([self = shared_from_this()] {
        auto store = LocalStore::open(self->app_->dataDirectory() / "firestore.sqlite");
        if (!store) {
            // Later reads and writes fail with this stored error. Code that listeners reach has to
            // test store_ instead, since it stays null.
            self->storeError_ =
                makeFirestoreError(FirestoreErrorCode::dataLoss,
                                   "The local cache cannot be opened: " + store.error().localizedDescription);
            return;
        }
        self->store_ = std::move(*store);
        // Writes queued by an earlier run go out as soon as the server can take them.
        self->pending_ = self->store_->batches();
        if (!self->pending_.empty()) self->scheduleTick();
    });
}

// --- server access --------------------------------------------------------------------------

bool FirestoreClient::online() const { return networkEnabled_ && !BackendConfiguration::isServerOffline(); }

// Opens the backend on first use and then keeps it. The returned pointer is owned by
// documentServer_ and must not be deleted or stored elsewhere.
std::expected<backend::DocumentServer*, foundation::Error> FirestoreClient::server() {
    if (!online()) return std::unexpected(offlineError("the server's answer"));
    if (!documentServer_) {
        auto database = backend::BackendDatabase::open(app_->backendPath());
        if (!database)
            return std::unexpected(
                makeFirestoreError(FirestoreErrorCode::unavailable, database.error().localizedDescription));
        database_ = *database;
        documentServer_ = std::make_unique<backend::DocumentServer>(database_);
        // Taking the version at opening gives tick a starting point, so data that was there before
        // does not count as a change.
        lastDataVersion_ = documentServer_->dataVersion();
    }
    return documentServer_.get();
}

// Besides identifying the user, a success guarantees that documentServer_ is open: the readers,
// commitDirectly and flush dereference it right after this call without another check. Without a
// session the result is a default Caller, not an error.
std::expected<backend::Caller, foundation::Error> FirestoreClient::caller() {
    auto session = tokens_->validSession(false);
    if (!session)
        return std::unexpected(
            makeFirestoreError(FirestoreErrorCode::unavailable, session.error().localizedDescription));
    auto documents = server();
    if (!documents) return std::unexpected(documents.error());
    if (!*session) return backend::Caller{};
    auto who = (*documents)->authenticate((*session)->idToken);
    // Just the unauthenticated code goes on to the refresh; a success or another error is returned
    // as it is.
    if (who || who.error().code != static_cast<long>(FirestoreErrorCode::unauthenticated)) return who;
    // The token is no longer honoured though it has not expired (sessions were revoked): a
    // refresh either brings a new one or ends the session.
    auto refreshed = tokens_->validSession(true);
    // With no new session the first refusal is returned. Its code is unauthenticated, which
    // isRetryable accepts, so queued batches are kept.
    if (!refreshed || !*refreshed) return who;
    return (*documents)->authenticate((*refreshed)->idToken);
}

// --- the local view -------------------------------------------------------------------------

FirestoreClient::LocalView FirestoreClient::localView(const std::string& path) {
    LocalView view;
    if (store_) {
        auto cached = store_->remote(path);
        // The outer optional says whether the cache knows the path, the inner one whether the
        // document exists. A document recorded as deleted therefore gives known = true with empty
        // data, unlike a path the cache has not heard of.
        if (cached) {
            view.known = true;
            view.data = *cached;
        }
    }
    const auto uid = currentUid();
    // Signed out, the view is the cache alone. Queued writes are shown to the user who made them
    // and to nobody else.
    if (!uid) return view;
    const Timestamp stamp = Timestamp::now();
    // Queued writes hold normalised paths (they are normalised before they are queued).
    for (const auto& batch : pending_) {
        if (batch.uid != *uid) continue;
        for (const auto& write : batch.writes) {
            if (write.path != path) continue;
            // Each write builds on the result of the one before it, so the order of pending_
            // matters. Server timestamps resolve to null, as their real value is not known before
            // the commit.
            auto next =
                backend::applyWrite(write, view.data, stamp, backend::ServerTimestampResolution::null);
            view.pending = true;
            view.known = true;
            // When a write cannot be applied, the data stays as it was, but the view still counts
            // as pending and known.
            if (next) view.data = std::move(*next);
        }
    }
    return view;
}

QueryState FirestoreClient::localQuery(const backend::QuerySpec& spec, bool fromCache,
                                       std::optional<std::map<std::string, DocumentData>> base) {
    // An engaged but empty base is a server answer of zero documents, so the cache must not fill
    // it up. Without a base, the cache supplies the candidates whatever fromCache says; that
    // parameter merely labels the result.
    const bool fromServer = base.has_value();
    std::map<std::string, DocumentData> candidates;
    if (base) candidates = std::move(*base);
    // One pass over the queue: each queued write of this collection applied in order on top of
    // what the server answered or the cache holds.
    std::map<std::string, std::optional<DocumentData>> overlays;
    if (const auto uid = currentUid()) {
        const Timestamp stamp = Timestamp::now();
        for (const auto& batch : pending_) {
            if (batch.uid != *uid) continue;
            for (const auto& write : batch.writes) {
                if (DocumentPath::parent(write.path) != spec.collectionPath) continue;
                auto [entry, inserted] = overlays.try_emplace(write.path);
                // The starting value is looked up for the first write to a path. Later writes to
                // it continue from the overlay, or they would undo the earlier ones.
                if (inserted) {
                    auto answered = candidates.find(write.path);
                    if (answered != candidates.end()) {
                        entry->second = answered->second;
                    } else if (store_) {
                        // Not in the server's answer: what the cache knows of it is current.
                        if (auto known = store_->remote(write.path)) entry->second = *known;
                    }
                }
                auto next = backend::applyWrite(write, entry->second, stamp,
                                                backend::ServerTimestampResolution::null);
                if (next) entry->second = std::move(*next);
            }
        }
    }
    if (!fromServer && store_) {
        // The cache's own answer without the documents the queue changes: nothing beyond it can
        // rank within the limit once those are added back.
        std::set<std::string> changed;
        for (const auto& [path, data] : overlays) changed.insert(path);
        // For example, with a limit of 2, a, b and c cached in that order and a queued delete of
        // a, leaving out a yields b and c. Asking without the exclusion would yield a and b, and b
        // alone after the delete.
        for (auto& entry : store_->answer(spec, changed)) candidates.emplace(entry.path, *entry.data);
    }
    for (auto& [path, data] : overlays) {
        if (data) {
            // An overlay replaces the candidate or adds a new one; an empty overlay means that the
            // queue leaves no document, so the candidate goes.
            candidates[path] = std::move(*data);
        } else {
            candidates.erase(path);
        }
    }
    std::vector<backend::QuerySpec::Candidate> list;
    list.reserve(candidates.size());
    for (auto& [path, data] : candidates) list.push_back({path, std::move(data)});
    QueryState state;
    state.metadata.isFromCache = fromCache;
    // The query runs again over the merged set, because a queued write can make a document enter,
    // leave or move within the result.
    for (auto& candidate : spec.run(std::move(list))) {
        // Pending is set per returned document, and the result as a whole is pending if one of
        // them is. A document removed by a queued delete is not in the list and so does not set
        // the flag.
        const bool pending = overlays.contains(candidate.path);
        state.metadata.hasPendingWrites = state.metadata.hasPendingWrites || pending;
        state.documents.push_back(
            DocumentState{candidate.path, std::move(candidate.data), SnapshotMetadata{fromCache, pending}});
    }
    return state;
}

void FirestoreClient::storeServerDocuments(const std::vector<backend::DocumentServer::Document>& documents,
                                           const backend::QuerySpec& spec) {
    if (!store_) return;
    auto transaction = store_->begin();
    std::set<std::string> returned;
    for (const auto& document : documents) {
        // Documents whose update time is already in the cache are not written again, which spares
        // the disk when a poll returns mostly unchanged data.
        if (store_->remoteUpdateTime(document.path) != document.updateTime)
            store_->putRemote(document.path, document.data, document.updateTime, document.encoded);
        returned.insert(document.path);
    }
    // The server's answer is the truth for the stretch of the collection it covers: a cached
    // document that would answer the query in its place is gone or outdated on the server,
    // and the cache must not answer with it later. Each round forgets at least one (bounded
    // should the cache file refuse to forget).
    bool forgot = true;
    for (int round = 0; forgot && round < 1000; ++round) {
        forgot = false;
        // Forgetting a document lets the next cached one move up into the limit, so one pass may
        // not be enough. With a limit of 2, a server answer of b and c, and a, b and c cached, the
        // first round sees a and b and forgets a; the second sees b and c and stops.
        for (const auto& entry : store_->answer(spec)) {
            if (returned.contains(entry.path)) continue;
            // Forgotten, not stored as deleted: the answer does not tell whether the document is
            // gone or has merely stopped matching the query.
            store_->forgetRemote(entry.path);
            forgot = true;
        }
    }
    if (transaction) (void)transaction->commit();
}

void FirestoreClient::storeCommitted(backend::DocumentServer::CommitResult& result) {
    if (!store_) return;
    auto transaction = store_->begin();
    for (auto& [path, document] : result) {
        if (document) {
            store_->putRemote(path, document->data, document->updateTime, document->encoded);
        } else {
            // A deletion is recorded as a known absence, so a later offline read can answer that
            // the document does not exist instead of failing.
            store_->putRemote(path, std::nullopt);
        }
    }
    if (transaction) (void)transaction->commit();
}

// --- reads ----------------------------------------------------------------------------------

std::expected<DocumentState, foundation::Error> FirestoreClient::readDocument(const std::string& path,
                                                                              FirestoreSource source) {
    // The source decides what a failure means. With server, each error is returned; with the
    // default, a retryable one falls through to the cache below and others are returned; with
    // cache, the server is not asked at all.
    if (source != FirestoreSource::cache) {
        auto who = caller();
        if (who) {
            auto answer = (*documentServer_).get(*who, path);
            if (answer) {
                if (store_) {
                    if (*answer) {
                        store_->putRemote(path, (*answer)->data, (*answer)->updateTime);
                    } else {
                        store_->putRemote(path, std::nullopt);
                    }
                }
                // The answer was stored just above, so the local view is now that answer with the
                // user's queued writes on top. This order is what makes a read reflect writes that
                // have not been sent yet.
                auto view = localView(path);
                return DocumentState{path, std::move(view.data), SnapshotMetadata{false, view.pending}};
            }
            if (!isRetryable(answer.error()) || source == FirestoreSource::server)
                return std::unexpected(answer.error());
        } else if (source == FirestoreSource::server || !isRetryable(who.error())) {
            return std::unexpected(who.error());
        }
    }
    auto view = localView(path);
    // Unknown means that neither the cache nor a queued write of this user mentions the path. A
    // document known to be absent passes this test and returns a state with empty data.
    if (!view.known) {
        if (source == FirestoreSource::cache) {
            return std::unexpected(makeFirestoreError(FirestoreErrorCode::unavailable,
                                                      "Failed to get document from cache. (However, this "
                                                      "document may exist on the server. Run again without "
                                                      "setting source to FirestoreSourceCache to attempt to "
                                                      "retrieve the document from the server.)"));
        }
        return std::unexpected(offlineError("document"));
    }
    return DocumentState{path, std::move(view.data), SnapshotMetadata{true, view.pending}};
}

std::expected<QueryState, foundation::Error> FirestoreClient::readQuery(const backend::QuerySpec& spec,
                                                                        FirestoreSource source) {
    if (source != FirestoreSource::cache) {
        auto who = caller();
        if (who) {
            auto answer = documentServer_->query(*who, spec);
            if (answer) {
                // This has to come before the loop below, which moves the data out of the answer.
                storeServerDocuments(*answer, spec);
                std::map<std::string, DocumentData> base;
                for (auto& document : *answer) base.emplace(document.path, std::move(document.data));
                return localQuery(spec, false, std::move(base));
            }
            if (!isRetryable(answer.error()) || source == FirestoreSource::server)
                return std::unexpected(answer.error());
        } else if (source == FirestoreSource::server || !isRetryable(who.error())) {
            return std::unexpected(who.error());
        }
    }
    // Unlike a document read, this cannot fail for lack of cached data: with nothing cached or
    // queued the result is an empty list marked as from the cache.
    return localQuery(spec, true);
}

void FirestoreClient::getDocument(std::string path, FirestoreSource source, DocumentDone done) {
    queue_->async([self = shared_from_this(), path = std::move(path), source,
                   done = std::move(done)]() mutable {
        auto result =
            self->storeError_ ? std::unexpected(*self->storeError_) : self->readDocument(path, source);
        onMain([done = std::move(done), result = std::move(result)]() mutable { done(std::move(result)); });
    });
}

void FirestoreClient::runQuery(backend::QuerySpec spec, FirestoreSource source, QueryDone done) {
    queue_->async([self = shared_from_this(), spec = std::move(spec), source,
                   done = std::move(done)]() mutable {
        auto result = self->storeError_ ? std::unexpected(*self->storeError_) : self->readQuery(spec, source);
        onMain([done = std::move(done), result = std::move(result)]() mutable { done(std::move(result)); });
    });
}

// --- writes ---------------------------------------------------------------------------------

void FirestoreClient::write(std::vector<backend::Write> writes, Done done) {
    // Tries the server first and queues the batch if that is not possible. Validation and the
    // sign-in check come before either path, so a batch that fails them leaves no trace in the
    // store or in pending_.
    queue_->async([self = shared_from_this(), writes = std::move(writes), done = std::move(done)]() mutable {
        // Moves done out, so it can be used once; each use below returns immediately.
        auto fail = [&](foundation::Error error) {
            onMain([done = std::move(done), error = std::move(error)]() mutable {
                if (done) done(std::move(error));
            });
        };
        if (self->storeError_) return fail(*self->storeError_);
        // No write without a signed-in user: it could never be sent on anyone's behalf.
        const auto uid = self->currentUid();
        if (!uid)
            return fail(makeFirestoreError(FirestoreErrorCode::permissionDenied, "No user is signed in."));
        for (auto& write : writes) {
            auto path = DocumentPath::normalised(write.path);
            if (!path || !DocumentPath::isDocumentPath(*path)) {
                return fail(makeFirestoreError(FirestoreErrorCode::invalidArgument,
                                               "Not a document path: " + write.path));
            }
            // The local views compare paths as plain strings, so a path queued in another spelling
            // would not show up in them.
            write.path = *path;
        }
        // The server refuses a batch with misused transforms itself.
        if (self->commitDirectly(*uid, writes, done)) return;
        // Misused transforms are the caller's mistake: refuse the batch before it is queued.
        for (const auto& write : writes) {
            // The batch is tried on an empty document just to find misuse. Other errors are
            // ignored here, because they may depend on the real document, which the server judges
            // later.
            auto checked = backend::applyWrite(write, DocumentData{}, Timestamp(),
                                               backend::ServerTimestampResolution::null);
            if (!checked && checked.error().code == static_cast<long>(FirestoreErrorCode::invalidArgument)) {
                return fail(checked.error());
            }
        }
        // The store assigns the id, so it goes first; if it fails, nothing has been added in
        // memory and the caller gets the error.
        auto id = self->store_->addBatch(*uid, writes);
        if (!id)
            return fail(makeFirestoreError(FirestoreErrorCode::dataLoss, id.error().localizedDescription));
        self->pending_.push_back(LocalStore::Batch{*id, *uid, std::move(writes)});
        // Completions live in memory only, so batches reloaded by start have none. Empty ones are
        // not stored, which lets flush call what it finds without a test.
        if (done) self->completions_.emplace(*id, std::move(done));
        // Listeners see the write now, before the server has answered.
        self->raiseLocal();
        // A new write cancels the pause left by earlier failures, so flush tries the whole queue
        // again at once.
        self->nextFlushAttempt_ = 0;
        self->flush();
        self->scheduleTick();
    });
}

// Returns true when the server has decided on the batch, whether it accepted or refused it; done
// then gets the outcome. False means that the caller must queue the batch.
bool FirestoreClient::commitDirectly(const std::string& uid, std::vector<backend::Write>& writes,
                                     Done& done) {
    // Batches of one user reach the server in the order they were made.
    const bool queuedBefore =
        std::ranges::any_of(pending_, [&](const LocalStore::Batch& b) { return b.uid == uid; });
    // The pause set by flush applies here too, so direct writes do not get round it while the
    // server is failing.
    if (queuedBefore || !online() || now() < nextFlushAttempt_) return false;
    auto who = caller();
    if (!who) return false;
    auto result = documentServer_->commit(*who, writes);
    if (!result && isRetryable(result.error())) return false;
    std::optional<foundation::Error> error;
    if (!result) error = result.error();
    // The server has the batch: the caller may go on while the cache takes it (reads come
    // after it on this queue).
    onMain([done = std::move(done), error = std::move(error)]() mutable {
        if (done) done(std::move(error));
    });
    // The cache must take the result before raiseLocal, which reads from it; otherwise listeners
    // would be shown the state before the write.
    if (result) storeCommitted(*result);
    raiseLocal();
    completeWaiters();
    return true;
}

// Sends the current user's batches one by one, oldest first, until none is left or one fails with
// a retryable error. Batches of other users stay in the queue.
void FirestoreClient::flush() {
    if (!store_ || !online() || now() < nextFlushAttempt_) return;
    const auto uid = currentUid();
    bool changed = false;
    while (uid) {
        // The search starts afresh in each round because the erase below invalidates the iterator.
        auto batch =
            std::ranges::find_if(pending_, [&](const LocalStore::Batch& b) { return b.uid == *uid; });
        if (batch == pending_.end()) break;
        auto who = caller();
        // The third argument joins the client id and the batch id, such as "x:7" for batch 7, and
        // stays the same when this batch is tried again.
        std::expected<backend::DocumentServer::CommitResult, foundation::Error> result =
            who ? documentServer_->commit(*who, batch->writes,
                                          store_->clientId() + ":" + std::to_string(batch->id))
                : std::expected<backend::DocumentServer::CommitResult, foundation::Error>(
                      std::unexpected(who.error()));
        if (!result && isRetryable(result.error())) {
            // Kept for later, with a growing pause so a broken server is not hammered.
            flushBackoff_ = flushBackoff_ == 0 ? 1 : std::min(flushBackoff_ * 2, 30.0);
            nextFlushAttempt_ = now() + flushBackoff_;
            // Stopping at the first retryable failure keeps the order: a later batch must not
            // overtake this one.
            break;
        }
        flushBackoff_ = 0;
        // Copied because the erase below destroys the batch, while the completion is looked up
        // afterwards.
        const auto id = batch->id;
        // A refused batch is removed like an accepted one, since sending it again would not help
        // and it would block those behind it.
        store_->removeBatch(id);
        pending_.erase(batch);
        if (result) storeCommitted(*result);
        changed = true;
        if (auto completion = completions_.extract(id)) {
            std::optional<foundation::Error> error;
            if (!result) error = result.error();
            onMain([done = std::move(completion.mapped()), error = std::move(error)]() mutable {
                done(std::move(error));
            });
        }
    }
    // Raised once after the loop, not per batch. After a refusal this also takes the rejected
    // change out of what listeners see.
    if (changed) raiseLocal();
    completeWaiters();
}

void FirestoreClient::completeWaiters() {
    const auto uid = currentUid();
    // Each waiter carries the highest batch id it has to wait for. With a waiter at 5 and batches
    // 4 and 6 queued, it waits for 4 alone; 6 came later and does not hold it back. When nobody is
    // signed in, no batch counts and all waiters complete.
    std::erase_if(waiters_, [&](auto& waiter) {
        const bool waiting = uid && std::ranges::any_of(pending_, [&](const LocalStore::Batch& b) {
                                 return b.uid == *uid && b.id <= waiter.first;
                             });
        if (waiting) return false;
        onMain([done = std::move(waiter.second)]() mutable { done(std::nullopt); });
        return true;
    });
}

void FirestoreClient::waitForPendingWrites(Done done) {
    queue_->async([self = shared_from_this(), done = std::move(done)]() mutable {
        // The last batch may belong to another user; completeWaiters compares just the current
        // user's ids with it. An empty queue gives 0, and the waiter is then looked at
        // immediately.
        const std::int64_t last = self->pending_.empty() ? 0 : self->pending_.back().id;
        self->waiters_.emplace_back(last, std::move(done));
        self->completeWaiters();
        self->scheduleTick();
    });
}

void FirestoreClient::setNetworkEnabled(bool enabled, Done done) {
    queue_->async([self = shared_from_this(), enabled, done = std::move(done)]() mutable {
        self->networkEnabled_ = enabled;
        self->nextFlushAttempt_ = 0;
        // Ticking here, not at the next poll, means that listeners are told of the change and the
        // queue is flushed before the completion is posted.
        self->tick();
        onMain([done = std::move(done)]() mutable {
            if (done) done(std::nullopt);
        });
    });
}

// --- listeners ------------------------------------------------------------------------------

void FirestoreClient::listenDocument(std::string path, bool includeMetadataChanges,
                                     std::shared_ptr<std::atomic<bool>> active, DocumentEvent event) {
    queue_->async([self = shared_from_this(), path = std::move(path), includeMetadataChanges,
                   active = std::move(active), event = std::move(event)]() mutable {
        Listener listener;
        listener.documentPath = path;
        listener.includeMetadataChanges = includeMetadataChanges;
        listener.active = std::move(active);
        listener.documentEvent = std::move(event);
        const auto id = self->nextListenerId_++;
        auto& stored = self->listeners_.emplace(id, std::move(listener)).first->second;
        auto view = self->localView(path);
        // Online with nothing known, the first event waits for the server; an early one would
        // claim that the document does not exist. Offline no better answer is coming, so the empty
        // state is delivered.
        if (view.known || !self->online()) {
            self->deliver(id, stored,
                          DocumentState{path, std::move(view.data), SnapshotMetadata{true, view.pending}});
        }
        // The server's answer follows as a second event, which deliver suppresses if it brings
        // nothing new.
        self->refreshFromServer(id, stored);
        self->scheduleTick();
    });
}

void FirestoreClient::listenQuery(backend::QuerySpec spec, bool includeMetadataChanges,
                                  std::shared_ptr<std::atomic<bool>> active, QueryEvent event) {
    queue_->async([self = shared_from_this(), spec = std::move(spec), includeMetadataChanges,
                   active = std::move(active), event = std::move(event)]() mutable {
        Listener listener;
        listener.query = spec;
        listener.includeMetadataChanges = includeMetadataChanges;
        listener.active = std::move(active);
        listener.queryEvent = std::move(event);
        const auto id = self->nextListenerId_++;
        auto& stored = self->listeners_.emplace(id, std::move(listener)).first->second;
        auto local = self->localQuery(spec, true);
        // An empty local result may just mean an empty cache, so while online it is held back
        // until the server has been asked.
        if (!local.documents.empty() || !self->online()) self->deliver(id, stored, std::move(local));
        self->refreshFromServer(id, stored);
        self->scheduleTick();
    });
}

// Reads with the server source so that failures come back as errors and are not hidden by the
// cache. A retryable one leaves the listener unsynced, and tick tries it again; any other is
// delivered and ends the listener.
void FirestoreClient::refreshFromServer(std::uint64_t id, Listener& listener) {
    if (listener.ended || !listener.active->load()) return;
    if (listener.documentPath) {
        auto state = readDocument(*listener.documentPath, FirestoreSource::server);
        if (!state && isRetryable(state.error())) {
            listener.serverSynced = false;
            auto view = localView(*listener.documentPath);
            // Falls back to the local view, except when the listener has seen nothing yet, the
            // document is unknown and the client is online: then it keeps waiting.
            if (listener.lastDocument || view.known || !online()) {
                deliver(id, listener,
                        DocumentState{*listener.documentPath, std::move(view.data),
                                      SnapshotMetadata{true, view.pending}});
            }
            return;
        }
        // Must be read before state is moved into deliver.
        listener.serverSynced = state.has_value();
        deliver(id, listener, std::move(state));
        return;
    }
    auto state = readQuery(listener.query, FirestoreSource::server);
    if (!state && isRetryable(state.error())) {
        listener.serverSynced = false;
        if (listener.lastQuery || !online()) deliver(id, listener, localQuery(listener.query, true));
        return;
    }
    listener.serverSynced = state.has_value();
    deliver(id, listener, std::move(state));
}

// Recomputes what each live listener sees from the cache and the queue, without asking the server.
// It runs after these change, and when the connection is lost.
void FirestoreClient::raiseLocal() {
    for (auto& [id, listener] : listeners_) {
        if (listener.ended || !listener.active->load()) continue;
        // A listener that is in step with the server keeps that label here, as its last answer is
        // already in the cache.
        const bool fromCache = !listener.serverSynced;
        if (listener.documentPath) {
            auto view = localView(*listener.documentPath);
            // Nothing was shown and nothing is known, so there is no change to report yet.
            if (!view.known && !listener.lastDocument) continue;
            deliver(id, listener,
                    DocumentState{*listener.documentPath, std::move(view.data),
                                  SnapshotMetadata{fromCache, view.pending}});
        } else {
            deliver(id, listener, localQuery(listener.query, fromCache));
        }
    }
}

// Compares the new state with the last one and posts an event if there is something to tell. A
// move from cache to server with equal data, for instance, reaches just the listeners that asked
// for metadata changes.
void FirestoreClient::deliver(std::uint64_t, Listener& listener,
                              std::expected<DocumentState, foundation::Error> state) {
    if (state) {
        if (listener.lastDocument) {
            const bool sameData = listener.lastDocument->data == state->data;
            const bool sameMetadata = listener.lastDocument->metadata == state->metadata;
            if (sameData && (sameMetadata || !listener.includeMetadataChanges)) {
                // Remembered even though no event is sent, so the next comparison is made against
                // the current state.
                listener.lastDocument = *state;
                return;
            }
        }
        listener.lastDocument = *state;
    } else {
        // An error ends the listener, as on the platform.
        listener.ended = true;
    }
    onMain([event = listener.documentEvent, active = listener.active, state = std::move(state)]() mutable {
        // Tested again on the main queue, as the listener may have been removed after this event
        // was posted.
        if (active->load()) event(std::move(state));
    });
}

void FirestoreClient::deliver(std::uint64_t, Listener& listener,
                              std::expected<QueryState, foundation::Error> state) {
    if (state) {
        if (listener.lastQuery) {
            // Compares paths and data in order and leaves metadata out, so a mere change of order
            // counts as new data.
            auto sameDocuments = [](const QueryState& a, const QueryState& b) {
                return std::ranges::equal(a.documents, b.documents,
                                          [](const DocumentState& x, const DocumentState& y) {
                                              return x.path == y.path && x.data == y.data;
                                          });
            };
            const bool sameData = sameDocuments(*listener.lastQuery, *state);
            // Full equality also covers the metadata of each document, so a single document that
            // stops being pending is noticed.
            const bool sameMetadata = *listener.lastQuery == *state;
            if (sameData && (sameMetadata || !listener.includeMetadataChanges)) {
                listener.lastQuery = *state;
                return;
            }
        }
        listener.lastQuery = *state;
    } else {
        listener.ended = true;
    }
    onMain([event = listener.queryEvent, active = listener.active, state = std::move(state)]() mutable {
        if (active->load()) event(std::move(state));
    });
}

void FirestoreClient::dropInactiveListeners() {
    std::erase_if(listeners_,
                  [](const auto& entry) { return entry.second.ended || !entry.second.active->load(); });
}

// --- the poll -------------------------------------------------------------------------------

void FirestoreClient::scheduleTick() {
    // At most one delayed tick is outstanding, however many calls ask for one.
    if (tickScheduled_) return;
    tickScheduled_ = true;
    // A weak pointer, so that a waiting poll does not keep the client alive after its Firestore is
    // gone.
    queue_->asyncAfter(BackendConfiguration::pollInterval(), [weak = weak_from_this()] {
        auto self = weak.lock();
        if (!self) return;
        // Cleared before tick runs, because tick may schedule the next one at its end and would
        // otherwise be turned away.
        self->tickScheduled_ = false;
        self->tick();
    });
}

// One round of the poll: drop dead listeners, follow changes between offline and online, send
// queued writes, then refresh the listeners that need it.
void FirestoreClient::tick() {
    dropInactiveListeners();
    const bool isOnline = online();
    if (!isOnline) {
        // Listeners that had the server's word now only have the cache's.
        if (wasOnline_) {
            for (auto& [id, listener] : listeners_) listener.serverSynced = false;
            raiseLocal();
        }
        wasOnline_ = false;
    } else {
        const bool cameBack = !wasOnline_;
        wasOnline_ = true;
        // The pause belonged to the time before the connection returned, so the flush below may
        // start at once.
        if (cameBack) nextFlushAttempt_ = 0;
        // Queued writes go out before the listeners are refreshed, so the refresh can already read
        // their results from the server.
        flush();
        auto documents = server();
        if (documents) {
            const auto version = (*documents)->dataVersion();
            const bool changedElsewhere = version != lastDataVersion_;
            lastDataVersion_ = version;
            for (auto& [id, listener] : listeners_) {
                // Three reasons to ask again: the data version moved, the connection is back, or
                // this listener's last attempt failed. The last one also covers a server opened
                // just now, whose version cannot differ yet.
                if (changedElsewhere || cameBack || !listener.serverSynced) refreshFromServer(id, listener);
            }
        }
    }
    // flush returns early when offline or pausing and then skips its own call, so waiters freed by
    // a sign-out are found here.
    completeWaiters();
    // Queued writes of a user who is signed out wait for that user's next sign-in, which only
    // the poll notices.
    if (!listeners_.empty() || !pending_.empty() || !waiters_.empty()) scheduleTick();
}

}  // namespace cloud
