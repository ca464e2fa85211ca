/*
 * Builds collection references on top of Query: the path is normalised once in the constructor,
 * and child references are made by appending to that stored path. addDocument picks a random id,
 * starts the write and returns the reference without waiting for the outcome.
 */
#include "cloud/CollectionReference.hpp"

#include "cloud/DocumentReference.hpp"
#include "cloud/backend/DocumentPath.hpp"
#include "foundation/UUID.hpp"

namespace cloud {

using backend::DocumentPath;

// A path that cannot be normalised is kept as given, so construction itself reports no error.
CollectionReference::CollectionReference(std::shared_ptr<Firestore> firestore, std::string path)
    : Query(std::move(firestore),
            backend::QuerySpec{DocumentPath::normalised(path).value_or(path), {}, {}, std::nullopt}) {}

std::string CollectionReference::collectionID() const {
    return DocumentPath::lastSegment(spec_.collectionPath);
}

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
            // 248 is 4 * 62, so bytes 248 to 255 are skipped; with them, the first eight letters
            // would come up more often than the rest.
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
