#pragma once

#include <expected>
#include <filesystem>

#include "foundation/Error.hpp"

namespace foundation::storage {

// An exclusive advisory lock (flock) on a lock file, held for the object's life. Processes that
// share a file take the same lock file before they read-modify-write it.
class FileLock {
public:
    static std::expected<FileLock, Error> acquire(const std::filesystem::path& lockFile);

    ~FileLock();
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&&) = delete;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    explicit FileLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

}  // namespace foundation::storage
