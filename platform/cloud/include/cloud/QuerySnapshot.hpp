#pragma once

#include <cstddef>
#include <vector>

#include "cloud/DocumentSnapshot.hpp"
#include "cloud/SnapshotMetadata.hpp"

namespace cloud {

// The documents a query matched at one moment, in the query's order.
struct QuerySnapshot {
    std::vector<DocumentSnapshot> documents;
    SnapshotMetadata metadata;

    std::size_t count() const { return documents.size(); }
    bool isEmpty() const { return documents.empty(); }
};

}  // namespace cloud
