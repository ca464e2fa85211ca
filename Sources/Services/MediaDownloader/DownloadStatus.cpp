/*
 * Compares download statuses and renders them as text, using the payload that belongs to the kind.
 */
#include "Services/MediaDownloader/DownloadStatus.hpp"

#include <fmt/core.h>

namespace zova {

bool operator==(const DownloadStatus& lhs, const DownloadStatus& rhs) {
    if (lhs.kind_ != rhs.kind_) return false;
    // The comparison is exact, so even a tiny step in progress makes two values differ and passes
    // a filter for repeats.
    if (lhs.kind_ == DownloadStatus::Kind::downloading) return lhs.progress_ == rhs.progress_;
    return true;
}

std::string describe(const DownloadStatus& status) {
    switch (status.kind()) {
        case DownloadStatus::Kind::downloading:
            return fmt::format("downloading({})", status.progress());
        case DownloadStatus::Kind::failed:
            return fmt::format("failed({})",
                               status.error() ? status.error()->localizedDescription : std::string());
        case DownloadStatus::Kind::notDownloaded:
            return "notDownloaded";
        case DownloadStatus::Kind::downloaded:
            return "downloaded";
    }
    // The switch has no default, so a kind added without a case of its own would end up here.
    return "notDownloaded";
}

}  // namespace zova
