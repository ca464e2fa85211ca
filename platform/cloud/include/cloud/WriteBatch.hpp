#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cloud/DocumentReference.hpp"
#include "cloud/FirestoreCallbacks.hpp"
#include "cloud/backend/Write.hpp"

namespace cloud {

// Writes to several documents that the server applies all together or not at all.
class WriteBatch {
public:
    explicit WriteBatch(std::shared_ptr<Firestore> firestore) : firestore_(std::move(firestore)) {}

    WriteBatch& setData(DocumentData data, const DocumentReference& document, bool merge = false);
    WriteBatch& setData(DocumentData data, const DocumentReference& document,
                        std::vector<std::string> mergeFields);
    WriteBatch& updateData(DocumentData fields, const DocumentReference& document);
    WriteBatch& deleteDocument(const DocumentReference& document);
    // Sends the batch; a batch can be committed once.
    void commit(FirestoreCompletion completion = {});

private:
    std::shared_ptr<Firestore> firestore_;
    std::vector<backend::Write> writes_;
    bool invalid_ = false;
    bool committed_ = false;
};

}  // namespace cloud
