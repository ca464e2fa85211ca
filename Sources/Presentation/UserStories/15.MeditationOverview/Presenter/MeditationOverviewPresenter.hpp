#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Presentation/UserStories/15.MeditationOverview/Presenter/IMeditationOverviewView.hpp"
#include "Presentation/UserStories/15.MeditationOverview/Presenter/MeditationOverviewRouter.hpp"
#include "Presentation/UserStories/15.MeditationOverview/Presenter/MeditationOverviewStackItemsFactory.hpp"
#include "Services/PlayerContract/PlayerState.hpp"
#include "Services/UserAccountUpdater/IUserAccountUpdater.hpp"

namespace zova {

// The session overview's logic: builds the stacked children (header, review card, mood
// check-in, rating card, reminder offer, quote, referral offer), refreshes the header when new listening data
// changes the streak, and closes the player. Main thread only.
class MeditationOverviewPresenter final : public UserAccountUpdaterDelegate,
                                          public IMeditationOverviewRateSessionPresenterDelegate,
                                          public IMeditationOverviewReminderPresenterDelegate,
                                          public std::enable_shared_from_this<MeditationOverviewPresenter> {
public:
    struct Dependencies {
        std::shared_ptr<UserSettings> settings;
        // The streak not yet merged into the account plus the fetched one.
        std::function<std::int64_t()> listenedStreak;
        // How many people meditated with the user; none when unknown.
        std::function<std::optional<std::int64_t>()> meditateWithYouUsers;
        std::function<void(std::string_view, const std::map<std::string, std::string>&)> track;
        // Closes the player with the overview in it.
        std::function<void()> closePlayer;
        // Tells the account's listeners that the app's data changed (the reminders flow saved).
        std::function<void()> appDataChanged;
    };

    MeditationOverviewPresenter(PlayerState state, PlayerItem meditation, std::optional<PlayerAudio> audio,
                                std::shared_ptr<MeditationOverviewRouter> router,
                                std::shared_ptr<MeditationOverviewStackItemsFactory> factory,
                                Dependencies dependencies);

    std::weak_ptr<IMeditationOverviewView> view;
    // The overview screen the children present from (held weakly).
    std::weak_ptr<ui::UIViewController> screen;

    void viewDidLoad();
    void close();
    void openReferral();

    // Account updates: the header follows the streak.
    void listenedContentDidUpdate() override { updateHeader(); }
    void updateHeader();

    // The rating card's side.
    const PlayerItem& meditation() const override { return meditation_; }
    void setRateModel(const RateSessionModel& model) override { rateModel_ = model; }
    void updateRateSessionRow() override;

    // The reminder offer's side.
    void reminderDidChange() override;

    const RateSessionModel& rateModel() const { return rateModel_; }
    const std::optional<std::int64_t>& cachedListenedStreak() const { return cachedListenedStreak_; }
    const std::shared_ptr<MeditationOverviewRouter>& router() const { return router_; }

private:
    PlayerState state_;
    PlayerItem meditation_;
    std::optional<PlayerAudio> currentMeditationAudio_;
    std::shared_ptr<MeditationOverviewRouter> router_;
    std::shared_ptr<MeditationOverviewStackItemsFactory> factory_;
    Dependencies dependencies_;
    RateSessionModel rateModel_;
    std::optional<std::int64_t> cachedListenedStreak_;
    bool closed_ = false;

    void buildChildren();
    std::int64_t listenedStreak() const;
    OverviewHeaderModel headerModel(std::int64_t streak) const;
    std::shared_ptr<ui::UIViewController> makeReview();
    std::shared_ptr<ui::UIViewController> makeRateSession();
    std::shared_ptr<ui::UIViewController> makeReferral();
};

}  // namespace zova
