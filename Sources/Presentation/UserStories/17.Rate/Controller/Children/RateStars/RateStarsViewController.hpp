#pragma once

#include <memory>

#include "Presentation/AppShell/Base/Controllers/ZovaStyledViewController.hpp"
#include "Presentation/SharedElements/Views/Rating/RatingView.hpp"
#include "Presentation/UserStories/17.Rate/Controller/Children/RateStars/RateStarsPresenter.hpp"

namespace zova {

// The star step as a scroll-stack row: one centred row of large stars. A touch rates (a pan
// across the stars does not), each touch ticks softly, and lifting the finger reports.
class RateStarsViewController final : public ZovaStyledViewController, public IRateStarsView {
public:
    static constexpr double starSide = 46;
    static constexpr double borderWidth = 2;
    static constexpr double padStarMargin = 24;
    static constexpr double bottomInset = 8;
    // The screen's side margins on a phone and on a larger device, taken from the margin sum.
    static constexpr double phoneSideMargins = 48, padSideMargins = 160;

    explicit RateStarsViewController(std::shared_ptr<RateStarsPresenter> presenter)
        : presenter_(std::move(presenter)) {}

    const std::shared_ptr<RatingView>& ratingView();
    const std::shared_ptr<RateStarsPresenter>& presenter() const { return presenter_; }

    // The gap between stars: fixed on a tablet, on a phone what spreads the stars over the
    // screen width less its margins (never negative).
    static double starMargin(bool isPad, double screenWidth, int totalStars);

    void viewDidLoad() override;
    void setRating(double rating) override;

private:
    std::shared_ptr<RateStarsPresenter> presenter_;
    std::shared_ptr<RatingView> ratingView_;
};

namespace RateStarsAssembly {
std::shared_ptr<RateStarsViewController> build(std::weak_ptr<IRateStarsPresenterDelegate> delegate,
                                               double rating);
}

}  // namespace zova
