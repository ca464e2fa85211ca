/*
 * Reads fields from a snapshot's data and derives its id and reference from the path; get returns
 * nullopt both for a document without data and for a field that is not found.
 */
#include "cloud/DocumentSnapshot.hpp"

#include "cloud/DocumentReference.hpp"
#include "cloud/backend/DocumentPath.hpp"
#include "cloud/backend/Write.hpp"

namespace cloud {

std::optional<Value> DocumentSnapshot::get(std::string_view field) const {
    if (!data_) return std::nullopt;
    const Value* value = backend::valueAtFieldPath(*data_, field);
    if (value == nullptr) return std::nullopt;
    return *value;
}

std::string DocumentSnapshot::documentID() const { return backend::DocumentPath::lastSegment(path_); }

DocumentReference DocumentSnapshot::reference() const { return DocumentReference(firestore_, path_); }

}  // namespace cloud
