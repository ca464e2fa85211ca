#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "foundation/Error.hpp"
#include "foundation/PropertyList.hpp"

namespace foundation::storage {

// Changes to apply to a suite: a value to store, or nothing to remove the key.
using SuiteChanges = std::map<std::string, std::optional<PropertyList>, std::less<>>;

// The file of one user-defaults suite, shared with other processes. Remembers what it last
// read or wrote (by device, inode, size and modification time) so that a replaced file is
// noticed and re-read. A file that exists but cannot be read (no permission, not a regular
// file, too large, a failing disk) is never written over, since that would lose every setting
// in it: commits fail until it can be read again, and the first failure is reported on stderr.
// Not thread-safe: its owner serialises calls.
class SuiteFile {
public:
    // The largest settings file read.
    static constexpr std::size_t kMaximumFileBytes = std::size_t{32} << 20;

    explicit SuiteFile(std::filesystem::path file);

    const std::filesystem::path& path() const { return file_; }
    // What the file held when last read or written.
    const PropertyList::Dictionary& contents() const { return contents_; }

    // Re-reads the file when it is not the one last seen. True when `contents()` changed.
    bool refresh();
    // Under the suite's lock: re-reads the file if another process replaced it, applies
    // `changes` and writes the result (temporary file, fsync, rename).
    std::expected<void, Error> commit(const SuiteChanges& changes);

private:
    struct Signature {
        bool exists = false;
        std::uint64_t device = 0, inode = 0, size = 0;
        std::int64_t modifiedNanoseconds = 0;
        friend bool operator==(const Signature&, const Signature&) = default;
    };
    enum class LoadResult { loaded, corrupt, unreadable };

    std::optional<Signature> currentSignature();
    LoadResult load(const Signature& signature);
    void reportUnreadable(const Error& error);
    void moveCorruptFileAside();
    bool refreshLocked();
    // Once per instance, under the lock: removes what killed writers left.
    void removeOrphanedTemporaries();

    std::filesystem::path file_;
    std::filesystem::path lockFile_;
    PropertyList::Dictionary contents_;
    std::optional<Signature> seen_;
    bool orphansRemoved_ = false;
    // Why the file on disk could not be read at the last look; nothing once it could.
    std::optional<Error> unreadable_;
};

}  // namespace foundation::storage
