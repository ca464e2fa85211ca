#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "foundation/Data.hpp"
#include "foundation/Date.hpp"
#include "foundation/Error.hpp"
#include "foundation/URL.hpp"

namespace foundation {

// The folders the platform names for an app.
enum class SearchPathDirectory {
    documentDirectory,
    libraryDirectory,
    cachesDirectory,
    applicationSupportDirectory,
};

struct FileAttributes {
    enum class Kind { regular, directory, symbolicLink, other };
    Kind kind = Kind::regular;
    std::uintmax_t size = 0;
    Date modificationDate;

    friend bool operator==(const FileAttributes&, const FileAttributes&) = default;
};

enum class WritingOptions { atomic, withoutOverwriting };

// Files and the app's folders.
//
// One data root holds what the app keeps:
//   with $ZOVA_HOME set (tests, `zova --home DIR`):
//     data root            $ZOVA_HOME
//     Documents            $ZOVA_HOME/Documents
//     Library              $ZOVA_HOME/Library   (user defaults in Library/Preferences)
//     Application Support  $ZOVA_HOME/Library/Application Support
//     Caches               $ZOVA_HOME/Library/Caches
//     temporary files      $ZOVA_HOME/tmp
//     app-group containers $ZOVA_HOME/AppGroup/<group id>
//   otherwise (XDG base directories):
//     data root            $XDG_DATA_HOME/zova (default ~/.local/share/zova), with Documents,
//                          Library and Library/Application Support inside it as above
//     Caches               $XDG_CACHE_HOME/zova (default ~/.cache/zova)
//     temporary files      <system temporary folder>/zova-<uid>
//     app-group containers $XDG_DATA_HOME/zova-groups/<group id>, beside the data root, so
//                          the app and the widget host share them
// The locations are read from the environment on every call. Only the temporary folder is
// made when missing (it always exists on the platform); the others are made when asked
// (`createdURL`, `createDirectory`), and the write members create no folders.
//
// Failures are `kCocoaErrorDomain` errors with the platform's codes (`CocoaError`), the path
// under userInfo "NSFilePath" and the system's reason under "NSUnderlyingError".
class FileManager {
public:
    static FileManager& defaultManager();

    static std::filesystem::path dataRoot();
    // The folder for `directory` (one entry, as the platform answers for the user domain).
    std::vector<std::filesystem::path> urls(SearchPathDirectory directory) const;
    std::filesystem::path url(SearchPathDirectory directory) const { return urls(directory).front(); }
    // The same, created with its parents when missing.
    std::expected<std::filesystem::path, Error> createdURL(SearchPathDirectory directory) const;
    std::filesystem::path temporaryDirectory() const;
    // The shared container of an app group; nothing for an identifier that is not a plain
    // file name (empty, "/", "..", a leading ".", a control character).
    std::optional<std::filesystem::path> containerURL(
        std::string_view securityApplicationGroupIdentifier) const;

    bool fileExists(const std::filesystem::path& path) const;
    bool fileExists(const std::filesystem::path& path, bool& isDirectory) const;
    // Succeeds when the folder already exists; fails (fileWriteFileExists) when a file is there.
    std::expected<void, Error> createDirectory(const std::filesystem::path& path,
                                               bool withIntermediateDirectories) const;
    // A new, uniquely named folder inside `parent` ("<prefix>XXXXXX").
    std::expected<std::filesystem::path, Error> createUniqueDirectory(const std::filesystem::path& parent,
                                                                      std::string_view prefix) const;
    // Removes a file, or a folder with everything in it.
    std::expected<void, Error> removeItem(const std::filesystem::path& path) const;
    // Fails (fileWriteFileExists) when `destination` exists, as the platform does.
    std::expected<void, Error> moveItem(const std::filesystem::path& source,
                                        const std::filesystem::path& destination) const;
    std::expected<void, Error> copyItem(const std::filesystem::path& source,
                                        const std::filesystem::path& destination) const;
    // Puts `replacement` where `original` is, in one rename; `original` need not exist.
    std::expected<void, Error> replaceItem(const std::filesystem::path& original,
                                           const std::filesystem::path& replacement) const;
    // The entries of a folder (full paths), sorted by name.
    std::expected<std::vector<std::filesystem::path>, Error> contentsOfDirectory(
        const std::filesystem::path& path) const;
    std::expected<FileAttributes, Error> attributesOfItem(const std::filesystem::path& path) const;

    // The whole file; only regular files are read (a device, a FIFO or a folder fails), and a
    // file longer than `maximumBytes` fails with `fileReadTooLarge`. Without a limit of the
    // caller's, at most 1 GiB.
    std::expected<Data, Error> contents(const std::filesystem::path& path) const;
    std::expected<Data, Error> contents(const std::filesystem::path& path, std::size_t maximumBytes) const;
    // The same, with at least `spareCapacity` zeroed bytes of capacity after the bytes: a JSON
    // file read with `JSONDocument::kPadding` spare is parsed where it lies.
    std::expected<Data, Error> contents(const std::filesystem::path& path, std::size_t maximumBytes,
                                        std::size_t spareCapacity) const;
    // `atomic`: written to a temporary file in the same folder, flushed to disk and renamed
    // over `path`, so readers see the old file or the new one, never a part.
    // `withoutOverwriting`: fails (fileWriteFileExists) when `path` exists.
    std::expected<void, Error> write(const Data& data, const std::filesystem::path& path,
                                     WritingOptions options = WritingOptions::atomic) const;

    // The same for file URLs.
    bool fileExists(const URL& url) const { return fileExists(url.filePath()); }
    std::expected<void, Error> createDirectory(const URL& url, bool withIntermediateDirectories) const {
        return createDirectory(url.filePath(), withIntermediateDirectories);
    }
    std::expected<void, Error> removeItem(const URL& url) const { return removeItem(url.filePath()); }
    std::expected<void, Error> moveItem(const URL& source, const URL& destination) const {
        return moveItem(source.filePath(), destination.filePath());
    }
    std::expected<void, Error> copyItem(const URL& source, const URL& destination) const {
        return copyItem(source.filePath(), destination.filePath());
    }
    std::expected<Data, Error> contents(const URL& url) const { return contents(url.filePath()); }
    std::expected<void, Error> write(const Data& data, const URL& url,
                                     WritingOptions options = WritingOptions::atomic) const {
        return write(data, url.filePath(), options);
    }

private:
    FileManager() = default;
};

}  // namespace foundation
