/*
 * Sits between the screen, the presenters of the star, tag and comment rows, whose delegate
 * interfaces it implements, and an outside delegate. Row events change one held model, and the
 * screen is driven back through IRateView.
 */
#pragma once

#include <memory>
#include <vector>

#include "Presentation/UserStories/17.Rate/Controller/Children/RateComment/RateCommentPresenter.hpp"
#include "Presentation/UserStories/17.Rate/Controller/Children/RateStars/RateStarsPresenter.hpp"
#include "Presentation/UserStories/17.Rate/Controller/Children/RateTags/RateTagsPresenter.hpp"
#include "Presentation/UserStories/17.Rate/Presenter/IRatePresenterDelegate.hpp"
#include "Presentation/UserStories/17.Rate/Presenter/IRateView.hpp"
#include "Presentation/UserStories/17.Rate/Presenter/RateRouter.hpp"

namespace zova {

// The rating sheet's logic. It edits a copy of the rating it was opened with, mirrors every
// change into the delegate's pending copy, and hands the final values over on "send". It
// stores nothing itself.
class RatePresenter final : public IRateStarsPresenterDelegate,
                            public IRateTagsPresenterDelegate,
                            public IRateCommentPresenterDelegate,
                            public std::enable_shared_from_this<RatePresenter> {
public:
    // Both ends are valid ratings; anything below the lowest means not rated yet.
    static constexpr double lowestRating = 1, highestRating = 5;

    RatePresenter(std::shared_ptr<RateRouter> router, std::weak_ptr<IRatePresenterDelegate> delegate,
                  RateSessionModel rateModel, std::vector<RateSessionTag> allTags)
        : router_(std::move(router)),
          delegate_(std::move(delegate)),
          rateModel_(std::move(rateModel)),
          allTags_(std::move(allTags)) {}

    // Weak because the screen owns this presenter. It has to be set before viewDidLoad, which does
    // nothing without it.
    std::weak_ptr<IRateView> view;

    // The reference shows later edits and is valid as long as the presenter lives.
    const RateSessionModel& rateModel() const { return rateModel_; }
    const std::vector<RateSessionTag>& allTags() const { return allTags_; }
    const std::shared_ptr<RateRouter>& router() const { return router_; }

    void viewDidLoad();
    void sendTapped();
    void closeTapped();

    void starsDidChange(double rating) override;
    void tagDidChange(RateSessionTag tag, bool isSelected) override;
    void commentDidChange(const std::string& comment) override;

private:
    std::shared_ptr<RateRouter> router_;
    // Not kept alive by the sheet; once it is gone, edits and sending skip it.
    std::weak_ptr<IRatePresenterDelegate> delegate_;
    RateSessionModel rateModel_;
    // The tags on offer, not the chosen ones, which are in rateModel_. When empty, the sheet is
    // set up without a tag row.
    std::vector<RateSessionTag> allTags_;

    // Inclusive at both ends: 1 and 5 pass, 0 and 5.5 do not.
    static bool isValidRating(double rating) { return rating >= lowestRating && rating <= highestRating; }
    void mirrorPendingCopy();
};

}  // namespace zova
