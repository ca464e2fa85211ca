/*
 * Builds the player from the inside out and then joins the parts that refer to each other. The
 * opening is worked out first, because its state shapes both the presenter and the screen. The
 * presenter is made next, then the screen on top of it, and finally the navigation controller that
 * holds the screen. Links pointing back to an object made later are set once that object exists.
 */
#include "Presentation/UserStories/6.Player/Controller/PlayerAssembly.hpp"

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Locator/Locator.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Presentation/AppShell/Base/Navigation/NavigationController.hpp"
#include "Presentation/SharedElements/MediaDownload/MediaDownloadViewModel.hpp"
#include "Services/ContentStore/FavoritesStore.hpp"
#include "Services/DebugLogsService/IDebugLogsService.hpp"
#include "Services/PlayerEntry/PlayerOpening.hpp"
#include "ui/UINavigationController.hpp"

namespace zova {

PlayerAssembly::Module PlayerAssembly::make(Input input, Dependencies dependencies) {
    // The opening settles the screen's mode for the item (and says which item starts).
    const auto opening = PlayerOpening::forItem(input.item, dependencies.debugLogs);
    // Donated before the module is built; skipped when the opening has no intent or no handler was
    // given.
    if (opening.intent && dependencies.donateIntent) dependencies.donateIntent(*opening.intent);
    auto router = std::make_shared<PlayerRouter>(std::move(dependencies.router));
    auto presenterDependencies = std::move(dependencies.presenter);
    presenterDependencies.router = router;
    presenterDependencies.sessionHandlerFactory =
        std::make_shared<PlayerSessionHandlerFactory>(std::move(dependencies.sessionHandler));
    presenterDependencies.settingsItemsDataSourceFactory = std::make_shared<SettingsItemsDataSourceFactory>();
    auto dictors = std::make_shared<DictorsItemsDataSourceFactory>();
    presenterDependencies.dictorsItemsDataSourceFactory = dictors;
    // The item is moved away here, so the opening above had to read it first.
    auto presenter = PlayerPresenter::make(std::move(input.item), opening.state, input.from,
                                           std::move(presenterDependencies));
    // The presenter took this factory as a dependency, so the factory can learn its output only
    // now; the local pointer is kept for that.
    dictors->output = std::static_pointer_cast<IDictorsItemsDataSourceOutput>(presenter);
    if (auto& hints = presenter->hintServiceForWiring())
        hints->delegate = std::static_pointer_cast<IHintServiceDelegate>(presenter);
    auto screen = PlayerViewController::make(presenter, opening.state, dependencies.debugLogs,
                                             std::move(dependencies.screen));
    screen->delegate = input.delegate;
    presenter->view = std::static_pointer_cast<IPlayerView>(screen);
    auto navigation = NavigationController::make(screen);
    navigation->modalPresentationStyle = ui::UIModalPresentationStyle::currentContext;
    // The router was handed to the presenter before this controller existed, so its navigation
    // targets are filled in last.
    router->transitionHandler = navigation;
    router->parentTransitionHandler = input.parent;
    return {navigation, screen, presenter};
}

PlayerAssembly::Module PlayerAssembly::open(Input input, Dependencies dependencies) {
    // Copied before `input` is moved into `make`, which leaves the original pointer empty.
    auto parent = input.parent;
    auto module = make(std::move(input), std::move(dependencies));
    if (parent) parent->present(module.navigationController, true);
    return module;
}

}  // namespace zova
