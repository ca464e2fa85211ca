#include "FileIO.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "FileErrors.hpp"
#include "foundation/CocoaError.hpp"

namespace foundation::storage {
namespace {

// Closes the descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes now and reports whether the close itself succeeded (it can report a late write error).
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool writeAll(int fd, const Data& data) {
    std::size_t written = 0;
    while (written < data.size()) {
        const ssize_t n = ::write(fd, data.data() + written, data.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

void syncFolder(const std::filesystem::path& folder) {
    Descriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.get() >= 0) ::fsync(directory.get());
}

}  // namespace

std::expected<Data, Error> readWholeFile(const std::filesystem::path& path, std::size_t maximumBytes,
                                         std::size_t spareCapacity) {
    // Non-blocking, so that opening a FIFO without a writer returns at once; for a regular file
    // the flag changes nothing.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.get() < 0) return std::unexpected(fileError(errno, path, FileOperation::reading));
    struct stat info {};
    if (::fstat(file.get(), &info) != 0)
        return std::unexpected(fileError(errno, path, FileOperation::reading));
    if (S_ISDIR(info.st_mode))
        return std::unexpected(fileError(CocoaError::fileReadUnknown, path, "Is a directory"));
    if (!S_ISREG(info.st_mode))
        return std::unexpected(fileError(CocoaError::fileReadUnknown, path, "Not a regular file"));
    const auto tooLarge = [&] {
        return std::unexpected(
            fileError(CocoaError::fileReadTooLarge, path,
                      "Larger than the " + std::to_string(maximumBytes) + " bytes this file may have"));
    };
    if (static_cast<std::uintmax_t>(info.st_size) > maximumBytes) return tooLarge();
    Data data;
    data.reserve(static_cast<std::size_t>(info.st_size) + spareCapacity);
    std::uint8_t buffer[65536];
    for (;;) {
        const ssize_t n = ::read(file.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            return std::unexpected(fileError(errno, path, FileOperation::reading));
        }
        if (n == 0) break;
        // The file may grow while it is read.
        if (static_cast<std::size_t>(n) > maximumBytes - data.size()) return tooLarge();
        data.insert(data.end(), buffer, buffer + n);
    }
    // Zeroed, so that whoever reads the spare reads set bytes; shrinking keeps the capacity.
    const std::size_t size = data.size();
    data.resize(size + spareCapacity);
    data.resize(size);
    return data;
}

std::expected<void, Error> writeFileAtomically(const std::filesystem::path& path, const Data& data,
                                               Placement placement) {
    if (path.filename().empty())
        return std::unexpected(fileError(CocoaError::fileWriteInvalidFileName, path, "No file name"));
    const std::filesystem::path folder =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    std::string pattern = (folder / ("." + path.filename().string() + ".tmp-XXXXXX")).string();
    Descriptor file(::mkostemp(pattern.data(), O_CLOEXEC));
    if (file.get() < 0) return std::unexpected(fileError(errno, path, FileOperation::writing));
    const std::filesystem::path temporary(pattern);
    auto fail = [&](int code) {
        ::unlink(temporary.c_str());
        return std::unexpected(fileError(code, path, FileOperation::writing));
    };
    // mkostemp makes the file 0600: what the app writes is the user's alone.
    if (!writeAll(file.get(), data)) return fail(errno);
    if (::fsync(file.get()) != 0) return fail(errno);
    if (!file.close()) return fail(errno);
    if (placement == Placement::replace) {
        if (::rename(temporary.c_str(), path.c_str()) != 0) return fail(errno);
    } else {
        // link() refuses an existing name, which makes "only if absent" one atomic step.
        if (::link(temporary.c_str(), path.c_str()) != 0) return fail(errno);
        ::unlink(temporary.c_str());
    }
    syncFolder(folder);
    return {};
}

}  // namespace foundation::storage
