/*
 * Turns a document path into reads, writes and listeners on the client of the shared Firestore.
 * The constructor checks the path once and records the result in valid_, which every operation
 * tests before it reaches the client. The set, update and delete calls all pass through send as
 * batches of one write. An invalid path is reported through the callback on the main queue, not by
 * the call itself.
 */
#include "cloud/DocumentReference.hpp"

#include "FirestoreClient.hpp"
#include "cloud/CollectionReference.hpp"
#include "cloud/Firestore.hpp"
#include "cloud/FirestoreErrorCode.hpp"
#include "cloud/backend/DocumentPath.hpp"

namespace cloud {

using backend::DocumentPath;

namespace {

foundation::Error invalidPath(const std::string& path) {
    return makeFirestoreError(FirestoreErrorCode::invalidArgument,
                              "Not a valid document path: \"" + path + "\"");
}

}  // namespace

// An invalid path is kept unchanged with valid_ left as declared, so that the later error message
// can quote what the caller passed.
DocumentReference::DocumentReference(std::shared_ptr<Firestore> firestore, std::string path)
    : firestore_(std::move(firestore)), path_(std::move(path)) {
    if (auto normalised = DocumentPath::normalised(path_);
        normalised && DocumentPath::isDocumentPath(*normalised)) {
        path_ = *normalised;
        valid_ = true;
    }
}

std::string DocumentReference::documentID() const { return DocumentPath::lastSegment(path_); }
CollectionReference DocumentReference::parent() const {
    return CollectionReference(firestore_, DocumentPath::parent(path_));
}
CollectionReference DocumentReference::collection(const std::string& collectionPath) const {
    return CollectionReference(firestore_, path_ + "/" + collectionPath);
}

namespace {

// The completion may be empty here, hence the test before it is called. The error is posted rather
// than called directly, so a caller's completion does not run before its own call has returned.
void send(const DocumentReference& reference, backend::Write write, FirestoreCompletion completion) {
    if (!reference.isValid()) {
        foundation::DispatchQueue::main()->async(
            [completion = std::move(completion), path = reference.path()]() mutable {
                if (completion) completion(invalidPath(path));
            });
        return;
    }
    // The callers leave the path of the Write empty; it is filled in here, after the validity
    // check.
    write.path = reference.path();
    reference.firestore()->client().write({std::move(write)}, std::move(completion));
}

}  // namespace

void DocumentReference::setData(DocumentData data, FirestoreCompletion completion) const {
    send(*this, backend::Write{backend::Write::Kind::set, {}, std::move(data), false, std::nullopt},
         std::move(completion));
}

void DocumentReference::setData(DocumentData data, bool merge, FirestoreCompletion completion) const {
    send(*this, backend::Write{backend::Write::Kind::set, {}, std::move(data), merge, std::nullopt},
         std::move(completion));
}

void DocumentReference::setData(DocumentData data, std::vector<std::string> mergeFields,
                                FirestoreCompletion completion) const {
    // The optional is engaged even for an empty list, so "merge these zero fields" stays distinct
    // from the nullopt of a plain merge.
    send(*this, backend::Write{backend::Write::Kind::set, {}, std::move(data), true, std::move(mergeFields)},
         std::move(completion));
}

void DocumentReference::updateData(DocumentData fields, FirestoreCompletion completion) const {
    send(*this, backend::Write{backend::Write::Kind::update, {}, std::move(fields), false, std::nullopt},
         std::move(completion));
}

void DocumentReference::deleteDocument(FirestoreCompletion completion) const {
    send(*this, backend::Write{backend::Write::Kind::deleteDocument, {}, {}, false, std::nullopt},
         std::move(completion));
}

void DocumentReference::getDocument(FirestoreSource source, DocumentSnapshotCallback completion) const {
    if (!valid_) {
        foundation::DispatchQueue::main()->async(
            [completion = std::move(completion), path = path_]() mutable {
                completion(std::unexpected(invalidPath(path)));
            });
        return;
    }
    // The callback holds a strong reference to the Firestore, which the snapshot needs; it lasts
    // as long as this one read.
    firestore_->client().getDocument(
        path_, source,
        [firestore = firestore_,
         completion = std::move(completion)](std::expected<DocumentState, foundation::Error> state) mutable {
            if (!state) return completion(std::unexpected(std::move(state.error())));
            completion(DocumentSnapshot(firestore, state->path, std::move(state->data), state->metadata));
        });
}

std::shared_ptr<ListenerRegistration> DocumentReference::addSnapshotListener(
    bool includeMetadataChanges, DocumentSnapshotListener listener) const {
    // One flag is shared by the registration, the client's listener and the posted error below.
    // Once it is cleared, an event that is already waiting on the main queue is dropped as well.
    auto active = std::make_shared<std::atomic<bool>>(true);
    auto registration = std::make_shared<ListenerRegistration>(active, nullptr);
    if (!valid_) {
        foundation::DispatchQueue::main()->async([listener = std::move(listener), path = path_, active] {
            if (active->load()) listener(std::unexpected(invalidPath(path)));
        });
        return registration;
    }
    // The client stores this callback for the life of the listener, and the Firestore owns the
    // client. A strong capture would close a cycle and keep both alive, so the Firestore is locked
    // per event and the event is dropped when it is gone.
    std::weak_ptr<Firestore> weak = firestore_;
    firestore_->client().listenDocument(
        path_, includeMetadataChanges, active,
        [weak, listener = std::move(listener)](std::expected<DocumentState, foundation::Error> state) {
            auto firestore = weak.lock();
            if (!firestore) return;
            if (!state) return listener(std::unexpected(std::move(state.error())));
            listener(DocumentSnapshot(firestore, state->path, std::move(state->data), state->metadata));
        });
    return registration;
}

}  // namespace cloud
