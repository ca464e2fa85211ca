#include "cloud/Query.hpp"

#include "FirestoreClient.hpp"
#include "cloud/CollectionReference.hpp"
#include "cloud/DocumentReference.hpp"
#include "cloud/Firestore.hpp"
#include "cloud/FirestoreErrorCode.hpp"
#include "cloud/backend/DocumentPath.hpp"
#include "foundation/UUID.hpp"

namespace cloud {

using backend::DocumentPath;

namespace {

QuerySnapshot snapshotOf(const std::shared_ptr<Firestore>& firestore, QueryState state) {
    QuerySnapshot snapshot;
    snapshot.metadata = state.metadata;
    for (auto& document : state.documents) {
        snapshot.documents.emplace_back(firestore, document.path, std::move(document.data), document.metadata);
    }
    return snapshot;
}

std::optional<foundation::Error> invalidCollection(const backend::QuerySpec& spec) {
    auto normalised = DocumentPath::normalised(spec.collectionPath);
    if (normalised && DocumentPath::isCollectionPath(*normalised)) return std::nullopt;
    return makeFirestoreError(FirestoreErrorCode::invalidArgument, "Not a valid collection path: \"" + spec.collectionPath + "\"");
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
    spec.limit = count;
    return Query(firestore_, std::move(spec));
}

void Query::getDocuments(FirestoreSource source, QuerySnapshotCallback completion) const {
    if (auto invalid = invalidCollection(spec_)) {
        foundation::DispatchQueue::main()->async([completion = std::move(completion), error = *invalid]() mutable {
            completion(std::unexpected(error));
        });
        return;
    }
    firestore_->client().runQuery(
        spec_, source,
        [firestore = firestore_, completion = std::move(completion)](std::expected<QueryState, foundation::Error> state) mutable {
            if (!state) return completion(std::unexpected(std::move(state.error())));
            completion(snapshotOf(firestore, std::move(*state)));
        });
}

std::shared_ptr<ListenerRegistration> Query::addSnapshotListener(bool includeMetadataChanges, QuerySnapshotListener listener) const {
    auto active = std::make_shared<std::atomic<bool>>(true);
    auto registration = std::make_shared<ListenerRegistration>(active, nullptr);
    if (auto invalid = invalidCollection(spec_)) {
        foundation::DispatchQueue::main()->async([listener = std::move(listener), error = *invalid, active] {
            if (active->load()) listener(std::unexpected(error));
        });
        return registration;
    }
    std::weak_ptr<Firestore> weak = firestore_;
    firestore_->client().listenQuery(spec_, includeMetadataChanges, active,
                                     [weak, listener = std::move(listener)](std::expected<QueryState, foundation::Error> state) {
                                         auto firestore = weak.lock();
                                         if (!firestore) return;
                                         if (!state) return listener(std::unexpected(std::move(state.error())));
                                         listener(snapshotOf(firestore, std::move(*state)));
                                     });
    return registration;
}

CollectionReference::CollectionReference(std::shared_ptr<Firestore> firestore, std::string path)
    : Query(std::move(firestore), backend::QuerySpec{DocumentPath::normalised(path).value_or(path), {}, {}, std::nullopt}) {}

std::string CollectionReference::collectionID() const { return DocumentPath::lastSegment(spec_.collectionPath); }

DocumentReference CollectionReference::document(const std::string& documentPath) const {
    return DocumentReference(firestore_, spec_.collectionPath + "/" + documentPath);
}

DocumentReference CollectionReference::document() const {
    // Twenty random characters of the same alphabet as the platform's ids.
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string id;
    while (id.size() < 20) {
        const foundation::UUID random;
        for (auto byte : random.bytes()) {
            if (byte < 248 && id.size() < 20) id += kAlphabet[byte % 62];
        }
    }
    return document(id);
}

DocumentReference CollectionReference::addDocument(DocumentData data, FirestoreCompletion completion) const {
    auto reference = document();
    reference.setData(std::move(data), std::move(completion));
    return reference;
}

}  // namespace cloud
