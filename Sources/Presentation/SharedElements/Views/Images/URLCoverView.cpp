#include "Presentation/SharedElements/Views/Images/URLCoverView.hpp"

#include <memory>

#include "Core/Theme/Palette.hpp"
#include "Presentation/SharedElements/Views/Images/URLImageView.hpp"
#include "Services/ImageRequests/ImageViewLoading.hpp"
#include "Services/ImageRequests/LoadImageRetryStrategy.hpp"
#include "declarative/UIViewRepresentable.hpp"
#include "imageloader/RequestModifier.hpp"

namespace zova {

namespace {

// Sends every cover request past local caches, allowed to use HTTP/3 at once.
class CoverRequestModifier final : public imageloader::AsyncImageDownloadRequestModifier {
public:
    void modified(foundation::URLRequest request, Completion completion) override {
        request.cachePolicy = foundation::URLRequest::CachePolicy::reloadIgnoringLocalCacheData;
        request.assumesHTTP3Capable = true;
        completion(std::move(request));
    }
};

// The image view under the cover, reloaded only when the address changes. It has no size of its
// own: the caller's frame sizes the cover, and the picture fills it. Taking the picture's size in
// points instead would show a crop of it that changes as the picture arrives.
class CoverImageView final : public URLImageView {
public:
    std::optional<foundation::URL> shownURL;

    ui::CGSize intrinsicContentSize() const override { return {noIntrinsicMetric, noIntrinsicMetric}; }
};

struct CoverRepresentable {
    std::optional<foundation::URL> url;

    std::shared_ptr<CoverImageView> makeUIView(declarative::RepresentableContext&) const {
        auto view = std::make_shared<CoverImageView>();
        view->contentMode = ui::UIViewContentMode::scaleAspectFill;
        view->setClipsToBounds(true);
        view->setBackgroundColor(Palette::imagePlaceholder());
        return view;
    }

    void updateUIView(CoverImageView& view, declarative::RepresentableContext&) const {
        if (view.shownURL == url) return;
        view.shownURL = url;
        auto shared = std::static_pointer_cast<CoverImageView>(view.shared_from_this());
        if (!url) {
            resetImage(shared);
            return;
        }
        imageloader::ImageOptions options;
        options.downloader = AppImageDownloaders::named(AppImageDownloaders::zovaImageDownloader, 1,
                                                        URLCoverView::downloadTimeout);
        options.requestModifier = std::make_shared<CoverRequestModifier>();
        options.retryStrategy = std::make_shared<LoadImageRetryStrategy>();
        URLImageView::load(shared, *url, std::move(options));
    }
};

}  // namespace

declarative::View URLCoverView::body() const {
    return declarative::UIViewRepresentable(CoverRepresentable{imageUrl});
}

}  // namespace zova
