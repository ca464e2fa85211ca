/*
 * Reads and replaces small private files, makes random tokens and hashes, and locks a file between
 * processes. A write goes to a temporary file that is flushed and then renamed over the target, so
 * readers see either the old or the new contents. Writing does not take the lock itself; callers
 * that read, change and write back must hold a SecureFileLock throughout.
 */
#include "cloud/SecureFile.hpp"

#include <fcntl.h>
#include <sodium.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

#include <fmt/format.h>

#include "foundation/FatalError.hpp"

namespace cloud {

namespace {

foundation::Error posixError(std::string_view what, const std::filesystem::path& file, int code) {
    return foundation::Error{foundation::kPOSIXErrorDomain,
                             code,
                             fmt::format("{} {}: {}", what, file.string(), std::strerror(code)),
                             {{"NSFilePath", file.string()}}};
}

// Creates the last folder with mode 0700; missing parents get the default mode. An empty path,
// from a bare file name, needs no folder.
std::expected<void, foundation::Error> makePrivateFolder(const std::filesystem::path& folder) {
    if (folder.empty()) return {};
    std::error_code error;
    if (std::filesystem::is_directory(folder, error)) return {};
    if (auto parent = folder.parent_path(); parent != folder) {
        // An error here is not checked, because the mkdir below then fails and reports it.
        std::filesystem::create_directories(parent, error);
    }
    // EEXIST is fine: another process may have made the folder since the check above.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return std::unexpected(posixError("Cannot create", folder, errno));
    return {};
}

// A single write may take only part: of 10000 bytes with 4096 taken, 5904 remain for the next
// round. On failure errno is left for the caller.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const auto written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

std::expected<void, foundation::Error> SecureFile::write(const std::filesystem::path& file,
                                                         std::string_view contents) {
    if (auto folder = makePrivateFolder(file.parent_path()); !folder) return folder;
    // The temporary file sits beside the target, since rename replaces atomically only within one
    // file system. The process id and random part keep writers apart, and O_EXCL refuses a name
    // already there.
    auto temporary = file;
    temporary += fmt::format(".tmp-{}-{}", ::getpid(), randomToken(6));
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return std::unexpected(posixError("Cannot create", temporary, errno));
    // The umask may only take bits away; make sure of the exact mode anyway.
    ::fchmod(fd, 0600);
    // Flushed before the rename, so that after a crash the target's name does not lead to contents
    // that never reached the disk.
    const bool ok = writeAll(fd, contents) && ::fsync(fd) == 0;
    // Kept now, because close and unlink may change errno.
    const int writeErrno = errno;
    ::close(fd);
    if (!ok) {
        ::unlink(temporary.c_str());
        return std::unexpected(posixError("Cannot write", temporary, writeErrno));
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        const int renameErrno = errno;
        ::unlink(temporary.c_str());
        return std::unexpected(posixError("Cannot replace", file, renameErrno));
    }
    // Flushes the folder so that the rename itself lasts. The new file is already in place, so
    // failure here does not fail the write.
    if (const int dir = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

std::expected<std::optional<std::string>, foundation::Error> SecureFile::read(
    const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // A missing file is an empty optional, which callers can tell from an existing file with
        // no contents.
        if (errno == ENOENT) return std::optional<std::string>{};
        return std::unexpected(posixError("Cannot open", file, errno));
    }
    std::string contents;
    char buffer[4096];
    for (;;) {
        const auto count = ::read(fd, buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) continue;
            const int readErrno = errno;
            ::close(fd);
            return std::unexpected(posixError("Cannot read", file, readErrno));
        }
        if (count == 0) break;
        contents.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(fd);
    return std::optional<std::string>{std::move(contents)};
}

// The result is URL-safe base64 without padding, so count is in bytes, not characters: 6 bytes
// give 8 characters and 32 give 43.
std::string SecureFile::randomToken(std::size_t count) {
    // sodium_init may be called repeatedly and returns 1 when already done, so only a negative
    // result is a failure.
    if (sodium_init() < 0) foundation::fatalError("libsodium cannot start");
    std::string bytes(count, '\0');
    randombytes_buf(bytes.data(), bytes.size());
    std::string text(sodium_base64_encoded_len(count, sodium_base64_VARIANT_URLSAFE_NO_PADDING), '\0');
    sodium_bin2base64(text.data(), text.size(), reinterpret_cast<const unsigned char*>(bytes.data()),
                      bytes.size(), sodium_base64_VARIANT_URLSAFE_NO_PADDING);
    // The encoded length includes the closing zero byte: 32 bytes need 44, and the token keeps 43.
    text.resize(std::strlen(text.c_str()));
    sodium_memzero(bytes.data(), bytes.size());
    return text;
}

std::string SecureFile::sha256Hex(std::string_view text) {
    unsigned char digest[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(text.data()), text.size());
    // 32 digest bytes become 64 digits plus a closing zero, which pop_back removes.
    std::string hex(sizeof digest * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), digest, sizeof digest);
    hex.pop_back();
    return hex;
}

// Locks a separate .lock file, because SecureFile::write replaces the target and a lock on it
// would stay with the old file. Waits until the lock is free. Each object opens its own
// descriptor, so a thread that already holds the lock for a file must not take it again: it would
// wait for itself.
SecureFileLock::SecureFileLock(const std::filesystem::path& file) {
    auto lockFile = file;
    lockFile += ".lock";
    (void)makePrivateFolder(file.parent_path());
    fd_ = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ >= 0) {
        while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
}

// The lock file stays on disk. If it were deleted, a waiter on the old file and a newcomer on a
// new one could both hold a lock.
SecureFileLock::~SecureFileLock() {
    if (fd_ >= 0) {
        ::flock(fd_, LOCK_UN);
        ::close(fd_);
    }
}

}  // namespace cloud
