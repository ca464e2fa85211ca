/*
 * Builds Firestore queries step by step and runs them through the client, once or as a live
 * listener. Each builder step copies the spec, changes the copy and wraps it in a new Query, so a
 * query can be shared and extended in several directions. A bad collection path is reported when
 * the query is run, through the callback on the main queue. Results come back as a QueryState and
 * are turned into a QuerySnapshot.
 */
#include "cloud/Query.hpp"

#include "FirestoreClient.hpp"
#include "cloud/Firestore.hpp"
#include "cloud/FirestoreErrorCode.hpp"
#include "cloud/backend/DocumentPath.hpp"

namespace cloud {

using backend::DocumentPath;

namespace {

// Takes the state by value so that the document data can be moved out instead of copied.
QuerySnapshot snapshotOf(const std::shared_ptr<Firestore>& firestore, QueryState state) {
    QuerySnapshot snapshot;
    snapshot.metadata = state.metadata;
    for (auto& document : state.documents) {
        snapshot.documents.emplace_back(firestore, document.path, std::move(document.data),
                                        document.metadata);
    }
    return snapshot;
}

// Gives nullopt for a usable path. The builders return a Query and have no way to report an error,
// so both ways of running a query call this first.
std::optional<foundation::Error> invalidCollection(const backend::QuerySpec& spec) {
    auto normalised = DocumentPath::normalised(spec.collectionPath);
    if (normalised && DocumentPath::isCollectionPath(*normalised)) return std::nullopt;
    return makeFirestoreError(FirestoreErrorCode::invalidArgument,
                              "Not a valid collection path: \"" + spec.collectionPath + "\"");
}

}  // namespace

Query Query::whereField(std::string field, QueryFilter filter) const {
    auto spec = spec_;
    spec.filters.push_back({std::move(field), filter.op, std::move(filter.value)});
    return Query(firestore_, std::move(spec));
}

Query Query::order(std::string field, bool descending) const {
    auto spec = spec_;
    spec.orders.push_back({std::move(field), descending});
    return Query(firestore_, std::move(spec));
}

Query Query::limit(std::int64_t count) const {
    auto spec = spec_;
    // Replaces an earlier limit, while filters and orders pile up: limit(10).limit(5) leaves 5.
    spec.limit = count;
    return Query(firestore_, std::move(spec));
}

void Query::getDocuments(FirestoreSource source, QuerySnapshotCallback completion) const {
    if (auto invalid = invalidCollection(spec_)) {
        foundation::DispatchQueue::main()->async(
            [completion = std::move(completion), error = *invalid]() mutable {
                completion(std::unexpected(error));
            });
        return;
    }
    // The callback holds the Firestore strongly, so the instance lives until the single answer has
    // arrived.
    firestore_->client().runQuery(spec_, source,
                                  [firestore = firestore_, completion = std::move(completion)](
                                      std::expected<QueryState, foundation::Error> state) mutable {
                                      if (!state)
                                          return completion(std::unexpected(std::move(state.error())));
                                      completion(snapshotOf(firestore, std::move(*state)));
                                  });
}

std::shared_ptr<ListenerRegistration> Query::addSnapshotListener(bool includeMetadataChanges,
                                                                 QuerySnapshotListener listener) const {
    // One flag shared by the registration, the client and the error block below. Clearing it
    // before that block runs keeps the error from the listener.
    auto active = std::make_shared<std::atomic<bool>>(true);
    auto registration = std::make_shared<ListenerRegistration>(active, nullptr);
    if (auto invalid = invalidCollection(spec_)) {
        foundation::DispatchQueue::main()->async([listener = std::move(listener), error = *invalid, active] {
            if (active->load()) listener(std::unexpected(error));
        });
        return registration;
    }
    // A listener can stay for long, so it must not keep the Firestore alive by itself. Updates
    // that arrive after the instance has gone are dropped.
    std::weak_ptr<Firestore> weak = firestore_;
    firestore_->client().listenQuery(
        spec_, includeMetadataChanges, active,
        [weak, listener = std::move(listener)](std::expected<QueryState, foundation::Error> state) {
            auto firestore = weak.lock();
            if (!firestore) return;
            if (!state) return listener(std::unexpected(std::move(state.error())));
            listener(snapshotOf(firestore, std::move(*state)));
        });
    return registration;
}

}  // namespace cloud
