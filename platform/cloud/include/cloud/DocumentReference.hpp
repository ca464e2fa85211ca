#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cloud/FirestoreCallbacks.hpp"
#include "cloud/FirestoreSource.hpp"
#include "cloud/ListenerRegistration.hpp"
#include "cloud/Value.hpp"

namespace cloud {

class CollectionReference;
class Firestore;

// A document by path ("users/abc"). Writes show in the client's cache (and its listeners) at
// once and complete when the server has taken them; while the server is unreachable they wait
// in a queue that survives restarts. A path that names no document makes every operation fail
// with invalidArgument.
class DocumentReference {
public:
    DocumentReference(std::shared_ptr<Firestore> firestore, std::string path);

    const std::string& path() const { return path_; }
    std::string documentID() const;
    CollectionReference parent() const;
    CollectionReference collection(const std::string& collectionPath) const;
    bool isValid() const { return valid_; }

    // Replaces the document.
    void setData(DocumentData data, FirestoreCompletion completion = {}) const;
    // With `merge`, only the given fields change (nested maps merge field by field).
    void setData(DocumentData data, bool merge, FirestoreCompletion completion = {}) const;
    // Only these dotted field paths change.
    void setData(DocumentData data, std::vector<std::string> mergeFields,
                 FirestoreCompletion completion = {}) const;
    // Changes dotted field paths of an existing document; notFound when there is none.
    void updateData(DocumentData fields, FirestoreCompletion completion = {}) const;
    void deleteDocument(FirestoreCompletion completion = {}) const;

    void getDocument(FirestoreSource source, DocumentSnapshotCallback completion) const;
    void getDocument(DocumentSnapshotCallback completion) const {
        getDocument(FirestoreSource::defaultSource, std::move(completion));
    }
    std::shared_ptr<ListenerRegistration> addSnapshotListener(bool includeMetadataChanges,
                                                              DocumentSnapshotListener listener) const;
    std::shared_ptr<ListenerRegistration> addSnapshotListener(DocumentSnapshotListener listener) const {
        return addSnapshotListener(false, std::move(listener));
    }

    const std::shared_ptr<Firestore>& firestore() const { return firestore_; }
    friend bool operator==(const DocumentReference& lhs, const DocumentReference& rhs) {
        return lhs.firestore_ == rhs.firestore_ && lhs.path_ == rhs.path_;
    }

private:
    std::shared_ptr<Firestore> firestore_;
    std::string path_;
    bool valid_ = false;
};

}  // namespace cloud
