#pragma once

namespace cloud {

// Whether a snapshot came from the client's cache (the server could not confirm it) and
// whether it shows local writes the server has not acknowledged yet.
struct SnapshotMetadata {
    bool isFromCache = false;
    bool hasPendingWrites = false;

    friend bool operator==(const SnapshotMetadata&, const SnapshotMetadata&) = default;
};

}  // namespace cloud
