#pragma once

#include <string>

#include "cloud/Query.hpp"

namespace cloud {

class DocumentReference;

// A collection by path ("users/abc/listenedActivity"); as a query it reads all its documents.
class CollectionReference : public Query {
public:
    CollectionReference(std::shared_ptr<Firestore> firestore, std::string path);

    const std::string& path() const { return spec_.collectionPath; }
    std::string collectionID() const;
    DocumentReference document(const std::string& documentPath) const;
    // A new document with a random id.
    DocumentReference document() const;
    DocumentReference addDocument(DocumentData data, FirestoreCompletion completion = {}) const;
};

}  // namespace cloud
