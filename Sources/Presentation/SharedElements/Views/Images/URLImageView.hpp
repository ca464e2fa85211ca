#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Services/ImageRequests/ImageUrlResource.hpp"
#include "foundation/URL.hpp"
#include "imageloader/ImageDownloader.hpp"
#include "imageloader/ImageOptions.hpp"
#include "imageloader/Resource.hpp"
#include "imageloader/RetrieveImageResult.hpp"
#include "ui/UIImageView.hpp"

namespace zova {

// The app's image downloaders, one per name and configuration and reused: a view that asks
// for "zovaImageDownloader" with one connection per host always gets the same downloader.
struct AppImageDownloaders {
    static constexpr const char* zovaImageDownloader = "zovaImageDownloader";
    static std::shared_ptr<imageloader::ImageDownloader> named(const std::string& name,
                                                               int connectionsPerHost,
                                                               foundation::TimeInterval timeout);
};

// An image view for images fetched from the network. Loading, caching and retries are the
// image loader's; this view only receives the result.
class URLImageView : public ui::UIImageView {
public:
    using ui::UIImageView::UIImageView;
    static std::shared_ptr<URLImageView> make() { return std::make_shared<URLImageView>(); }

    using Completion = std::function<void(const imageloader::RetrieveResult&)>;
    // Loads `url` into the view (held weakly: a view released first is not touched); a failed
    // load keeps the current image. The completion, when given, hears the result either way.
    static void load(const std::shared_ptr<URLImageView>& view, const foundation::URL& url,
                     imageloader::ImageOptions options, Completion completion = nullptr);
};

}  // namespace zova
