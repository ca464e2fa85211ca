#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/URL.hpp"

namespace zova {

// The transfers that have not finished yet, kept in one small file in the media folder
// (".pending-downloads.json", written to a temporary file and renamed into place), so that a
// crash or a quit in the middle of a download does not lose it: the next launch starts it again.
// Only addresses are kept; a file that cannot be read (not a regular file, not a list, or beyond
// `kMaximumFileBytes`, far more than any real list of downloads) counts as an empty list and is
// kept aside as "<file>.corrupt-<unix seconds>" for a person to look at. Nothing is ever written
// over it: when it cannot be moved aside, the journal stops writing for this launch.
class PendingDownloadsJournal {
public:
    struct Album {
        std::string setId;
        std::vector<foundation::URL> urls;
        friend bool operator==(const Album&, const Album&) = default;
    };
    struct Entries {
        std::vector<foundation::URL> tracks;
        std::vector<Album> albums;
        friend bool operator==(const Entries&, const Entries&) = default;
    };

    static constexpr const char* kFileName = ".pending-downloads.json";
    static constexpr std::size_t kMaximumFileBytes = std::size_t{4} << 20;

    explicit PendingDownloadsJournal(std::filesystem::path folder) : path_(std::move(folder) / kFileName) {}

    Entries read();
    // Writes only when the entries changed since the last write or read.
    void write(const Entries& entries);

private:
    void keepAside(const std::string& reason);

    std::filesystem::path path_;
    Entries written_;
    bool known_ = false;
    // Whether the file on disk was looked at, and whether an unreadable one is still in its place.
    bool inspected_ = false;
    bool unreadableInPlace_ = false;
};

}  // namespace zova
