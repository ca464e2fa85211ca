/*
 * Builds and fills a rounded walkthrough card from stacked layers: the photograph at the back, the
 * blur above it, then the two labels, then a clear view over the part the blur leaves free. make()
 * constructs the views and runs build(), which fixes the layer order and the constraints. After
 * that configure() writes the texts and starts an image load, and prepareForReuse() clears the
 * card so that it can be configured again. The band's height is not set anywhere: it follows from
 * the wrapped labels.
 */
#include "Presentation/SharedElements/Views/Walkthrough/PatricianView.hpp"

#include "Core/Theme/Fonts.hpp"
#include "Core/Theme/Palette.hpp"
#include "Services/ImageRequests/AppCheckRequestModifier.hpp"
#include "Services/ImageRequests/ImageViewLoading.hpp"
#include "Services/ImageRequests/LoadImageRetryStrategy.hpp"
#include "imageloader/ImageCache.hpp"
#include "ui/UIBlurEffect.hpp"

namespace zova {

namespace {

// The palette is read on the first call, and later cards share that colour.
const ui::UIColor& titleColor() {
    static const ui::UIColor shared = Palette::white();
    return shared;
}

const ui::UIColor& subtitleColor() {
    static const ui::UIColor shared = Palette::white();
    return shared;
}

// Zero lines means no limit, so a long text wraps and makes its label taller, which in turn raises
// the band.
std::shared_ptr<ui::UILabel> makeLabel(const ui::UIFont& font, const ui::UIColor& color) {
    auto label = ui::UILabel::make();
    label->setFont(font);
    label->setTextColor(color);
    label->setTextAlignment(ui::NSTextAlignment::natural);
    label->setNumberOfLines(0);
    label->setLineBreakMode(ui::NSLineBreakMode::byWordWrapping);
    label->setTranslatesAutoresizingMaskIntoConstraints(false);
    return label;
}

}  // namespace

PatricianView::PatricianView(Private)
    : backgroundImageView_(URLImageView::make()),
      visibleContainerView_(ui::UIView::make()),
      blurView_(ui::UIVisualEffectView::make(
          ui::UIBlurEffect::make(ui::UIBlurEffect::Style::systemUltraThinMaterialDark))),
      blurContentView_(ui::UIView::make()),
      titleLabel_(makeLabel(Fonts::bold(15), titleColor())),
      subtitleLabel_(makeLabel(Fonts::regular(12), subtitleColor())) {
    backgroundImageView_->contentMode = ui::UIViewContentMode::scaleAspectFill;
    visibleContainerView_->setBackgroundColor(ui::UIColor::clear());
    // With the masks left on, each view's frame would become constraints that fight those
    // activated in build(). The labels get the same setting in makeLabel().
    for (ui::UIView* view :
         {static_cast<ui::UIView*>(backgroundImageView_.get()), visibleContainerView_.get(),
          static_cast<ui::UIView*>(blurView_.get()), blurContentView_.get()})
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
}

// The constructor creates the views but connects nothing, so a card made without build() has no
// subviews or constraints.
std::shared_ptr<PatricianView> PatricianView::make() {
    auto card = std::make_shared<PatricianView>(Private{});
    card->build();
    return card;
}

void PatricianView::build() {
    layer()->setCornerRadius(cornerRadius);
    // Clips the photograph and the blur to the rounded corners; without it their square corners
    // would show.
    layer()->setMasksToBounds(true);
    setBackgroundColor(Palette::screenBackground().withAlphaComponent(backgroundAlpha));
    // Later subviews are drawn above earlier ones, so the photograph must come first. The labels
    // go into a sibling above the blur, not into the blur view itself.
    addSubview(backgroundImageView_);
    addSubview(blurView_);
    addSubview(blurContentView_);
    addSubview(visibleContainerView_);
    blurContentView_->addSubview(titleLabel_);
    blurContentView_->addSubview(subtitleLabel_);
    auto& band = *blurContentView_;
    // Read the heights from the bottom up: with a subtitle 15 high and a title 18 high, the band
    // is 12 + 15 - 2 + 18 + 10 = 53. The blur copies that height, and the clear container ends at
    // its top, so a card 200 high leaves it 147.
    ui::NSLayoutConstraint::activate({
        backgroundImageView_->topAnchor().constraintEqualTo(topAnchor()),
        backgroundImageView_->leadingAnchor().constraintEqualTo(leadingAnchor()),
        backgroundImageView_->trailingAnchor().constraintEqualTo(trailingAnchor()),
        backgroundImageView_->bottomAnchor().constraintEqualTo(bottomAnchor()),
        band.leadingAnchor().constraintEqualTo(leadingAnchor()),
        band.bottomAnchor().constraintEqualTo(bottomAnchor()),
        band.trailingAnchor().constraintEqualTo(trailingAnchor()),
        band.heightAnchor().constraintLessThanOrEqualTo(heightAnchor()),
        blurView_->leadingAnchor().constraintEqualTo(leadingAnchor()),
        blurView_->bottomAnchor().constraintEqualTo(bottomAnchor()),
        blurView_->trailingAnchor().constraintEqualTo(trailingAnchor()),
        blurView_->heightAnchor().constraintEqualTo(band.heightAnchor()),
        visibleContainerView_->leadingAnchor().constraintEqualTo(leadingAnchor()),
        visibleContainerView_->topAnchor().constraintEqualTo(topAnchor()),
        visibleContainerView_->trailingAnchor().constraintEqualTo(trailingAnchor()),
        visibleContainerView_->bottomAnchor().constraintEqualTo(blurView_->topAnchor()),
        subtitleLabel_->leadingAnchor().constraintEqualTo(band.leadingAnchor(), textInset),
        subtitleLabel_->trailingAnchor().constraintEqualTo(band.trailingAnchor(), -textInset),
        subtitleLabel_->bottomAnchor().constraintEqualTo(bottomAnchor(), -subtitleBottom),
        titleLabel_->leadingAnchor().constraintEqualTo(band.leadingAnchor(), textInset),
        titleLabel_->trailingAnchor().constraintEqualTo(band.trailingAnchor(), -textInset),
        titleLabel_->bottomAnchor().constraintEqualTo(subtitleLabel_->topAnchor(), textOverlap),
        titleLabel_->topAnchor().constraintEqualTo(band.topAnchor(), titleTop),
    });
}

void PatricianView::configure(const ConfigurationModel& model) {
    titleLabel_->setText(model.name);
    subtitleLabel_->setText(model.field);
    // Gives the band the height of the new texts before an image load starts.
    layoutIfNeeded();
    if (model.imageURL) loadImage(*model.imageURL);
}

void PatricianView::loadImage(const foundation::URL& url) {
    imageloader::ImageOptions options;
    options.cacheOriginalImage = true;
    options.originalCache = imageloader::ImageCache::defaultCache();
    // The original and the displayed image share one cache.
    options.targetCache = imageloader::ImageCache::defaultCache();
    // A photograph already on the card stays until the new one is ready, which then fades in over
    // 0.3 seconds.
    options.keepCurrentImageWhileLoading = true;
    options.transition = imageloader::ImageTransition::fade(fadeDuration);
    options.loadDiskFileSynchronously = true;
    options.retryStrategy = std::make_shared<LoadImageRetryStrategy>();
    // One downloader per name and configuration, reused by every card.
    options.downloader =
        AppImageDownloaders::named(AppImageDownloaders::zovaImageDownloader, 1, downloadTimeout);
    // Makes the photograph view opaque again, whatever alpha it was left with.
    backgroundImageView_->setAlpha(1);
    options.requestModifier = std::make_shared<AppCheckRequestModifier>();
    URLImageView::load(backgroundImageView_, url, std::move(options));
}

void PatricianView::prepareForReuse() {
    // A load still running for the previous item must not land on the reused card.
    resetImage(backgroundImageView_);
    // Emptied so that the old texts are not seen before the next configure() call.
    titleLabel_->setText("");
    subtitleLabel_->setText("");
}

}  // namespace zova
