/*
 * Shows one picture filling a rounded card, either handed over directly or loaded from an address.
 * make builds the inner image view and pins it to the edges, configure fills it, and
 * prepareForReuse empties it before the card serves another item. The radius is applied at layout.
 */
#include "Presentation/UserStories/32.Personalisation/Views/ImageContainerView.hpp"

#include "Core/Theme/Palette.hpp"
#include "Services/ImageRequests/AppCheckRequestModifier.hpp"
#include "Services/ImageRequests/ImageRequestOptions.hpp"
#include "Services/ImageRequests/LoadImageRetryStrategy.hpp"
#include "ui/NSLayoutConstraint.hpp"

namespace zova {

// Instances have to come from here: the constructor alone leaves imageView_ null, and configure,
// layoutSubviews and prepareForReuse use it without a check.
std::shared_ptr<ImageContainerView> ImageContainerView::make(const ui::CGRect& frame) {
    auto view = std::make_shared<ImageContainerView>(frame);
    view->build();
    return view;
}

ImageContainerView::ImageContainerView(const ui::CGRect& frame) : ui::UIView(frame) {}

void ImageContainerView::build() {
    setBackgroundColor(ui::UIColor::clear());
    imageView_ = URLImageView::make();
    // Without clipping, an aspect-filled picture would spill past the card's edges and rounded
    // corners.
    imageView_->setClipsToBounds(true);
    imageView_->setBackgroundColor(ui::UIColor::clear());
    imageView_->contentMode = ui::UIViewContentMode::scaleAspectFill;
    // Otherwise constraints derived from the autoresizing mask would conflict with the four below.
    imageView_->setTranslatesAutoresizingMaskIntoConstraints(false);
    addSubview(imageView_);
    ui::NSLayoutConstraint::activate({
        imageView_->leadingAnchor().constraintEqualTo(leadingAnchor()),
        imageView_->trailingAnchor().constraintEqualTo(trailingAnchor()),
        imageView_->topAnchor().constraintEqualTo(topAnchor()),
        imageView_->bottomAnchor().constraintEqualTo(bottomAnchor()),
    });
}

void ImageContainerView::layoutSubviews() {
    ui::UIView::layoutSubviews();
    imageView_->layer()->setCornerRadius(cornerRadius);
}

void ImageContainerView::configure(const ConfigurationModel& model) {
    // An address takes precedence, and `image` is then ignored. With neither set, the card becomes
    // clear and empty.
    if (!model.imageURL) {
        imageView_->setBackgroundColor(ui::UIColor::clear());
        imageView_->setImage(model.image);
        return;
    }
    imageView_->setBackgroundColor(Palette::imagePlaceholder());
    // Settles pending layout first, so the image view has its real size when the load begins.
    layoutIfNeeded();
    imageloader::ImageOptions options;
    options.cacheOriginalImage = true;
    options.keepCurrentImageWhileLoading = true;
    options.transition = imageloader::ImageTransition::fade(0.3);
    options.loadDiskFileSynchronously = true;
    options.retryStrategy = std::make_shared<LoadImageRetryStrategy>();
    options.downloader = ImageRequestOptions::downloader("zovaImageDownloader");
    options.requestModifier = std::make_shared<AppCheckRequestModifier>([](const auto&) {});
    imageView_->setAlpha(1);
    // A failed load leaves the placeholder tint.
    URLImageView::load(imageView_, *model.imageURL, std::move(options));
}

void ImageContainerView::prepareForReuse() {
    // Loading keeps the current image on show, so without this a reused card would display the
    // previous item's picture until the new one arrived.
    imageView_->setImage(std::nullopt);
    imageView_->setBackgroundColor(std::nullopt);
}

}  // namespace zova
