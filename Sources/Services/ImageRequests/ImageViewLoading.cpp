/*
 * Connects optional addresses to the image loader's view functions: an address is wrapped in an
 * ImageUrlResource, and a missing one becomes a null source.
 */
#include "Services/ImageRequests/ImageViewLoading.hpp"

#include "Services/ImageRequests/ImageUrlResource.hpp"
#include "imageloader/UIImageViewLoading.hpp"

namespace zova {

void setImage(const std::shared_ptr<ui::UIImageView>& view, const std::optional<foundation::URL>& url,
              const imageloader::ImageOptions& options, imageloader::RetrieveCompletion completion) {
    std::shared_ptr<const imageloader::Resource> source;
    if (url) source = std::make_shared<ImageUrlResource>(*url);
    imageloader::setImage(view, std::move(source), std::nullopt, options, std::move(completion));
}

void resetImage(const std::shared_ptr<ui::UIImageView>& view) {
    // Cancelled before clearing, so the running load is stopped first and not left to fill the
    // emptied view.
    imageloader::cancelDownloadTask(*view);
    imageloader::setImage(view, nullptr);
}

}  // namespace zova
