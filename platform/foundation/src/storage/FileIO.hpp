#pragma once

#include <cstddef>
#include <expected>
#include <filesystem>

#include "foundation/Data.hpp"
#include "foundation/Error.hpp"

namespace foundation::storage {

// The most any whole-file read takes unless its caller asks for less.
inline constexpr std::size_t kDefaultReadLimit = std::size_t{1} << 30;

// The whole file, read through one descriptor. Only regular files are read (a device such as
// /dev/zero, a FIFO or a folder fails at once, without blocking), and only up to `maximumBytes`:
// a longer file fails with `fileReadTooLarge` instead of filling memory. The bytes come with at
// least `spareCapacity` zeroed bytes of capacity after them (for a parser that reads past the end).
std::expected<Data, Error> readWholeFile(const std::filesystem::path& path,
                                         std::size_t maximumBytes = kDefaultReadLimit,
                                         std::size_t spareCapacity = 0);

// Writes `data` to a temporary file beside `path`, flushes it to disk, and then either renames
// it over `path` (`replace`) or links it in only when nothing is there yet. The temporary file
// never outlives the call; the folder is flushed too, so the rename survives a crash.
enum class Placement { replace, createNew };
std::expected<void, Error> writeFileAtomically(const std::filesystem::path& path, const Data& data,
                                               Placement placement = Placement::replace);

}  // namespace foundation::storage
