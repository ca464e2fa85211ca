#include "CompositionRoot/PlayerMakers.hpp"

#include <algorithm>

#include "CompositionRoot/LoginMakers.hpp"
#include "CompositionRoot/OverviewMakers.hpp"
#include "CompositionRoot/ScreenServicesMakers.hpp"
#include "CompositionRoot/SharingMakers.hpp"
#include "Core/Constants/StringLocalization.hpp"
#include "Core/Locator/Locator.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Presentation/ComponentsFactory/ComponentsFactory.hpp"
#include "Presentation/SharedElements/MediaDownload/MediaDownloadViewModel.hpp"
#include "Presentation/UserStories/MilestonePopups/Controller/MilestonePopupPresentation.hpp"
#include "Services/ContentItems/CardDerivations.hpp"
#include "Services/ContentItems/SetItem.hpp"
#include "Services/ContentStore/FavoritesStore.hpp"
#include "Services/ContentStore/NewContentStore.hpp"
#include "Services/DebugLogsService/IDebugLogsService.hpp"
#include "Services/ListenedActivityService/IListenedActivityService.hpp"
#include "Services/ListenedContentStore/ListenedContentStore.hpp"
#include "Services/MeditationPlayer/MeditationPlayer.hpp"
#include "Services/MeditationStorage/MeditationStorage.hpp"
#include "Services/MetricsManager/MetricsManager.hpp"
#include "Services/TimerService/TimerService.hpp"
#include "Services/UserAccountService/UserAccountService.hpp"
#include "Services/UserAccountUpdater/UserAccountUpdater.hpp"
#include "intents/AppIntentCenter.hpp"
#include "ui/UINavigationController.hpp"

namespace zova {
namespace {

// The share screen over the player: the session's cover with its title (and its subtitle, when
// it says something else).
void shareSession(const std::shared_ptr<ui::UINavigationController>& from, const foundation::URL& cover,
                  const std::string& title, const std::optional<std::string>& subtitle) {
    ShareMeditationModel model{
        cover, title, subtitle && *subtitle != title ? subtitle : std::nullopt, {}, {}};
    presentShareScreen(from, ShareState{ShareState::Meditation{std::move(model)}}, true, false,
                       SharingEvents::Source::player);
}

// The account's sessions when it was read, this device's since, and the finished session whose
// record is still open (a session ended by the sleep timer is counted when the player closes).
std::int64_t sessionsSoFar() {
    auto& locator = Locator::shared();
    const auto storage = locator.resolve<MeditationStorage>();
    const auto settings = locator.resolve<UserSettings>();
    const auto activity = locator.resolve<IListenedActivityService>();
    const bool pending =
        activity && activity->listenedActivityModel() && activity->listenedActivityModel()->completed;
    return MilestonePopupType::sessionCount(storage ? storage->fetchedSessionsCount() : std::nullopt,
                                            settings ? settings->temporarySessionsCount() : 0, pending);
}

// Every item of the set listened: by the account, or on this device since the account was read.
bool isSetListenedInFull(const AppDomain::Card& set) {
    const auto settings = Locator::shared().resolve<UserSettings>();
    const auto onDevice =
        settings ? settings->temporaryListenedSessionsLongIDs() : std::vector<std::string>{};
    const auto account = Locator::shared().resolve<ListenedContentStore>();
    return std::ranges::all_of(AppDomain::setItems(set), [&](const SetItem& item) {
        const auto id = item.longLegacyId();
        return account->isListened(id) ||
               (id.longId && std::ranges::find(onDevice, *id.longId) != onDevice.end());
    });
}

// The player's hints, their events reported to analytics.
std::shared_ptr<HintService> makeHintService(std::shared_ptr<UserSettings> settings,
                                             std::shared_ptr<MetricsManager> metrics) {
    return std::make_shared<HintService>(HintService::Dependencies{
        .settings = std::move(settings),
        .localized = [](std::string_view key) { return localized(key); },
        .record =
            [metrics](std::string_view event, std::string_view type) {
                if (metrics)
                    metrics->mixpanelMetric().track(
                        event, MixpanelMetric::properties({{"type", std::string(type)}}));
            }});
}

// The player's services as the app has them: analytics, the debug log, the intent donations,
// the settings, the session players and sleep timers, the hints, the account's favourites, the
// quote of the day fetched ahead of the session's conclusion and the new-content store's seen cards.
PlayerAssembly::Dependencies playerServices() {
    PlayerAssembly::Dependencies made;
    auto& locator = Locator::shared();
    made.presenter.metrics = locator.resolve<MetricsManager>();
    made.debugLogs = locator.resolve<IDebugLogsService>();
    made.screen = makeScreenServices();
    made.donateIntent = [](PlayerIntent intent) {
        (void)intents::AppIntentCenter::shared().donate(persistentIdentifier(intent));
    };
    made.presenter.settings = locator.resolve<UserSettings>();
    made.presenter.makePlayer = [](std::vector<PlayerItem> items, std::size_t index,
                                   MeditationPlayer::Options options) {
        return MeditationPlayer::make(std::move(items), index, options, {},
                                      *Locator::shared().resolve<MeditationPlayer::Dependencies>());
    };
    made.presenter.makeSleepTimer = [settings = made.presenter.settings] {
        return TimerService::make(TimerTracking::active(1.0), TimerControl::manual,
                                  {.userSettings = settings}, foundation::UUID());
    };
    made.presenter.hintService = makeHintService(made.presenter.settings, made.presenter.metrics);
    made.presenter.isAnonymous = [] {
        auto accounts = Locator::shared().resolve<UserAccountService>();
        return accounts && accounts->isAnonymous();
    };
    auto isFavourite = [](const PlayerItem& item) {
        return Locator::shared().resolve<FavoritesStore>()->isFavorite(
            LongLegacyItemId{item.itemLongId, item.itemLegacyId});
    };
    made.presenter.isFavourite = isFavourite;
    made.sessionHandler.isFavourite = isFavourite;
    made.presenter.setFavourite = [](const PlayerItem& item, bool favourite) {
        if (auto updater = Locator::shared().resolve<UserAccountUpdater>())
            updater->updateFavourite(item.itemLongId, item.itemLegacyId, favourite);
    };
    made.presenter.makeInstaService = makeInstaService;
    made.presenter.markSeen = [](const AppDomain::Card& card) {
        Locator::shared().resolve<NewContentStore>()->markSeen(card);
    };
    made.presenter.makeDownloadViewModel = [](const foundation::URL& url) {
        return MediaDownloadViewModel::make(MediaDownloadViewModel::Track{url},
                                            Locator::shared().resolve<MediaDownloader>());
    };
    return made;
}

// The milestone card's components and what analytics hears of it.
MilestonePopupPresentation::Dependencies milestoneDependencies() {
    auto metrics = Locator::shared().resolve<MetricsManager>();
    MilestoneViewController::Analytics analytics;
    if (metrics)
        analytics = {[metrics](MetricsBannerMilestoneType type) { metrics->logBannerShown(type); },
                     [metrics](MetricsBannerMilestoneType type, bool notNow) {
                         metrics->logBannerAnswer(type, notNow);
                     }};
    return {std::make_shared<ComponentsFactory>(), std::move(analytics)};
}

}  // namespace

PlayerAssembly::Dependencies makePlayerDependencies() {
    auto dependencies = playerServices();
    dependencies.router.share = shareSession;
    // An anonymous user's favourite or download tap: the sign-in screen over the player.
    dependencies.router.signIn = presentPlayerSignIn;
    dependencies.router.milestone = [](const MilestonePopupType& milestone) {
        MilestonePopupPresentation::show(milestone, milestoneDependencies());
    };
    dependencies.presenter.sessionCount = sessionsSoFar;
    dependencies.presenter.isSetFinished = isSetListenedInFull;
    dependencies.router.overview = makeOverviewRoute();
    return dependencies;
}

}  // namespace zova
