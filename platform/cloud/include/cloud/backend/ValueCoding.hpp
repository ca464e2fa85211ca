#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cloud/Value.hpp"

namespace cloud::backend {

// Documents (and writes, which may hold field transforms) as JSON text with every value
// tagged by its type, so integers, doubles, timestamps, bytes and references read back as
// written. Used for the back end's rows, the client cache and the queue of pending writes.
std::string encodeDocument(const DocumentData& data);
std::optional<DocumentData> decodeDocument(std::string_view text);

}  // namespace cloud::backend
