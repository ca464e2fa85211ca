/*
 * Picks the narrator for the review card and opens the review page.
 */
#include "Presentation/UserStories/15.MeditationOverview/Controller/Children/Review/SessionOverviewReviewViewModel.hpp"

#include "Services/ContentItems/CardDerivations.hpp"

namespace zova {

std::optional<AppDomain::Person> SessionOverviewReviewViewModel::courseAuthor() const {
    // Only the first audio of an item is looked at; a mentor on a later one is not found.
    if (!session_.audios.empty() && session_.audios.front().mentor) return session_.audios.front().mentor;
    if (session_.setCard)
        for (const auto& item : AppDomain::playerItems(*session_.setCard))
            if (!item.audios.empty() && item.audios.front().mentor) return item.audios.front().mentor;
    return dependencies_.anyPerson ? dependencies_.anyPerson() : std::nullopt;
}

void SessionOverviewReviewViewModel::review() {
    if (!dependencies_.reviewURL || !dependencies_.openURL) return;
    // Copies are captured instead of `this`, so the answer can still be handled after the view
    // model is gone.
    auto markReviewed = dependencies_.markReviewed;
    auto onReview = onReview_;
    dependencies_.openURL(*dependencies_.reviewURL, [markReviewed, onReview](bool) {
        if (markReviewed) markReviewed();
        if (onReview) onReview();
    });
    // Sent without waiting for the answer, so it counts attempts to open the page, not successes.
    if (dependencies_.track) dependencies_.track("rate_us_deeplink", {{"from", "afterSession"}});
}

}  // namespace zova
