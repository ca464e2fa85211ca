#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "imageloader/ImageDownloader.hpp"
#include "imageloader/ImageOptions.hpp"
#include "ui/CGSize.hpp"

namespace zova {

// The option list screens load catalogue images with: the app's retry strategy, the
// app-attestation header, a 0.3 s fade-in, downsampling to the view's size at the screen's
// scale, and the screen's own downloader.
struct ImageRequestOptions {
    ImageRequestOptions() = delete;

    static constexpr double kFadeDuration = 0.3;
    static constexpr double kDownloadTimeout = 30;

    static imageloader::ImageOptions make(std::string_view screenName, ui::CGSize viewSize,
                                          ui::CGFloat screenScale);

    // The downloader named `name`, made once (30 s time-out, one connection per host; redirects
    // keep the attestation header only on the app's own hosts over HTTPS).
    static std::shared_ptr<imageloader::ImageDownloader> downloader(std::string_view name);
};

}  // namespace zova
