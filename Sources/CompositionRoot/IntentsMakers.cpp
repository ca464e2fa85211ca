/*
 * Connects system intents to the running app: the navigation service, the intents service built on
 * top of it, and the card opening the latter uses. Shared services come from the locator, while
 * the app coordinator is found through the application's delegate at the moment it is needed,
 * since it may not exist when these objects are made.
 */
#include "CompositionRoot/IntentsMakers.hpp"

#include "CompositionRoot/MainScreenMakers.hpp"
#include "CompositionRoot/MoodTrackerMakers.hpp"
#include "Core/Locator/Locator.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Presentation/AppShell/Base/Controllers/ControllerTree.hpp"
#include "Presentation/AppShell/Base/Navigation/NavigationController.hpp"
#include "Presentation/AppShell/Flow/Launch/AppDelegate.hpp"
#include "Presentation/AppShell/Flow/Routing/NavigationService.hpp"
#include "Presentation/Intents/AppIntents.hpp"
#include "Presentation/Intents/IntentsService.hpp"
#include "Presentation/UserStories/8.Main/Router/CardRouter.hpp"
#include "Services/ContentStore/ContentStore.hpp"
#include "Services/DebugLogsService/IDebugLogsService.hpp"
#include "Services/UserAccountUpdater/IUserAccountUpdater.hpp"
#include "intents/AppIntentCenter.hpp"
#include "ui/UIApplication.hpp"
#include "ui/UINavigationController.hpp"

namespace zova {
namespace {

// Resolves the log for each line, so it can be passed around as a plain function with nothing to
// keep alive.
void debugLog(const std::string& line) { Locator::shared().resolve<IDebugLogsService>()->log(line); }

// The app coordinator of the running app, when the launch has made it.
std::shared_ptr<AppCoordinator> runningAppCoordinator() {
    // Each step may give null: no application, a delegate of another type or no coordinator yet
    // all end as a null answer.
    auto application = ui::UIApplication::shared();
    auto delegate = application ? std::dynamic_pointer_cast<AppDelegate>(application->delegate()) : nullptr;
    return delegate ? delegate->currentAppCoordinator() : nullptr;
}

}  // namespace

std::shared_ptr<INavigationService> makeNavigationService() {
    NavigationService::Dependencies dependencies;
    dependencies.donateMoodActivity = [] { intents::AppIntentCenter::shared().donate(MoodActivityIntent()); };
    dependencies.makeMoodTrackerFlow = makeNavigationMoodTrackerFlow;
    dependencies.log = debugLog;
    return NavigationService::make(std::move(dependencies));
}

// Resolves the catalogue, the account updater and the navigation service right away, so all three
// must be registered before the first request for this service. The navigation service must not in
// turn ask for this one while it is being made.
std::shared_ptr<IIntentsService> makeIntentsService() {
    auto& locator = Locator::shared();
    IntentsService::Dependencies dependencies;
    dependencies.userSettings = locator.resolve<UserSettings>();
    dependencies.keyWindow = currentKeyWindow;
    dependencies.contentStore = locator.resolve<ContentStore>();
    dependencies.userAccountUpdater = locator.resolve<IUserAccountUpdater>();
    dependencies.navigationService = locator.resolve<INavigationService>();
    dependencies.whenChildCoordinatorExists = [](std::function<void()> work) {
        // Looks the coordinator up at call time. If there is none, the work is dropped here;
        // otherwise the coordinator holds it until a child coordinator exists.
        if (auto coordinator = runningAppCoordinator())
            coordinator->whenChildCoordinatorExists(std::move(work));
    };
    dependencies.openCard = openCardFromScreen;
    dependencies.drawIndex = systemRandomIndex;
    return IntentsService::make(std::move(dependencies));
}

// Decides by comparing what the screen's stack presents before and after the router runs, because
// the router's answer alone does not tell whether a new screen is up.
bool openCardFromScreen(const AppDomain::Card& card, MetricsFrom from,
                        const std::shared_ptr<ui::UIViewController>& screen) {
    auto parent = CardRouter::stackOf(screen);
    // Remembered first, since the stack may already present something that must not be taken for
    // the card's player.
    const auto shownBefore = parent ? parent->presentedViewController() : nullptr;
    if (makeCardRouter()->open(card, from, parent) == CardRouter::Opened::nothing) return false;
    const auto shown = parent->presentedViewController();
    // True just for a newly presented controller. If the stack showed A before, still showing A or
    // showing nothing gives false, while showing B gives true.
    return shown && shown != shownBefore;
}

}  // namespace zova
