/*
 * Builds the row of stars, spaces it for the device and carries the rating both ways. On load the
 * presenter hands the starting rating down through setRating(); when a finger lifts, the new
 * rating goes up through the presenter to its delegate and does not come back to this screen. The
 * rating view is created by whichever call needs it first.
 */
#include "Presentation/UserStories/17.Rate/Controller/Children/RateStars/RateStarsViewController.hpp"

#include <algorithm>

#include "Presentation/SharedElements/Views/Style/KitDevice.hpp"
#include "ui/NSLayoutConstraint.hpp"
#include "ui/UIImpactFeedbackGenerator.hpp"
#include "ui/UILayoutPriority.hpp"
#include "ui/UIScreen.hpp"

namespace zova {

double RateStarsViewController::starMargin(bool isPad, double screenWidth, int totalStars) {
    if (isPad) return padStarMargin;
    // A single star has no gaps, and returning here keeps the division below from dividing by
    // zero.
    if (totalStars < 2) return 0;
    // Five stars on a 390-point screen leave 390 - 48 - 230 = 112 points, which is 28 for each of
    // the four gaps.
    const double free = screenWidth - phoneSideMargins - starSide * totalStars;
    return std::max(0.0, free / (totalStars - 1));
}

const std::shared_ptr<RatingView>& RateStarsViewController::ratingView() {
    if (ratingView_) return ratingView_;
    auto settings = RatingViewSettings{};
    settings.disablePanGestures = true;
    ratingView_ = RatingView::make(settings);
    ratingView_->setStarSize(starSide);
    // Worked out once, when the view is built, so a later change of the screen's width does not
    // move the stars.
    ratingView_->setStarMargin(
        starMargin(KitDevice::isPad(), ui::UIScreen::main()->bounds().width(), ratingView_->totalStars()));
    ratingView_->setEmptyBorderWidth(borderWidth);
    ratingView_->setFilledBorderWidth(borderWidth);
    // The rating view is owned by this controller and keeps both closures, so a strong pointer in
    // them would form a cycle.
    std::weak_ptr<ui::UIViewController> weak = shared_from_this();
    ratingView_->didTouchRatingView = [weak](double) {
        // Only checks that the screen still exists; the feedback itself needs nothing from it.
        if (!weak.lock()) return;
        ui::UIImpactFeedbackGenerator feedback(ui::UIImpactFeedbackGenerator::FeedbackStyle::soft);
        feedback.prepare();
        feedback.impactOccurred();
    };
    ratingView_->didFinishTouchingRatingView = [weak](double rating) {
        auto screen = std::static_pointer_cast<RateStarsViewController>(weak.lock());
        if (screen) screen->presenter_->didFinishTouching(rating);
    };
    return ratingView_;
}

void RateStarsViewController::viewDidLoad() {
    ZovaStyledViewController::viewDidLoad();
    view()->setBackgroundColor(ui::UIColor::clear());
    const auto& stars = ratingView();
    stars->setTranslatesAutoresizingMaskIntoConstraints(false);
    view()->addSubview(stars);
    // The row's height follows from the stars and the gap below them; in a container of another
    // height (a row being folded, the step shown on its own) the gap gives way, never the stars.
    auto bottom = stars->bottomAnchor().constraintEqualTo(view()->bottomAnchor(), -bottomInset);
    // At the natural 54 points (46 + 8) every constraint holds. In a row folded to 20 points this
    // one gives way, where a required one would conflict with the fixed top and height.
    bottom->setPriority(ui::layoutPriority::defaultHigh);
    ui::NSLayoutConstraint::activate({
        stars->topAnchor().constraintEqualTo(view()->topAnchor()),
        stars->centerXAnchor().constraintEqualTo(view()->centerXAnchor()),
        bottom,
        stars->heightAnchor().constraintEqualToConstant(starSide),
    });
    presenter_->viewDidLoad();
}

void RateStarsViewController::setRating(double rating) { ratingView()->setRating(rating); }

namespace RateStarsAssembly {

std::shared_ptr<RateStarsViewController> build(std::weak_ptr<IRateStarsPresenterDelegate> delegate,
                                               double rating) {
    auto presenter = std::make_shared<RateStarsPresenter>(std::move(delegate),
                                                          RateStarsPresenter::ConfigurationModel{rating});
    auto controller = std::make_shared<RateStarsViewController>(presenter);
    // The presenter's link back is weak while the controller owns the presenter, so the caller
    // must hold the returned controller to keep the pair alive.
    presenter->view = controller;
    return controller;
}

}  // namespace RateStarsAssembly

}  // namespace zova
