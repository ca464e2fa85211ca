#pragma once

#include <expected>
#include <filesystem>

#include "foundation/Data.hpp"
#include "foundation/Error.hpp"

namespace foundation::storage {

// The whole file, read through one descriptor.
std::expected<Data, Error> readWholeFile(const std::filesystem::path& path);

// Writes `data` to a temporary file beside `path`, flushes it to disk, and then either renames
// it over `path` (`replace`) or links it in only when nothing is there yet. The temporary file
// never outlives the call; the folder is flushed too, so the rename survives a crash.
enum class Placement { replace, createNew };
std::expected<void, Error> writeFileAtomically(const std::filesystem::path& path, const Data& data,
                                               Placement placement = Placement::replace);

}  // namespace foundation::storage
