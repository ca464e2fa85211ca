#include "Presentation/UserStories/6.Player/Controller/PlayerAssembly.hpp"

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Locator/Locator.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Presentation/AppShell/Base/Navigation/NavigationController.hpp"
#include "Presentation/SharedElements/MediaDownload/MediaDownloadViewModel.hpp"
#include "Services/ContentStore/FavoritesStore.hpp"
#include "Services/DebugLogsService/IDebugLogsService.hpp"
#include "Services/MeditationPlayer/MeditationPlayer.hpp"
#include "Services/MetricsManager/MetricsManager.hpp"
#include "Services/PlayerEntry/PlayerOpening.hpp"
#include "Services/TimerService/TimerService.hpp"
#include "Services/UserAccountService/UserAccountService.hpp"
#include "Services/UserAccountUpdater/UserAccountUpdater.hpp"
#include "intents/AppIntentCenter.hpp"
#include "ui/UINavigationController.hpp"

namespace zova {

PlayerAssembly::Dependencies PlayerAssembly::Dependencies::defaults() {
    Dependencies made;
    auto& locator = Locator::shared();
    made.presenter.metrics = locator.resolve<MetricsManager>();
    made.debugLogs = locator.resolve<IDebugLogsService>();
    made.donateIntent = [](PlayerIntent intent) {
        (void)intents::AppIntentCenter::shared().donate(persistentIdentifier(intent));
    };
    made.presenter.settings = std::make_shared<UserSettings>();
    made.presenter.makePlayer = [](std::vector<PlayerItem> items, std::size_t index,
                                   MeditationPlayer::Options options) {
        return MeditationPlayer::make(std::move(items), index, options, {},
                                      *Locator::shared().resolve<MeditationPlayer::Dependencies>());
    };
    made.presenter.makeSleepTimer = [] {
        return TimerService::make(TimerTracking::active(1.0), TimerControl::manual, foundation::UUID());
    };
    auto metrics = made.presenter.metrics;
    made.presenter.hintService = std::make_shared<HintService>(HintService::Dependencies{
        .settings = made.presenter.settings,
        .localized = [](std::string_view key) { return localized(key); },
        .record =
            [metrics](std::string_view event, std::string_view type) {
                if (metrics)
                    metrics->mixpanelMetric().track(
                        event, MixpanelMetric::properties({{"type", std::string(type)}}));
            }});
    made.presenter.isAnonymous = [] {
        auto accounts = Locator::shared().resolve<UserAccountService>();
        return accounts && accounts->isAnonymous();
    };
    auto isFavourite = [](const PlayerItem& item) {
        return FavoritesStore::shared()->isFavorite(LongLegacyItemId{item.itemLongId, item.itemLegacyId});
    };
    made.presenter.isFavourite = isFavourite;
    made.sessionHandler.isFavourite = isFavourite;
    made.presenter.setFavourite = [](const PlayerItem& item, bool favourite) {
        if (auto updater = Locator::shared().resolve<UserAccountUpdater>())
            updater->updateFavourite(item.itemLongId, item.itemLegacyId, favourite);
    };
    made.presenter.makeDownloadViewModel = [](const foundation::URL& url) {
        return MediaDownloadViewModel::make(MediaDownloadViewModel::Track{url});
    };
    return made;
}

PlayerAssembly::Module PlayerAssembly::make(Input input, Dependencies dependencies) {
    // The opening settles the screen's mode for the item (and says which item starts).
    const auto opening = PlayerOpening::forItem(input.item, dependencies.debugLogs);
    if (opening.intent && dependencies.donateIntent) dependencies.donateIntent(*opening.intent);
    auto router = std::make_shared<PlayerRouter>(std::move(dependencies.router));
    auto presenterDependencies = std::move(dependencies.presenter);
    presenterDependencies.router = router;
    presenterDependencies.sessionHandlerFactory =
        std::make_shared<PlayerSessionHandlerFactory>(std::move(dependencies.sessionHandler));
    presenterDependencies.settingsItemsDataSourceFactory = std::make_shared<SettingsItemsDataSourceFactory>();
    auto dictors = std::make_shared<DictorsItemsDataSourceFactory>();
    presenterDependencies.dictorsItemsDataSourceFactory = dictors;
    auto presenter = PlayerPresenter::make(std::move(input.item), opening.state, input.from,
                                           std::move(presenterDependencies));
    dictors->output = std::static_pointer_cast<IDictorsItemsDataSourceOutput>(presenter);
    if (auto& hints = presenter->hintServiceForWiring())
        hints->delegate = std::static_pointer_cast<IHintServiceDelegate>(presenter);
    auto screen = PlayerViewController::make(presenter, opening.state);
    screen->delegate = input.delegate;
    presenter->view = std::static_pointer_cast<IPlayerView>(screen);
    auto navigation = NavigationController::make(screen);
    navigation->modalPresentationStyle = ui::UIModalPresentationStyle::currentContext;
    router->transitionHandler = navigation;
    router->parentTransitionHandler = input.parent;
    return {navigation, screen, presenter};
}

PlayerAssembly::Module PlayerAssembly::open(Input input, Dependencies dependencies) {
    auto parent = input.parent;
    auto module = make(std::move(input), std::move(dependencies));
    if (parent) parent->present(module.navigationController, true);
    return module;
}

}  // namespace zova
