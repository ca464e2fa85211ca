#pragma once

#include <expected>
#include <optional>
#include <string>
#include <vector>

#include "cloud/Timestamp.hpp"
#include "cloud/Value.hpp"
#include "foundation/Error.hpp"

namespace cloud::backend {

// One change to one document, as a client sends it to the server.
struct Write {
    enum class Kind { set, update, deleteDocument };
    Kind kind = Kind::set;
    std::string path;
    // For `set`: the fields (nested maps are maps). For `update`: keys are dotted field paths.
    DocumentData data;
    // `set` only: merge the given fields into the stored document instead of replacing it.
    bool merge = false;
    // `set` only: merge just these dotted field paths (each must be in `data`).
    std::optional<std::vector<std::string>> mergeFields;

    friend bool operator==(const Write&, const Write&) = default;
};

std::string encodeWrites(const std::vector<Write>& writes);
std::optional<std::vector<Write>> decodeWrites(std::string_view text);

// How pending server timestamps read before the server has stamped them.
enum class ServerTimestampResolution { serverTime, null };

// The document after `write`, from its `current` state (nothing: no document); nothing when
// the write deletes it. Fails with invalidArgument (a transform where none may go, a merge
// field missing from the data) or notFound (an update of a missing document).
std::expected<std::optional<DocumentData>, foundation::Error> applyWrite(
    const Write& write, const std::optional<DocumentData>& current, Timestamp serverTime,
    ServerTimestampResolution resolution);

// A field by dotted path, if present.
const Value* valueAtFieldPath(const DocumentData& data, std::string_view dottedPath);

}  // namespace cloud::backend
