/*
 * Turns a request path into the contents of one regular file below the root, or into a FileRefusal
 * that says why not. The path is resolved and checked against the resolved root first; then the
 * file is opened, and its type and size are taken from the open descriptor before any byte is
 * read. The first failing step ends the work, and the descriptor closes itself on each way out.
 */
#include "FolderFiles.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace zova::contentserver {
namespace {

constexpr int kBadRequest = 400;
constexpr int kForbidden = 403;
constexpr int kNotFound = 404;
constexpr int kTooLarge = 413;
constexpr int kServerError = 500;
constexpr std::size_t kReadChunk = 64 * 1024;

// Closes a descriptor when it leaves scope.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

// Compares whole components, so for the folder /srv/cat the path /srv/catalogue/a.json is outside,
// where a text prefix test would let it in. The folder itself does not count as inside: a request
// for "/" is refused with 400. Both paths must already be canonical.
bool liesInside(const std::filesystem::path& folder, const std::filesystem::path& path) {
    auto [folderEnd, pathEnd] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return folderEnd == folder.end() && pathEnd != path.end();
}

std::expected<std::string, FileRefusal> readAll(int fd, std::uintmax_t size, const FileLimits& limits) {
    const auto deadline = std::chrono::steady_clock::now() + limits.longestRead;
    std::string contents;
    // The size only reserves memory. The loop runs to end of file, so a file that shrank meanwhile
    // comes back at its shorter length.
    contents.reserve(static_cast<std::size_t>(size));
    char buffer[kReadChunk];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) return contents;
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::unexpected(FileRefusal::unreadable);
        contents.append(buffer, static_cast<std::size_t>(n));
        // A file that grows while it is read is still held to the limit.
        if (contents.size() > limits.largestBytes) return std::unexpected(FileRefusal::tooLarge);
        if (std::chrono::steady_clock::now() > deadline) return std::unexpected(FileRefusal::unreadable);
    }
}

}  // namespace

std::expected<FolderFile, FileRefusal> readFolderFile(const std::filesystem::path& root,
                                                      std::string_view relative, const FileLimits& limits) {
    // A decoded "%00" would otherwise cut the path where the file system reads it.
    if (relative.find('\0') != std::string_view::npos) return std::unexpected(FileRefusal::refused);
    while (!relative.empty() && relative.front() == '/') relative.remove_prefix(1);
    std::error_code error;
    const auto realRoot = std::filesystem::canonical(root, error);
    if (error) return std::unexpected(FileRefusal::missing);
    // An absolute right-hand side would replace `realRoot` here, hence the stripping of leading
    // slashes above. Resolving also fails for a name that does not exist, which gives `missing`.
    const auto realPath = std::filesystem::canonical(realRoot / std::filesystem::path(relative), error);
    if (error) return std::unexpected(FileRefusal::missing);
    if (!liesInside(realRoot, realPath)) return std::unexpected(FileRefusal::refused);
    // The real path holds no symlink; O_NOFOLLOW refuses one swapped in since.
    const Descriptor file{::open(realPath.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC)};
    if (file.fd < 0) return std::unexpected(errno == ENOENT ? FileRefusal::missing : FileRefusal::unreadable);
    struct stat status {};
    // Asks the descriptor, not the path, so the answer describes the very file that `readAll`
    // reads.
    if (::fstat(file.fd, &status) != 0) return std::unexpected(FileRefusal::unreadable);
    if (!S_ISREG(status.st_mode)) return std::unexpected(FileRefusal::notRegular);
    const auto size = static_cast<std::uintmax_t>(status.st_size);
    if (size > limits.largestBytes) return std::unexpected(FileRefusal::tooLarge);
    auto contents = readAll(file.fd, size, limits);
    if (!contents) return std::unexpected(contents.error());
    return FolderFile{realPath, std::move(*contents), std::filesystem::last_write_time(realPath, error)};
}

int statusFor(FileRefusal refusal) {
    switch (refusal) {
        case FileRefusal::missing:
            return kNotFound;
        case FileRefusal::refused:
            return kBadRequest;
        case FileRefusal::notRegular:
            return kForbidden;
        case FileRefusal::tooLarge:
            return kTooLarge;
        case FileRefusal::unreadable:
            return kServerError;
    }
    return kServerError;
}

}  // namespace zova::contentserver
