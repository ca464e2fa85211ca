#pragma once

// What the client engine hands to the public snapshot types (internal to this library).
#include <optional>
#include <string>
#include <vector>

#include "cloud/SnapshotMetadata.hpp"
#include "cloud/Value.hpp"

namespace cloud {

struct DocumentState {
    std::string path;
    std::optional<DocumentData> data;
    SnapshotMetadata metadata;

    friend bool operator==(const DocumentState&, const DocumentState&) = default;
};

struct QueryState {
    std::vector<DocumentState> documents;
    SnapshotMetadata metadata;

    friend bool operator==(const QueryState&, const QueryState&) = default;
};

}  // namespace cloud
