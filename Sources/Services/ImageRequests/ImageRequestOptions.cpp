/*
 * Assembles the options for a screen's image loads and keeps a process-wide table of downloaders
 * by name. The retry strategy, request modifier and processor are new for each set of options,
 * while the downloader comes from the table, so loads under one screen name share its session and
 * connection limit.
 */
#include "Services/ImageRequests/ImageRequestOptions.hpp"

#include <map>
#include <mutex>

#include "Services/ContentAPI/Client/RedirectLogger.hpp"
#include "Services/ImageRequests/AppCheckRequestModifier.hpp"
#include "Services/ImageRequests/LoadImageRetryStrategy.hpp"
#include "imageloader/DownsamplingImageProcessor.hpp"

namespace zova {

std::shared_ptr<imageloader::ImageDownloader> ImageRequestOptions::downloader(std::string_view name) {
    static std::mutex mutex;
    // The transparent comparator lets `find` take the string_view without building a string.
    static auto* downloaders =
        new std::map<std::string, std::shared_ptr<imageloader::ImageDownloader>, std::less<>>();
    // Held across both lookup and insertion, so two threads asking for the same new name get the
    // same downloader.
    std::lock_guard lock(mutex);
    if (const auto found = downloaders->find(name); found != downloaders->end()) return found->second;
    auto configuration = foundation::URLSessionConfiguration::ephemeral();
    configuration.httpMaximumConnectionsPerHost = 1;
    auto made = imageloader::ImageDownloader::make(std::string(name), std::move(configuration));
    made->setDownloadTimeout(kDownloadTimeout);
    made->setSessionDelegate(std::make_shared<RedirectLogger>());
    downloaders->emplace(std::string(name), made);
    return made;
}

imageloader::ImageOptions ImageRequestOptions::make(std::string_view screenName, ui::CGSize viewSize,
                                                    ui::CGFloat screenScale) {
    imageloader::ImageOptions options;
    options.retryStrategy = std::make_shared<LoadImageRetryStrategy>();
    options.requestModifier = std::make_shared<AppCheckRequestModifier>([](const auto&) {});
    options.transition = imageloader::ImageTransition::fade(kFadeDuration);
    options.processor = std::make_shared<imageloader::DownsamplingImageProcessor>(viewSize);
    // A scale of zero or below falls back to 1, while 3 stays 3.
    options.scaleFactor = screenScale > 0 ? screenScale : 1;
    options.downloader = downloader(screenName);
    return options;
}

}  // namespace zova
