#pragma once

#include <expected>
#include <functional>
#include <optional>

#include "cloud/DocumentSnapshot.hpp"
#include "cloud/QuerySnapshot.hpp"
#include "foundation/CompletionHandler.hpp"
#include "foundation/Error.hpp"

namespace cloud {

// Completions and listeners of the document store; they run on the main queue.
using FirestoreCompletion = foundation::CompletionHandler<void(std::optional<foundation::Error>)>;
using DocumentSnapshotCallback =
    foundation::CompletionHandler<void(std::expected<DocumentSnapshot, foundation::Error>)>;
using QuerySnapshotCallback =
    foundation::CompletionHandler<void(std::expected<QuerySnapshot, foundation::Error>)>;
using DocumentSnapshotListener = std::function<void(std::expected<DocumentSnapshot, foundation::Error>)>;
using QuerySnapshotListener = std::function<void(std::expected<QuerySnapshot, foundation::Error>)>;

}  // namespace cloud
