#pragma once

#include <optional>
#include <string>

#include "foundation/Error.hpp"

namespace zova {

// Where a track or an album stands on the device.
//   downloading   a transfer runs; `progress` 0 to 1 (an album: the share of it done)
//   failed        the last transfer ended with `error`
//   notDownloaded no local file (an album: not every file)
//   downloaded    the local file exists (an album: every file)
// Equality: two `downloading` values by their progress, any two `failed` values whatever their
// errors (so a publisher that drops repeats does not re-send failures).
class DownloadStatus {
public:
    enum class Kind { downloading, failed, notDownloaded, downloaded };

    static DownloadStatus downloading(double progress) {
        return DownloadStatus(Kind::downloading, progress, {});
    }
    static DownloadStatus failed(foundation::Error error) {
        return DownloadStatus(Kind::failed, 0, std::move(error));
    }
    static DownloadStatus notDownloaded() { return DownloadStatus(Kind::notDownloaded, 0, {}); }
    static DownloadStatus downloaded() { return DownloadStatus(Kind::downloaded, 0, {}); }

    Kind kind() const { return kind_; }
    bool isDownloading() const { return kind_ == Kind::downloading; }
    // The payload of `downloading`; 0 for the other cases.
    double progress() const { return progress_; }
    // The payload of `failed`.
    const std::optional<foundation::Error>& error() const { return error_; }

    friend bool operator==(const DownloadStatus& lhs, const DownloadStatus& rhs);

private:
    DownloadStatus(Kind kind, double progress, std::optional<foundation::Error> error)
        : kind_(kind), progress_(progress), error_(std::move(error)) {}

    Kind kind_;
    double progress_;
    std::optional<foundation::Error> error_;
};

// "downloading(0.25)", "failed(<description>)", "notDownloaded", "downloaded".
std::string describe(const DownloadStatus& status);

}  // namespace zova
