#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Presentation/UserStories/15.MeditationOverview/Controller/Children/RateSession/MeditationOverviewRateSessionPresenter.hpp"
#include "Presentation/UserStories/15.MeditationOverview/Controller/Children/Reminder/MeditationOverviewReminderPresenter.hpp"
#include "Presentation/UserStories/15.MeditationOverview/Controller/Children/Review/SessionOverviewReviewViewModel.hpp"
#include "foundation/Date.hpp"
#include "foundation/NumberFormatter.hpp"

namespace ui {
class UIViewController;
}

namespace zova {

class UserSettings;

// What the overview asks while it stacks its children: the decisions (review card, rating
// card, referral offer), the people count's text, and the makers and services of the children.
class MeditationOverviewStackItemsFactory {
public:
    // A child made by another module, given the overview screen to present from; none (or an
    // empty maker) leaves the child out.
    using ChildMaker =
        std::function<std::shared_ptr<ui::UIViewController>(const std::shared_ptr<ui::UIViewController>&)>;
    // The reminder offer over the overview screen, reporting to the overview; none leaves it out.
    using ReminderMaker = std::function<std::shared_ptr<ui::UIViewController>(
        const std::shared_ptr<ui::UIViewController>&,
        std::weak_ptr<IMeditationOverviewReminderPresenterDelegate>)>;

    struct Dependencies {
        std::shared_ptr<UserSettings> settings;
        // The fetched account's sessions count; none without a fetched account.
        std::function<std::optional<std::int64_t>()> fetchedSessionsCount;
        // When the signed-in user's account was created; none without a user or a date.
        std::function<std::optional<foundation::Date>()> userCreationDate;
        std::function<foundation::Date()> now;
        std::function<bool()> isSharingAvailable;
        std::function<bool(const std::string& longId)> isRated;
        ChildMaker makeMoodCheckIn;
        ChildMaker makeQuote;
        ReminderMaker makeReminder;
        SessionOverviewReviewViewModel::Dependencies review;
        MeditationOverviewRateSessionPresenter::Dependencies rateSession;
    };

    explicit MeditationOverviewStackItemsFactory(Dependencies dependencies);

    // The review card is offered once the user has not reviewed yet, has more than two sessions
    // and an account at least three days old.
    bool shouldShowReview() const;
    // The rating card is left out for a session already rated (one without a long id is never
    // listed as rated).
    bool shouldShowRateSession(const PlayerItem& item) const;
    bool isSharingAvailable() const;
    // The count in the app language's decimal style; none when it cannot be written.
    std::optional<std::string> numberText(std::int64_t count) const;

    const Dependencies& dependencies() const { return dependencies_; }

private:
    Dependencies dependencies_;
    foundation::NumberFormatter numberFormatter_;
};

}  // namespace zova
