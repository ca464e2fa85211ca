/*
 * Lays out a centred logo with a spinner below it. Both views are made by their accessors on first
 * use, so other code may reach them before the view loads and still get the ones shown here. The
 * spinner is placed but not started here.
 */
#include "Presentation/AppShell/Base/Splash/SplashScreenController.hpp"

#include "Presentation/AppShell/Base/Controllers/ShellColors.hpp"

namespace zova {

const std::shared_ptr<ui::UIImageView>& SplashScreenController::imageView() {
    if (!imageView_) {
        imageView_ = ui::UIImageView::make(ui::UIImage::named("ZOVA_logo"));
        imageView_->contentMode = ui::UIViewContentMode::scaleAspectFit;
        imageView_->setClipsToBounds(true);
    }
    return imageView_;
}

const std::shared_ptr<ui::UIActivityIndicatorView>& SplashScreenController::activityIndicatorView() {
    if (!activityIndicatorView_) {
        activityIndicatorView_ = ui::UIActivityIndicatorView::make(ui::UIActivityIndicatorViewStyle::medium);
        activityIndicatorView_->setColor(ui::UIColor::white());
        // A stopped spinner is hidden, so nothing shows below the logo until someone starts it.
        activityIndicatorView_->setHidesWhenStopped(true);
    }
    return activityIndicatorView_;
}

void SplashScreenController::viewDidLoad() {
    ZovaStyledViewController::viewDidLoad();
    const auto& root = view();
    root->setBackgroundColor(stackBackgroundColor());
    const auto& logo = imageView();
    const auto& spinner = activityIndicatorView();
    // Otherwise the platform would derive constraints from the views' frames, and these would
    // conflict with the ones below.
    logo->setTranslatesAutoresizingMaskIntoConstraints(false);
    spinner->setTranslatesAutoresizingMaskIntoConstraints(false);
    root->addSubview(logo);
    root->addSubview(spinner);
    // The views must be in the root first, since constraints need a common ancestor. The logo
    // reaches 40 points below the centre, so the spinner starts at 40 + 24 = 64.
    ui::NSLayoutConstraint::activate({
        logo->widthAnchor().constraintEqualToConstant(logoSide),
        logo->heightAnchor().constraintEqualToConstant(logoSide),
        logo->centerXAnchor().constraintEqualTo(root->centerXAnchor()),
        logo->centerYAnchor().constraintEqualTo(root->centerYAnchor()),
        spinner->centerXAnchor().constraintEqualTo(root->centerXAnchor()),
        spinner->topAnchor().constraintEqualTo(logo->bottomAnchor(), spinnerGap),
    });
}

}  // namespace zova
