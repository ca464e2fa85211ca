/*
 * Collects document writes in memory and hands them to the client together on commit. The setters
 * return the batch for chaining and never fail; a bad document path only sets a flag, which commit
 * turns into an error for the whole batch. A batch goes through commit once.
 */
#include "cloud/WriteBatch.hpp"

#include "FirestoreClient.hpp"
#include "cloud/Firestore.hpp"
#include "cloud/FirestoreErrorCode.hpp"
#include "foundation/FatalError.hpp"

namespace cloud {

namespace {

backend::Write writeFor(const DocumentReference& document, backend::Write::Kind kind, DocumentData data,
                        bool merge, std::optional<std::vector<std::string>> mergeFields) {
    return backend::Write{kind, document.path(), std::move(data), merge, std::move(mergeFields)};
}

}  // namespace

WriteBatch& WriteBatch::setData(DocumentData data, const DocumentReference& document, bool merge) {
    // The flag is sticky: a later valid document does not clear it.
    invalid_ = invalid_ || !document.isValid();
    writes_.push_back(writeFor(document, backend::Write::Kind::set, std::move(data), merge, std::nullopt));
    return *this;
}

WriteBatch& WriteBatch::setData(DocumentData data, const DocumentReference& document,
                                std::vector<std::string> mergeFields) {
    // Naming fields implies a merge, so the flag passed on is true. The list is handed over even
    // when empty, which keeps it distinct from the nullopt of the other overload.
    invalid_ = invalid_ || !document.isValid();
    writes_.push_back(
        writeFor(document, backend::Write::Kind::set, std::move(data), true, std::move(mergeFields)));
    return *this;
}

WriteBatch& WriteBatch::updateData(DocumentData fields, const DocumentReference& document) {
    invalid_ = invalid_ || !document.isValid();
    writes_.push_back(
        writeFor(document, backend::Write::Kind::update, std::move(fields), false, std::nullopt));
    return *this;
}

WriteBatch& WriteBatch::deleteDocument(const DocumentReference& document) {
    invalid_ = invalid_ || !document.isValid();
    writes_.push_back(writeFor(document, backend::Write::Kind::deleteDocument, {}, false, std::nullopt));
    return *this;
}

void WriteBatch::commit(FirestoreCompletion completion) {
    foundation::precondition(!committed_, "A write batch can only be committed once");
    committed_ = true;
    if (invalid_ || writes_.empty()) {
        // Three writes of which one has a bad path give invalidArgument and none is sent; a batch
        // without writes succeeds without reaching the client.
        const bool empty = writes_.empty() && !invalid_;
        foundation::DispatchQueue::main()->async([completion = std::move(completion), empty]() mutable {
            if (!completion) return;
            if (empty) return completion(std::nullopt);
            completion(makeFirestoreError(FirestoreErrorCode::invalidArgument,
                                          "A write of the batch has no valid document path"));
        });
        return;
    }
    // The writes are moved out here, so the batch has nothing left for a second commit.
    firestore_->client().write(std::move(writes_), std::move(completion));
}

}  // namespace cloud
