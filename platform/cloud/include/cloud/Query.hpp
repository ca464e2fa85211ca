/*
 * Describes a read as a value, a shared Firestore handle paired with a QuerySpec. The refinements
 * are const and return further Query values, so a chain of them ends in getDocuments for one
 * answer or in addSnapshotListener for a listener that stays registered. The shorter overloads
 * forward to the full ones.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "cloud/FirestoreCallbacks.hpp"
#include "cloud/FirestoreSource.hpp"
#include "cloud/ListenerRegistration.hpp"
#include "cloud/QueryFilter.hpp"
#include "cloud/backend/QuerySpec.hpp"

namespace cloud {

class Firestore;

// A read of one collection with filters, ordering and a limit. Each refinement returns a new
// query; the original is unchanged.
class Query {
public:
    Query(std::shared_ptr<Firestore> firestore, backend::QuerySpec spec)
        : firestore_(std::move(firestore)), spec_(std::move(spec)) {}

    Query whereField(std::string field, QueryFilter filter) const;
    Query order(std::string field, bool descending = false) const;
    Query limit(std::int64_t count) const;

    void getDocuments(FirestoreSource source, QuerySnapshotCallback completion) const;
    void getDocuments(QuerySnapshotCallback completion) const {
        getDocuments(FirestoreSource::defaultSource, std::move(completion));
    }
    std::shared_ptr<ListenerRegistration> addSnapshotListener(bool includeMetadataChanges,
                                                              QuerySnapshotListener listener) const;
    // Passes false for includeMetadataChanges; a caller that wants those changes has to use the
    // two-argument overload.
    std::shared_ptr<ListenerRegistration> addSnapshotListener(QuerySnapshotListener listener) const {
        return addSnapshotListener(false, std::move(listener));
    }

    const backend::QuerySpec& spec() const { return spec_; }
    const std::shared_ptr<Firestore>& firestore() const { return firestore_; }

protected:
    // Shared ownership: each copy or refinement holding this pointer keeps the Firestore object
    // alive.
    std::shared_ptr<Firestore> firestore_;
    backend::QuerySpec spec_;
};

}  // namespace cloud
