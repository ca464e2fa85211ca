#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Presentation/UserStories/23.DictorInfo/Presenter/DictorInfoPresenter.hpp"
#include "Presentation/UserStories/6.Player/Presenter/IPlayerPresenter.hpp"
#include "Presentation/UserStories/6.Player/Presenter/IPlayerRouter.hpp"
#include "Presentation/UserStories/6.Player/Presenter/IPlayerView.hpp"
#include "Presentation/UserStories/6.Player/Presenter/PlayerSessionHandlerFactory.hpp"
#include "Presentation/UserStories/6.Player/Presenter/SettingsItemsDataSourceFactory.hpp"
#include "Presentation/UserStories/MilestonePopups/Presenter/MilestonePopupType.hpp"
#include "Services/ContentItems/PlayerItem.hpp"
#include "Services/HintService/HintService.hpp"
#include "Services/InstaService/InstaService.hpp"
#include "Services/MeditationPlayer/MeditationPlayer.hpp"
#include "Services/MetricsManager/MetricsLabels.hpp"
#include "Services/PlayerContract/PlayerState.hpp"
#include "Services/TimerService/ITimerServiceDelegate.hpp"
#include "reactive/AnyCancellable.hpp"

namespace zova {

class ITimerService;
class MediaDownloadViewModel;
class MetricsManager;
class UserSettings;

// Drives one opened player: makes and holds the session, feeds the screen (titles, background,
// setting buttons, bar buttons), answers its taps, follows the session's and the sleep timer's
// reports, records analytics, and at the end hands over to the session's conclusion.
class PlayerPresenter final : public IPlayerPresenter,
                              public ITimerServiceDelegate,
                              public IDictorsItemsDataSourceOutput,
                              public IHintServiceDelegate,
                              public IDictorInfoPresenterDelegate,
                              public std::enable_shared_from_this<PlayerPresenter> {
public:
    using SectionData = SettingsItemsDataSourceFactory::SectionData;
    using FeedItem = SettingsItemsDataSourceFactory::FeedItem;
    using MakePlayer = std::function<std::shared_ptr<MeditationPlayer>(std::vector<PlayerItem>, std::size_t,
                                                                       MeditationPlayer::Options)>;

    static constexpr const char* dailyFromTitle = "Медитация дня";

    struct Dependencies {
        std::shared_ptr<IPlayerRouter> router;
        std::shared_ptr<PlayerSessionHandlerFactory> sessionHandlerFactory;
        std::shared_ptr<SettingsItemsDataSourceFactory> settingsItemsDataSourceFactory;
        std::shared_ptr<DictorsItemsDataSourceFactory> dictorsItemsDataSourceFactory;
        // Absent: no analytics.
        std::shared_ptr<MetricsManager> metrics;
        std::shared_ptr<UserSettings> settings;
        MakePlayer makePlayer;
        std::function<std::shared_ptr<ITimerService>()> makeSleepTimer;
        // Whether the signed-in user is anonymous (favourites then ask for a sign-in); absent: not.
        std::function<bool()> isAnonymous;
        // Whether the item is a favourite, and the change of that state; absent: favourites off.
        std::function<bool(const PlayerItem&)> isFavourite;
        std::function<void(const PlayerItem&, bool favourite)> setFavourite;
        // Absent: no tips.
        std::shared_ptr<HintService> hintService;
        // The download state of a track; absent: no download button.
        std::function<std::shared_ptr<MediaDownloadViewModel>(const foundation::URL&)> makeDownloadViewModel;
        // The user's sessions so far, the one just finished included; absent: no session milestones.
        std::function<std::int64_t()> sessionCount;
        // Whether every item of a set card is listened; absent: no course milestone.
        std::function<bool(const AppDomain::Card&)> isSetFinished;
        // The quote of the day's image service, made on first use and kept for the player's life;
        // absent: the quote is not fetched ahead of the session's conclusion.
        std::function<std::shared_ptr<IInstaService>()> makeInstaService;
        // Marks a card as no longer new for this user; absent: playing leaves cards as they were.
        std::function<void(const AppDomain::Card&)> markSeen;
    };

    struct Private {
        explicit Private() = default;
    };
    PlayerPresenter(Private, PlayerItem item, PlayerState state, MetricsFrom from, Dependencies dependencies);
    static std::shared_ptr<PlayerPresenter> make(PlayerItem item, PlayerState state, MetricsFrom from,
                                                 Dependencies dependencies);

    std::weak_ptr<IPlayerView> view;

    // IPlayerPresenter
    std::shared_ptr<MeditationPlayer> meditationPlayer() override;
    std::shared_ptr<MediaDownloadViewModel> mediaDownloadViewModel() override;
    void viewDidLoad() override;
    void viewWillAppear() override;
    void favouriteTapped() override;
    void shareTapped() override;
    void downloadTapped() override;
    void closePlayer(bool animated) override;
    void settingsItemTapped(std::size_t index) override;
    void updateProgress(double seconds, double progress) override;
    void updateForCurrentItem() override;
    void finishSession() override;
    void repeatModeChangedByPlayer() override;
    void playingStateChanged(MeditationPlayablePlayingState state,
                             const MeditationPlayableStatus& status) override;

    void dictorsEvent(const DictorsItemsDataSourceFactory::DictorChosenType& event) override;

    // IDictorsItemsDataSourceOutput
    void scrollToActiveDictor(std::size_t index) override;
    void showDictorName(const std::string& name) override;
    void didTapActiveDictor(const PlayerAudio& audio) override;
    void chooseDictorAudio(const PlayerAudio& audio) override;

    // The narrator's page over the player.
    void showDictorInfo(const AppDomain::Person& dictor);
    // IDictorInfoPresenterDelegate
    void dictorInfoDidClose(const std::optional<AppDomain::Person>& dictor) override;

    // IHintServiceDelegate
    void showVoiceHint(const std::string& text, std::function<void()> shown) override;
    void showBackgroundSoundHint(const std::string& text, std::function<void()> shown) override;
    std::optional<HintType> hintType() const { return hintType_; }
    const std::shared_ptr<HintService>& hintServiceForWiring() const { return dependencies_.hintService; }

    // ITimerServiceDelegate
    void timerDidUpdate(double remaining) override;
    void timerDidFinish() override;

    const std::shared_ptr<ITimerService>& sleepTimerService();
    PlayerState state() const { return state_; }
    const std::vector<SectionData>& settingsItemsDataSource() const { return settingsItemsDataSource_; }
    const PlayerItem& initialMeditation() const { return initialMeditation_; }
    bool isInitialLoad() const { return isInitialLoad_; }
    bool isFirstActionMade() const { return isFirstActionMade_; }
    bool sessionWasFinished() const { return sessionWasFinished_; }
    bool isSetFinishedAtStart() const { return isSetFinishedAtStart_; }
    // The delay between the session's conclusion and its milestone, in seconds.
    static constexpr double milestoneDelay = 1;
    // "percent_listened": the session's share of the audio, three decimals, at most 1.
    static double percentListened(double sessionSeconds, double duration);

private:
    struct Rebuild {
        std::optional<TimerState> timerState{};
        bool apply = true;
        bool reloadAll = false;
        std::function<void()> after{};
    };

    const PlayerItem& currentItem();
    void rebuildSettingsItems(Rebuild rebuild);
    void refreshRow(FeedItem::Kind kind);
    void updateTitles();
    void updateBarButtons();
    // The opened item's set card, then its own card, count as seen: playing ends their new mark.
    void markCurrentCards();
    void updateDictors();
    const std::shared_ptr<IInstaService>& instaService();
    // Fetches the quote of the day's image when none is remembered, so that the conclusion's quote
    // card is usually ready when it shows.
    void prefetchQuoteImage();
    void dismissHint();
    void showOverview();
    // The milestone the item finished last reached, shown once (nothing when none is due).
    void offerMilestone();
    void pauseIfPlaying();
    void track(std::string_view name, const std::map<std::string, std::string>& parameters = {});

    void durationTapped();
    void backgroundSoundsTapped();
    void repeatTapped();
    void shuffleTapped();
    void sleepTimerTapped();
    void timerEnabled(double seconds);
    void timerDisabled();
    void startDownload();
    // A kept download is removed; a running one is cancelled (and what it wrote deleted).
    enum class DownloadRemoval { remove, cancel };
    void removeDownload(DownloadRemoval removal);

    Dependencies dependencies_;
    PlayerItem initialMeditation_;
    PlayerState state_;
    MetricsFrom from_;
    std::shared_ptr<MeditationPlayer> meditationPlayer_;
    std::shared_ptr<ITimerService> sleepTimerService_;
    std::optional<std::shared_ptr<MediaDownloadViewModel>> mediaDownloadViewModel_;
    // Made once, also when there is no maker.
    std::optional<std::shared_ptr<IInstaService>> instaService_;
    std::vector<SectionData> settingsItemsDataSource_;
    // The background sound (its name; empty for none) the last settings build showed: the player
    // chooses its remembered sound only once it starts, after the first build.
    std::string shownMelody_;
    bool isInitialLoad_ = true;
    bool isFirstActionMade_ = false;
    bool sessionWasFinished_ = false;
    bool closeSent_ = false;
    bool tutorialShown_ = false;
    bool isSetFinishedAtStart_ = false;
    bool courseMilestoneOffered_ = false;
    // The item that played to its end and whose milestone was not yet looked for.
    std::optional<PlayerItem> finishedItem_;
    std::optional<HintType> hintType_;
    reactive::AnyCancellable tutorialObservation_;
    // Kept alive while their sheet is up.
    std::shared_ptr<void> interaction_;
};

}  // namespace zova
