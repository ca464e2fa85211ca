/*
 * Decides where the app's folders live and carries out file operations on them, reporting failures
 * as Cocoa errors. Locations are worked out from the environment on each call: ZOVA_HOME puts
 * everything under one root, otherwise the XDG variables and then the home folder decide.
 * Operations that change entries test with lstat, so links count as entries themselves, while
 * fileExists follows links. Whole-file reads and writes are passed on to the storage functions,
 * which bring the size limit and the atomic placement.
 */
#include "foundation/FileManager.hpp"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "FileErrors.hpp"
#include "FileIO.hpp"
#include "foundation/CocoaError.hpp"

namespace foundation {
namespace fs = std::filesystem;
using storage::fileError;
using storage::FileOperation;

namespace {

std::optional<fs::path> absoluteEnvironmentPath(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to nothing counts as unset, so callers go on to their fallback.
    if (value == nullptr || *value == '\0') return std::nullopt;
    fs::path path(value);
    // XDG asks to ignore relative values; ZOVA_HOME may be given relative to where the app starts.
    if (path.is_relative()) {
        if (std::string_view(name) != "ZOVA_HOME") return std::nullopt;
        std::error_code error;
        path = fs::absolute(path, error);
        if (error) return std::nullopt;
    }
    return path;
}

// HOME wins over the user database, and the temporary folder is the last resort, so callers always
// have a base to append to.
fs::path homeFolder() {
    if (auto home = absoluteEnvironmentPath("HOME")) return *home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr && entry->pw_dir != nullptr)
        return entry->pw_dir;
    return fs::temp_directory_path();
}

std::optional<fs::path> zovaHome() { return absoluteEnvironmentPath("ZOVA_HOME"); }

fs::path xdgDataHome() {
    if (auto data = absoluteEnvironmentPath("XDG_DATA_HOME")) return *data;
    return homeFolder() / ".local" / "share";
}

fs::path xdgCacheHome() {
    if (auto cache = absoluteEnvironmentPath("XDG_CACHE_HOME")) return *cache;
    return homeFolder() / ".cache";
}

Date dateOf(const struct timespec& time) {
    // Whole seconds plus the nanosecond part: 1 s and 500000000 ns give 1.5.
    return Date{static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9};
}

// lstat does not follow links, so a link whose target is gone still counts as an entry. Remove,
// move and copy rely on this to see such links.
bool entryExists(const fs::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

std::expected<void, Error> fromErrorCode(const std::error_code& error, const fs::path& path,
                                         FileOperation operation) {
    if (!error) return {};
    // The value is treated as an errno, which holds for the system and generic categories on
    // POSIX.
    return std::unexpected(fileError(error.value(), path, operation));
}

// `folder` made if missing (0700), when it is then a real folder (no link) of this user; one
// left open to others is closed first.
std::optional<fs::path> ownPrivateFolder(const fs::path& folder) {
    // An existing entry is no failure yet; the lstat below decides whether it may be used.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return std::nullopt;
    struct stat info {};
    // lstat rather than stat, because stat would describe the target of a link and let a link to
    // one of the user's own folders pass.
    if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid())
        return std::nullopt;
    // 077 selects the group and other bits: mode 0755 leaves 055 and is tightened to 0700, while
    // 0700 leaves 0 and is kept.
    if ((info.st_mode & 077) != 0 && ::chmod(folder.c_str(), 0700) != 0) return std::nullopt;
    return folder;
}

// Every missing folder on the way to `path` made 0700 (whatever the umask): the app's folders
// are the user's alone.
std::error_code createPrivateDirectories(const fs::path& path) {
    fs::path partial;
    for (const auto& part : path) {
        partial /= part;
        // A trailing slash yields an empty last part, which is skipped. EEXIST is the normal
        // result for the upper folders: for /home/u/a/b, mkdir is tried on each prefix in turn and
        // only the missing ones are made.
        if (part.empty() || ::mkdir(partial.c_str(), 0700) == 0 || errno == EEXIST) continue;
        return {errno, std::generic_category()};
    }
    std::error_code error;
    // EEXIST above also comes back for a plain file, so the end result is checked. A file at the
    // path yields ENOTDIR, unless looking it up failed with an error of its own.
    if (!fs::is_directory(path, error) && !error) error = std::make_error_code(std::errc::not_a_directory);
    return error;
}

}  // namespace

FileManager& FileManager::defaultManager() {
    static FileManager manager;
    return manager;
}

// ZOVA_HOME is the root as it stands, whereas the XDG folder is shared with other programs and
// gets a "zova" subfolder. With HOME=/home/u and neither variable set, the result is
// /home/u/.local/share/zova.
fs::path FileManager::dataRoot() {
    if (auto home = zovaHome()) return *home;
    return xdgDataHome() / "zova";
}

// Names the folders without creating them; createdURL does that.
std::vector<fs::path> FileManager::urls(SearchPathDirectory directory) const {
    const fs::path root = dataRoot();
    switch (directory) {
        case SearchPathDirectory::documentDirectory:
            return {root / "Documents"};
        case SearchPathDirectory::libraryDirectory:
            return {root / "Library"};
        case SearchPathDirectory::applicationSupportDirectory:
            return {root / "Library" / "Application Support"};
        case SearchPathDirectory::cachesDirectory:
            // Caches stay under the root when ZOVA_HOME is set, so one folder holds everything;
            // otherwise they go to the XDG cache folder, apart from the data.
            if (zovaHome()) return {root / "Library" / "Caches"};
            return {xdgCacheHome() / "zova"};
    }
    return {root};
}

std::expected<fs::path, Error> FileManager::createdURL(SearchPathDirectory directory) const {
    fs::path folder = url(directory);
    // Creates the parents too, since on a first run the data root itself may be missing. A folder
    // that already exists is a success.
    if (auto created = createDirectory(folder, true); !created) return std::unexpected(created.error());
    return folder;
}

fs::path FileManager::temporaryDirectory() const {
    if (auto home = zovaHome()) {
        const fs::path folder = *home / "tmp";
        // Always there, as on the platform, and private to the user.
        if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
            std::error_code ignored;
            fs::create_directories(folder, ignored);
        }
        return folder;
    }
    std::error_code error;
    const fs::path system = fs::temp_directory_path(error);
    const fs::path shared = error ? fs::path("/tmp") : system;
    // The user id keeps users of a shared /tmp apart: user 1000 gets /tmp/zova-1000.
    const fs::path folder = shared / ("zova-" + std::to_string(::getuid()));
    // Checked again on each call, as the entry at this name may have been removed or replaced
    // since the last one.
    if (auto usable = ownPrivateFolder(folder)) return *usable;
    // Someone else's folder, or a link, stands at the well-known name: files put there could be
    // read or swapped by another user. This process uses a fresh private folder instead.
    static const fs::path fallback = [&] {
        // As the initializer of a static this runs once, so later calls that need the fallback get
        // the same folder and the message is printed once. mkdtemp writes the chosen name over the
        // X characters, hence the modifiable string.
        std::string pattern = (shared / ("zova-" + std::to_string(::getuid()) + "-XXXXXX")).string();
        const char* made = ::mkdtemp(pattern.data());
        std::fprintf(stderr, "zova: %s is not a private folder of this user; using %s\n", folder.c_str(),
                     made ? made : "no temporary folder");
        return made ? fs::path(made) : folder;
    }();
    return fallback;
}

std::optional<fs::path> FileManager::containerURL(std::string_view identifier) const {
    // The identifier becomes a path component, so a value such as "../x" must not lead out of the
    // groups folder. The returned folder is not created here.
    if (!storage::isPlainFileName(identifier)) return std::nullopt;
    if (auto home = zovaHome()) return *home / "AppGroup" / std::string(identifier);
    return xdgDataHome() / "zova-groups" / std::string(identifier);
}

bool FileManager::fileExists(const fs::path& path) const {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

// Follows links: a link to a folder reports a folder, and a link without a target reports nothing.
// isDirectory is left untouched when the result is false, so callers should set it beforehand.
bool FileManager::fileExists(const fs::path& path, bool& isDirectory) const {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return false;
    isDirectory = S_ISDIR(info.st_mode);
    return true;
}

std::expected<void, Error> FileManager::createDirectory(const fs::path& path,
                                                        bool withIntermediateDirectories) const {
    bool isDirectory = false;
    if (fileExists(path, isDirectory)) {
        if (isDirectory) return {};
        // Something other than a folder holds the name; this surfaces as fileWriteFileExists.
        return std::unexpected(fileError(EEXIST, path, FileOperation::writing));
    }
    std::error_code error;
    if (withIntermediateDirectories) {
        error = createPrivateDirectories(path);
    } else if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
        return std::unexpected(fileError(errno, path, FileOperation::writing));
    }
    return fromErrorCode(error, path, FileOperation::writing);
}

std::expected<fs::path, Error> FileManager::createUniqueDirectory(const fs::path& parent,
                                                                  std::string_view prefix) const {
    // An empty prefix is allowed, though isPlainFileName refuses it, because the random part alone
    // makes a valid name.
    if (!prefix.empty() && !storage::isPlainFileName(prefix))
        return std::unexpected(
            fileError(CocoaError::fileWriteInvalidFileName, parent / std::string(prefix), "Invalid name"));
    // With the prefix "job-" the pattern ends in "job-XXXXXX". mkdtemp picks an unused name and
    // creates the folder with mode 0700 in one step, so two callers cannot get the same one.
    std::string pattern = (parent / (std::string(prefix) + "XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr)
        return std::unexpected(fileError(errno, parent, FileOperation::writing));
    return fs::path(pattern);
}

std::expected<void, Error> FileManager::removeItem(const fs::path& path) const {
    // remove_all treats a missing path as success, so absence has to be reported here.
    if (!entryExists(path)) return std::unexpected(fileError(ENOENT, path, FileOperation::writing));
    std::error_code error;
    // Links are removed themselves; their targets stay.
    fs::remove_all(path, error);
    return fromErrorCode(error, path, FileOperation::writing);
}

std::expected<void, Error> FileManager::moveItem(const fs::path& source, const fs::path& destination) const {
    if (!entryExists(source)) return std::unexpected(fileError(ENOENT, source, FileOperation::writing));
    // rename() would silently replace an existing file, so an occupied destination is refused
    // first.
    if (entryExists(destination))
        return std::unexpected(fileError(EEXIST, destination, FileOperation::writing));
    if (::rename(source.c_str(), destination.c_str()) == 0) return {};
    if (errno != EXDEV) return std::unexpected(fileError(errno, source, FileOperation::writing));
    // Another file system: copy, then remove the original.
    if (auto copied = copyItem(source, destination); !copied) return copied;
    // Reached only after the whole copy succeeded, so a failed copy leaves the original in place.
    return removeItem(source);
}

std::expected<void, Error> FileManager::copyItem(const fs::path& source, const fs::path& destination) const {
    if (!entryExists(source)) return std::unexpected(fileError(ENOENT, source, FileOperation::reading));
    if (entryExists(destination))
        return std::unexpected(fileError(EEXIST, destination, FileOperation::writing));
    std::error_code error;
    // Links are copied as links, so the copy does not pull in what they point to. A failure is
    // reported against the destination, even when reading the source caused it.
    fs::copy(source, destination, fs::copy_options::recursive | fs::copy_options::copy_symlinks, error);
    return fromErrorCode(error, destination, FileOperation::writing);
}

std::expected<void, Error> FileManager::replaceItem(const fs::path& original,
                                                    const fs::path& replacement) const {
    if (!entryExists(replacement))
        return std::unexpected(fileError(ENOENT, replacement, FileOperation::writing));
    // rename() swaps the new item in as one step, so other processes see the old item or the new
    // one. There is no copying fallback as in moveItem: both paths must be on the same file
    // system. The original need not exist.
    if (::rename(replacement.c_str(), original.c_str()) != 0)
        return std::unexpected(fileError(errno, original, FileOperation::writing));
    return {};
}

std::expected<std::vector<fs::path>, Error> FileManager::contentsOfDirectory(const fs::path& path) const {
    std::error_code error;
    fs::directory_iterator iterator(path, error);
    if (error) return std::unexpected(fileError(error.value(), path, FileOperation::reading));
    std::vector<fs::path> entries;
    for (const auto& entry : iterator) entries.push_back(entry.path());
    // The system lists entries in no fixed order; sorting gives callers a stable result.
    std::sort(entries.begin(), entries.end());
    return entries;
}

std::expected<FileAttributes, Error> FileManager::attributesOfItem(const fs::path& path) const {
    struct stat info {};
    // A link is described itself, not its target, so the symbolicLink kind can occur and the size
    // is that of the link.
    if (::lstat(path.c_str(), &info) != 0)
        return std::unexpected(fileError(errno, path, FileOperation::reading));
    FileAttributes attributes;
    attributes.kind = S_ISREG(info.st_mode)   ? FileAttributes::Kind::regular
                      : S_ISDIR(info.st_mode) ? FileAttributes::Kind::directory
                      : S_ISLNK(info.st_mode) ? FileAttributes::Kind::symbolicLink
                                              : FileAttributes::Kind::other;
    attributes.size = static_cast<std::uintmax_t>(info.st_size);
    attributes.modificationDate = dateOf(info.st_mtim);
    return attributes;
}

std::expected<Data, Error> FileManager::contents(const fs::path& path) const {
    // The default limit applies: a file above 1 GiB fails with fileReadTooLarge.
    return storage::readWholeFile(path);
}

std::expected<Data, Error> FileManager::contents(const fs::path& path, std::size_t maximumBytes) const {
    return storage::readWholeFile(path, maximumBytes);
}

std::expected<Data, Error> FileManager::contents(const fs::path& path, std::size_t maximumBytes,
                                                 std::size_t spareCapacity) const {
    return storage::readWholeFile(path, maximumBytes, spareCapacity);
}

std::expected<void, Error> FileManager::write(const Data& data, const fs::path& path,
                                              WritingOptions options) const {
    // Both choices write a temporary file first and differ in the last step: atomic replaces what
    // is there, anything else fails with fileWriteFileExists when the name is taken.
    return storage::writeFileAtomically(
        path, data,
        options == WritingOptions::atomic ? storage::Placement::replace : storage::Placement::createNew);
}

}  // namespace foundation
