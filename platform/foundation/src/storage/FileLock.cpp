/*
 * Opens or creates the lock file and waits until flock grants exclusive access; the open
 * descriptor stands for the lock, so the object that owns it ends the lock by closing it.
 */
#include "FileLock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "FileErrors.hpp"

namespace foundation::storage {

std::expected<FileLock, Error> FileLock::acquire(const std::filesystem::path& lockFile) {
    const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return std::unexpected(fileError(errno, lockFile, FileOperation::writing));
    while (::flock(fd, LOCK_EX) != 0) {
        if (errno == EINTR) continue;
        // close() may overwrite errno, so the reason flock failed is kept first.
        const int code = errno;
        ::close(fd);
        return std::unexpected(fileError(code, lockFile, FileOperation::writing));
    }
    return FileLock(fd);
}

FileLock::~FileLock() {
    if (fd_ >= 0) ::close(fd_);  // closing the descriptor releases the lock
}

// The -1 left behind makes the moved-from destructor skip close(), so the descriptor is closed
// once.
FileLock::FileLock(FileLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }

}  // namespace foundation::storage
