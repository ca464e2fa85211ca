/*
 * Declares a controller with three roles: a child of the overview's column, the view its presenter
 * drives, and a scroll stack row with its own animation values. Ownership runs one way: the
 * controller holds the presenter strongly, while the presenter refers back to its view weakly.
 */
#pragma once

#include <memory>

#include "Presentation/SharedElements/ScrollStack/ScrollStackTypes.hpp"
#include "Presentation/UserStories/15.MeditationOverview/Controller/Children/Common/OverviewChildViewController.hpp"
#include "Presentation/UserStories/15.MeditationOverview/Controller/Children/RateSession/MeditationOverviewRateSessionPresenter.hpp"

namespace ui {
class UILabel;
}

namespace zova {

// Forward declarations are enough here because the header handles these views only through shared
// pointers.
class BottomButton;
class RatingView;
class URLImageView;

// The rating card: "rate this session", the cover, the session's title, set and type, a row of
// stars and a "rate" button. After a sent rating the stars are read-only and the button slides
// away.
class MeditationOverviewRateSessionViewController final : public OverviewChildViewController,
                                                          public IMeditationOverviewRateSessionView,
                                                          public ScrollStackRowAnimatable {
public:
    // Stores the presenter but does not set the presenter's `view`; the code that builds the card
    // has to make that link. The presenter must not be null, as loading the view reads its model.
    explicit MeditationOverviewRateSessionViewController(
        std::shared_ptr<MeditationOverviewRateSessionPresenter> presenter)
        : presenter_(std::move(presenter)) {}

    const std::shared_ptr<MeditationOverviewRateSessionPresenter>& presenter() const { return presenter_; }
    void viewDidLoad() override;

    void configure(const RateSessionConfiguration& configuration) override;
    void setStars(double rating) override;
    void lockStars() override;
    void hideRateButton(std::function<void()> completion) override;

    ScrollStackAnimationInfo animationInfo() const override { return {0.8, 0, 0.25, 0.8}; }

    // This and the other view accessors return null until `viewDidLoad` has run.
    const std::shared_ptr<RatingView>& ratingView() const { return ratingView_; }
    const std::shared_ptr<BottomButton>& rateButton() const { return rateButton_; }
    const std::shared_ptr<ui::UILabel>& infoLabel() const { return infoLabel_; }
    const std::shared_ptr<ui::UILabel>& typeLabel() const { return typeLabel_; }
    bool showsRateButton() const;

protected:
    // Depends on which views are hidden, so the result can differ between calls.
    std::vector<Item> items() const override;

private:
    std::shared_ptr<MeditationOverviewRateSessionPresenter> presenter_;
    // The subviews are created once in `viewDidLoad`; a null pointer here means that the view has
    // not loaded yet.
    std::shared_ptr<ui::UILabel> titleLabel_;
    std::shared_ptr<URLImageView> imageView_;
    std::shared_ptr<ui::UILabel> subtitleLabel_;
    std::shared_ptr<ui::UILabel> infoLabel_;
    std::shared_ptr<ui::UILabel> typeLabel_;
    std::shared_ptr<RatingView> ratingView_;
    std::shared_ptr<BottomButton> rateButton_;

    void makeRatingView();
    void makeRateButton();
};

}  // namespace zova
