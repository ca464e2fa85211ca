#pragma once

#include <memory>

#include "Services/MediaDownloader/MediaDownloader.hpp"
#include "Services/MeditationPlayer/IDownloadedMediaLookup.hpp"

namespace zova {

// The session player's question "is this address downloaded, and where", answered from the
// downloader's media folder.
class DownloadedMediaLookup final : public IDownloadedMediaLookup {
public:
    explicit DownloadedMediaLookup(std::shared_ptr<MediaDownloader> downloader)
        : downloader_(std::move(downloader)) {}

    std::optional<foundation::URL> localFileURL(const foundation::URL& remoteURL) const override {
        return downloader_->localFileURL(remoteURL);
    }

private:
    std::shared_ptr<MediaDownloader> downloader_;
};

}  // namespace zova
