/*
 * Hands out shared image downloaders from a map kept for the life of the process, and starts image
 * loads that do not keep their view alive. Callers put a downloader into the options and pass them
 * to the load.
 */
#include "Presentation/SharedElements/Views/Images/URLImageView.hpp"

#include <map>
#include <tuple>

#include "imageloader/UIImageViewLoading.hpp"

namespace zova {

std::shared_ptr<imageloader::ImageDownloader> AppImageDownloaders::named(const std::string& name,
                                                                         int connectionsPerHost,
                                                                         foundation::TimeInterval timeout) {
    using Key = std::tuple<std::string, int, foundation::TimeInterval>;
    // The timeout is part of the key, so the same name with another timeout gets a separate
    // downloader.
    static std::map<Key, std::shared_ptr<imageloader::ImageDownloader>> downloaders;
    const Key key{name, connectionsPerHost, timeout};
    if (auto found = downloaders.find(key); found != downloaders.end()) return found->second;
    auto configuration = foundation::URLSessionConfiguration::defaultConfiguration();
    configuration.httpMaximumConnectionsPerHost = connectionsPerHost;
    auto downloader = imageloader::ImageDownloader::make(name, configuration);
    downloader->setDownloadTimeout(timeout);
    downloaders.emplace(key, downloader);
    return downloader;
}

void URLImageView::load(const std::shared_ptr<URLImageView>& view, const foundation::URL& url,
                        imageloader::ImageOptions options, Completion completion) {
    // Set after the caller's options arrive, so it overrides whatever they held.
    options.keepCurrentImageWhileLoading = true;
    std::weak_ptr<URLImageView> weak = view;
    imageloader::setImage(view, std::make_shared<ImageUrlResource>(url), std::nullopt, std::move(options),
                          [weak, completion = std::move(completion)](imageloader::RetrieveResult result) {
                              // The redraw needs both a living view and a successful result; the
                              // completion below runs even when the view is gone.
                              if (auto shown = weak.lock(); shown && result) shown->setNeedsDisplay();
                              if (completion) completion(result);
                          });
}

}  // namespace zova
