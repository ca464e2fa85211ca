/*
 * Builds the function that fetches a cover through the shared image manager and wraps it as
 * artwork for the player. The artwork carries the loaded image and a callback that cuts it to the
 * size asked for, so another size needs no second load. After a failed load the completion is not
 * called.
 */
#include "Services/MeditationPlayer/CoverArtworkLoader.hpp"

#include <algorithm>

#include "Services/ImageRequests/ImageRequestOptions.hpp"
#include "Services/ImageRequests/ImageUrlResource.hpp"
#include "imageloader/ImageManager.hpp"
#include "ui/UIImage.hpp"

namespace zova {
namespace {

constexpr ui::CGFloat kArtworkSide = 512;

// `image` cut to `requested` points around its centre (the whole image when it is smaller).
std::any centreCrop(const ui::UIImage& image, media::MPArtworkSize requested) {
    const auto cg = image.cgImage();
    const auto size = image.size();
    // Without a bitmap or a positive size the ratio below has no meaning, so the image goes back
    // uncut.
    if (!cg || size.width <= 0 || size.height <= 0) return image;
    // Sizes come in points, cropping works in pixels. An image of 600 × 400 pixels at scale 2
    // measures 300 × 200 points; a request for 100 × 100 points becomes 200 × 200 pixels, cut from
    // (200, 100).
    const double pixelsPerPoint = double(cg->width()) / size.width;
    const double width = std::min<double>(cg->width(), requested.width * pixelsPerPoint);
    const double height = std::min<double>(cg->height(), requested.height * pixelsPerPoint);
    const ui::CGRect rect{{(double(cg->width()) - width) / 2, (double(cg->height()) - height) / 2},
                          {width, height}};
    const auto cropped = cg->cropping(rect);
    if (!cropped) return image;
    return ui::UIImage(*cropped, image.scale());
}

}  // namespace

MeditationPlayer::ArtworkLoader coverArtworkLoader() {
    return [](const foundation::URL& cover,
              foundation::CompletionHandler<void(std::shared_ptr<media::MPMediaItemArtwork>)> completion) {
        auto options = ImageRequestOptions::make("player", ui::CGSize{kArtworkSide, kArtworkSide}, 1);
        options.transition = {};
        imageloader::ImageManager::shared()->retrieveImage(
            std::make_shared<ImageUrlResource>(cover), options,
            [completion = std::move(completion)](imageloader::RetrieveResult result) mutable {
                if (!result) return;  // a failed load changes nothing
                const ui::UIImage image = result->image;
                const auto size = image.size();
                completion(std::make_shared<media::MPMediaItemArtwork>(
                    media::MPArtworkSize{size.width, size.height},
                    [image](media::MPArtworkSize requested) { return centreCrop(image, requested); }));
            });
    };
}

}  // namespace zova
