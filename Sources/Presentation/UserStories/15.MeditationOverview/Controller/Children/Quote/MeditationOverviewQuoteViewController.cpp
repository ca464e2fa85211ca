/*
 * Shows the day's quote image and hands its address to the share callback when the card or the
 * button is tapped. Loading the view makes the subviews, then takes the address from the service's
 * cache or fetches it. Both routes to success end in `show`, which stores the address and so turns
 * sharing on; until then a tap has nothing to share. The base class gets the arrangement from
 * `items`, while the image's frame is set by hand after each layout.
 */
#include "Presentation/UserStories/15.MeditationOverview/Controller/Children/Quote/MeditationOverviewQuoteViewController.hpp"

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Theme/Fonts.hpp"
#include "Core/Theme/Palette.hpp"
#include "Presentation/SharedElements/PressEffects/PressStateAnimatable.hpp"
#include "Presentation/SharedElements/Views/BottomButton/BottomButton.hpp"
#include "Presentation/SharedElements/Views/Images/URLImageView.hpp"
#include "ui/UILabel.hpp"

namespace zova {
namespace {

constexpr ui::CGFloat titleGap = 48, cardGap = 24, buttonGap = 24;
constexpr double downloadTimeout = 30;

}  // namespace

void MeditationOverviewQuoteViewController::makeViews() {
    // `shared_from_this` needs a `shared_ptr` to own the screen already, so the view must not load
    // before that. The handlers go to views the screen owns, and a strong pointer in them would
    // form a cycle that keeps the screen alive.
    std::weak_ptr<MeditationOverviewQuoteViewController> weak =
        std::static_pointer_cast<MeditationOverviewQuoteViewController>(shared_from_this());
    auto tapped = [weak] {
        if (auto screen = weak.lock()) screen->shareQuote();
    };
    titleLabel_ = whiteCentredLabel(Fonts::largeTitle());
    titleLabel_->setText(localized("meditationOverview_quoteOfTheDay"));
    quoteCard_ = ui::UIView::make();
    quoteCard_->layer()->setCornerRadius(cornerRadius);
    quoteCard_->setBackgroundColor(ui::UIColor::clear());
    // Cuts the image to the card's rounded corners.
    quoteCard_->setClipsToBounds(true);
    PressStateAnimatable::addHighlightingGesture(quoteCard_, GestureRecognizerType::nonScrollable,
                                                 [tapped](ui::UIGestureRecognizer&) { tapped(); });
    quoteImage_ = URLImageView::make();
    // Fills the frame without distorting the picture; what sticks out is clipped by the next line.
    quoteImage_->contentMode = ui::UIViewContentMode::scaleAspectFill;
    quoteImage_->setClipsToBounds(true);
    quoteImage_->setBackgroundColor(Palette::imagePlaceholder());
    quoteCard_->addSubview(quoteImage_);
    BottomButtonModel model;
    model.text = localized("base_share");
    model.backgroundColor = Palette::white();
    model.textColor = Palette::darkText();
    shareButton_ = BottomButton::make();
    shareButton_->addHighlightingGesture(GestureRecognizerType::button, tapped);
    shareButton_->configure(model);
}

void MeditationOverviewQuoteViewController::viewDidLoad() {
    OverviewChildViewController::viewDidLoad();
    makeViews();
    view()->addSubview(titleLabel_);
    view()->addSubview(quoteCard_);
    view()->addSubview(shareButton_);
    // A cached address skips both the loading state and the request.
    if (auto cached = service_->cachedPostURL()) return show(*cached);
    // Set before the request, so that the completion's reset comes after it even if the service
    // answers at once.
    shareButton_->setLoading(true);
    std::weak_ptr<MeditationOverviewQuoteViewController> weak =
        std::static_pointer_cast<MeditationOverviewQuoteViewController>(shared_from_this());
    // The answer may come after the screen has gone; the weak pointer then drops it.
    service_->fetchPost([weak](std::expected<InstaPost, foundation::Error> post) {
        auto screen = weak.lock();
        if (!screen) return;
        screen->shareButton_->setLoading(false);
        if (post) return screen->show(post->imageThumbnailURL);
        screen->showFailure(post.error());
    });
}

void MeditationOverviewQuoteViewController::viewDidLayoutSubviews() {
    OverviewChildViewController::viewDidLayoutSubviews();
    // A layout pass can come before the views are made, when both pointers are still null.
    if (quoteCard_) quoteImage_->setFrame(quoteCard_->bounds());
}

void MeditationOverviewQuoteViewController::show(const foundation::URL& url) {
    // From here on `shareQuote` has an address to pass on, even while the picture is still
    // loading.
    imageURL_ = url;
    imageloader::ImageOptions options;
    options.downloader =
        AppImageDownloaders::named(AppImageDownloaders::zovaImageDownloader, 1, downloadTimeout);
    URLImageView::load(quoteImage_, url, std::move(options));
    shareButton_->updateAvailability(true);
}

// Whatever went wrong (the back end's own words are not the user's language), the user reads
// that the connection failed.
void MeditationOverviewQuoteViewController::showFailure(const foundation::Error&) {
    shareButton_->setTitle(localized("errors_connectionIssue"), std::nullopt, false);
    // `imageURL_` stays empty on this path, so a tap on the card, which isn't disabled, shares
    // nothing either.
    shareButton_->updateAvailability(false);
}

void MeditationOverviewQuoteViewController::shareQuote() {
    if (imageURL_ && share_) share_(*imageURL_);
}

std::vector<OverviewChildViewController::Item> MeditationOverviewQuoteViewController::items() const {
    // Nothing to arrange until `makeViews` has run; the other two views are made in the same call
    // as the title.
    if (!titleLabel_) return {};
    const auto root = viewIfLoaded();
    // The width left between the side insets, or 0 while the root view isn't loaded.
    const ui::CGFloat width = root ? root->bounds().width() - 2 * horizontalInset() : 0;
    // The card's height follows from its width at 16:9, so 320 points wide gives 320 / (16 / 9) =
    // 180 high. With no usable width yet, the height passed is 0.
    return {Item::fill(titleLabel_, titleGap),
            Item::fill(quoteCard_, cardGap, width > 0 ? width / imageAspect : 0),
            Item::fill(shareButton_, buttonGap, shareButton_->heightConstant())};
}

}  // namespace zova
