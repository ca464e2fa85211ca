#pragma once

#include <expected>
#include <functional>
#include <optional>

#include "cloud/DocumentSnapshot.hpp"
#include "cloud/QuerySnapshot.hpp"
#include "foundation/Error.hpp"

namespace cloud {

// Completions and listeners of the document store; they run on the main queue.
using FirestoreCompletion = std::move_only_function<void(std::optional<foundation::Error>)>;
using DocumentSnapshotCallback =
    std::move_only_function<void(std::expected<DocumentSnapshot, foundation::Error>)>;
using QuerySnapshotCallback = std::move_only_function<void(std::expected<QuerySnapshot, foundation::Error>)>;
using DocumentSnapshotListener = std::function<void(std::expected<DocumentSnapshot, foundation::Error>)>;
using QuerySnapshotListener = std::function<void(std::expected<QuerySnapshot, foundation::Error>)>;

}  // namespace cloud
