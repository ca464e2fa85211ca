/*
 * Stacks the set's picture, a tint, a veil and a gradient, and publishes one flag telling whether
 * the cover can be seen. The layers are created in the constructor and placed in viewDidLoad(), so
 * configure() may run before the view is loaded. The appearance callbacks and setFrameVisible()
 * each update their own input and then call updateCoverVisible(), the one place where the combined
 * flag is sent.
 */
#include "Presentation/UserStories/10.MeditationSet/Views/MeditationSetHeaderViewController.hpp"

#include "Core/Theme/SetScreenColors.hpp"
#include "Core/Theme/ThemeManager.hpp"
#include "Services/ImageRequests/LoadImageRetryStrategy.hpp"
#include "Transitions/Engine/HeroConfiguration.hpp"
#include "ui/NSLayoutConstraint.hpp"
#include "ui/UIScreen.hpp"

namespace zova {
namespace {

constexpr double kCoverDownloadTimeout = 30;
constexpr double kFadeDuration = 1;
// The gradient begins half a screen width below the cover's top.
constexpr ui::CGFloat kGradientStartShare = 0.5;

// Adds the view before activating its constraints, since both sides need a common ancestor.
// Turning off the autoresizing translation keeps automatic constraints from conflicting with these
// four.
void pin(const std::shared_ptr<ui::UIView>& view, const std::shared_ptr<ui::UIView>& into) {
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    into->addSubview(view);
    ui::NSLayoutConstraint::activate({
        view->leadingAnchor().constraintEqualTo(into->leadingAnchor()),
        view->trailingAnchor().constraintEqualTo(into->trailingAnchor()),
        view->topAnchor().constraintEqualTo(into->topAnchor()),
        view->bottomAnchor().constraintEqualTo(into->bottomAnchor()),
    });
}

}  // namespace

MeditationSetHeaderViewController::MeditationSetHeaderViewController(Theme theme)
    : theme_(theme),
      backgroundImageView_(URLImageView::make()),
      disabledView_(ui::UIView::make()),
      overlayView_(ui::UIView::make()),
      gradientView_(GradientView::make()) {
    backgroundImageView_->contentMode = ui::UIViewContentMode::scaleAspectFill;
    backgroundImageView_->setBackgroundColor(ui::UIColor::clear());
    backgroundImageView_->setClipsToBounds(true);
    // The tint stays invisible until configure() reports a disabled set.
    disabledView_->setAlpha(0);
    disabledView_->setBackgroundColor(SetScreenColors::comingSoonCoverTint());
    overlayView_->setBackgroundColor(SetScreenColors::coverVeil());
    // The gradient starts from the screen's own colour at zero alpha, so only the opacity changes
    // along it and no other hue shows halfway.
    gradientView_->setStartColor(ThemeManager::setBackgroundColor(theme_).withAlphaComponent(0));
    gradientView_->setEndColor(ThemeManager::setBackgroundColor(theme_));
    gradientView_->setLocations(std::vector<double>{0, 1});
}

std::shared_ptr<MeditationSetHeaderViewController> MeditationSetHeaderViewController::make(Theme theme) {
    return std::make_shared<MeditationSetHeaderViewController>(theme);
}

void MeditationSetHeaderViewController::viewDidLoad() {
    ZovaStyledViewController::viewDidLoad();
    // The cover answers the engine's questions through the shared coordinator unless it already
    // has one. This is the child's own delegate: the stack the set screen opens in keeps the
    // card's transitioning delegate, which is the one a presentation asks.
    hero(*this).setIsEnabled(true);
    view()->setBackgroundColor(ThemeManager::setHeaderBackgroundColor(theme_));
    pin(backgroundImageView_, view());
    // The tint, veil and gradient are children of the picture view, in that order from back to
    // front, so its alpha, clipping and cross-fade apply to them too.
    pin(disabledView_, backgroundImageView_);
    pin(overlayView_, backgroundImageView_);
    gradientView_->setTranslatesAutoresizingMaskIntoConstraints(false);
    backgroundImageView_->addSubview(gradientView_);
    // On a screen 390 wide the gradient starts 195 below the cover's top and runs to its bottom
    // edge.
    const ui::CGFloat start = ui::UIScreen::main()->bounds().size.width * kGradientStartShare;
    ui::NSLayoutConstraint::activate({
        gradientView_->topAnchor().constraintEqualTo(backgroundImageView_->topAnchor(), start),
        gradientView_->leadingAnchor().constraintEqualTo(backgroundImageView_->leadingAnchor()),
        gradientView_->trailingAnchor().constraintEqualTo(backgroundImageView_->trailingAnchor()),
        gradientView_->bottomAnchor().constraintEqualTo(backgroundImageView_->bottomAnchor()),
    });
    updateCoverVisible();
}

void MeditationSetHeaderViewController::viewDidAppear(bool animated) {
    ZovaStyledViewController::viewDidAppear(animated);
    // Never reset: later disappearances are carried by isScreenVisible_. That flag starts out
    // true, so this one is what keeps the cover from counting as visible before the first
    // appearance.
    appeared_ = true;
    isScreenVisible_.send(true);
    updateCoverVisible();
}

void MeditationSetHeaderViewController::viewWillDisappear(bool animated) {
    ZovaStyledViewController::viewWillDisappear(animated);
    isScreenVisible_.send(false);
    updateCoverVisible();
}

void MeditationSetHeaderViewController::setFrameVisible(bool visible) {
    // Repeated values stop here, so a caller reporting on every scroll step does not flood the
    // subscribers.
    if (isFrameVisible_.value() == visible) return;
    isFrameVisible_.send(visible);
    updateCoverVisible();
}

// All three conditions must hold: a cover scrolled out of view stays invisible even when the
// screen reappears. The value is sent only when it changes, so subscribers see transitions and no
// repeats.
void MeditationSetHeaderViewController::updateCoverVisible() {
    const bool visible = appeared_ && isFrameVisible_.value() && isScreenVisible_.value();
    if (isCoverVisible_.value() != visible) isCoverVisible_.send(visible);
}

void MeditationSetHeaderViewController::configure(const std::optional<foundation::URL>& imageURL,
                                                  bool isDisabled, bool animated) {
    disabledView_->setAlpha(isDisabled ? 1 : 0);
    backgroundImageView_->setAlpha(1);
    // Reloads only for a new address; without one the current picture stays. The address is
    // recorded when loading starts, so further calls with the same one during the download do not
    // start another.
    if (imageURL && imageURL != shownURL_) {
        shownURL_ = imageURL;
        imageloader::ImageOptions options;
        options.downloader =
            AppImageDownloaders::named(AppImageDownloaders::zovaImageDownloader, 1, kCoverDownloadTimeout);
        options.retryStrategy = std::make_shared<LoadImageRetryStrategy>();
        URLImageView::load(backgroundImageView_, *imageURL, std::move(options));
    }
    if (animated)
        ui::UIView::transition(backgroundImageView_, kFadeDuration,
                               ui::UIViewAnimationOptions::transitionCrossDissolve, [] {});
}

}  // namespace zova
