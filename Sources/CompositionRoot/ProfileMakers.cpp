/*
 * Connects the profile tab to the app's services and hands ProfileAssembly a set of closures and
 * shared objects. makeProfileTabRoot joins two groups: presenterDependencies, for reading and
 * changing profile data, and routerDependencies, for building the screens opened from the tab.
 * Most closures ask the locator or the auth service again when they run, so they see the account
 * of that moment, while the updaters and the account store are resolved once as the tab is built.
 * The services used here must therefore be registered before makeProfileTabRoot is called.
 */
#include "CompositionRoot/ProfileMakers.hpp"

#include "CompositionRoot/AboutScreenMakers.hpp"
#include "CompositionRoot/AccountScreenMakers.hpp"
#include "CompositionRoot/CalendarMakers.hpp"
#include "CompositionRoot/LoginMakers.hpp"
#include "CompositionRoot/ScreenServicesMakers.hpp"
#include "CompositionRoot/SharingMakers.hpp"
#include "Core/Locator/Locator.hpp"
#include "Core/Settings/AppConfiguration.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Presentation/ComponentsFactory/ComponentsFactory.hpp"
#include "Presentation/Intents/ShortcutsViewController.hpp"
#include "Presentation/SharedElements/Views/Style/KitDevice.hpp"
#include "Presentation/SharedElements/WindowLoader/WindowLoader.hpp"
#include "Presentation/UserStories/16.Share/Controller/ShareViewController.hpp"
#include "Presentation/UserStories/29.Language/Controller/LanguageViewController.hpp"
#include "Presentation/UserStories/5.Profile/Controller/ProfileAssembly.hpp"
#include "Presentation/UserStories/5.Profile/Presenter/HealthSyncSwitch.hpp"
#include "Services/GiftSharingService/GiftSharingService.hpp"
#include "Services/HealthKitService/IHealthKitService.hpp"
#include "Services/HealthKitService/PlatformHealthStore.hpp"
#include "Services/LanguageUpdater/LanguageUpdater.hpp"
#include "Services/MeditationStorage/MeditationStorage.hpp"
#include "Services/MetricsManager/MetricsManager.hpp"
#include "Services/NotificationsManager/NotificationsManager.hpp"
#include "Services/UserAccountService/UserAccountService.hpp"
#include "Services/UserAccountUpdater/UserAccountUpdater.hpp"
#include "cloud/Auth.hpp"
#include "cloud/Crashlytics.hpp"
#include "cloud/User.hpp"
#include "ui/UIScreen.hpp"

namespace zova {
namespace {

// Looked up at each call, and the callers below use the result at once, so the service has to be
// registered before any of them runs.
std::shared_ptr<UserAccountService> accountService() {
    return Locator::shared().resolve<UserAccountService>();
}

// The display name of the signed-in user (absent for anonymous users).
std::optional<std::string> currentUserName() {
    // The local pointer keeps the user alive while fresh reads it through the raw pointer.
    const auto user = cloud::Auth::auth()->currentUser();
    return UserAccount::fresh(user.get()).name;
}

// Serves both the presenter's logEvent and the router's track. The strings are copied into the
// vendor's property type because that is what the Mixpanel call takes.
void track(const std::string& event, const std::map<std::string, std::string>& properties) {
    vendors::Properties values;
    for (const auto& [key, value] : properties) values[key] = value;
    Locator::shared().resolve<MetricsManager>()->mixpanelMetric().track(event, values);
}

// The totals fetched with the account plus what was listened since, else the stored totals.
ProfileInputs readProfileInputs() {
    auto& locator = Locator::shared();
    const auto settings = locator.resolve<UserSettings>();
    const auto storage = locator.resolve<MeditationStorage>();
    const auto manager = locator.resolve<NotificationsManager>();
    ProfileInputs inputs;
    inputs.name = accountService()->isAnonymous() ? std::nullopt : currentUserName();
    // A fetched total of 3600 seconds with 120 listened since gives 3720. A fetched total of 0
    // still counts as fetched, so the stored total is used only when no value is there at all.
    const auto seconds = storage->fetchedListenedSeconds();
    inputs.secondsListened =
        seconds ? *seconds + settings->temporarySecondsOfListening() : settings->secondsOfListening();
    // Decided apart from the seconds, so one figure may come from the account while the other
    // falls back to the settings. 10 fetched sessions and 2 since give 12.
    const auto sessions = storage->fetchedSessionsCount();
    inputs.sessionsCount =
        sessions ? *sessions + settings->temporarySessionsCount() : settings->sessionsCount();
    inputs.daysInARow = accountService()->accountStore()->currentStreak();
    // These values are matched by position: the reminder switch, its time, then the calendar
    // switch. Keep the order when the struct changes, since the two switches are easily swapped.
    inputs.meditationReminders = {settings->localRemindersIsOn(), manager->reminderTriggerTime(),
                                  settings->localRemindersCalendarIsOn()};
    // Also matched by position: the switch, the start and the end of the time range, then the
    // number per day.
    inputs.affirmationReminders = {settings->affirmationRemindersIsOn(), manager->affirmationFromTime(),
                                   manager->affirmationToTime(), settings->affirmationRemindersPerDay()};
    // Availability comes from the platform's health store and the sync choice from the settings,
    // so the two can differ. A choice that was never stored counts as off.
    inputs.isHealthDataAvailable = PlatformHealthStore().isHealthDataAvailable();
    inputs.isHealthKitSyncEnabled = settings->isHealthKitSyncEnabled().value_or(false);
    return inputs;
}

// Applies the same rule as readProfileInputs but reads nothing else, for when the name alone is
// wanted. The anonymous check comes first, so a name found on an anonymous user is not passed on.
std::optional<std::string> accountName() {
    if (accountService()->isAnonymous()) return std::nullopt;
    return currentUserName();
}

// Each toggle gets a HealthSyncSwitch of its own, with services resolved at that moment, so
// nothing set up here carries over from an earlier toggle.
void switchHealthSync(bool isOn, std::function<void()> reload) {
    auto healthSwitch = HealthSyncSwitch::make({
        .store = std::make_shared<PlatformHealthStore>(),
        .healthKit = Locator::shared().resolve<IHealthKitService>(),
        .settings = Locator::shared().resolve<UserSettings>(),
        .showWindowLoader = [] { (void)WindowLoader::showWindowLoader(); },
        .hideWindowLoader = [] { (void)WindowLoader::hideWindowLoader(); },
        .reload = std::move(reload),
    });
    healthSwitch->didSwitch(isOn);
}

ProfilePresenter::Dependencies presenterDependencies() {
    ProfilePresenter::Dependencies presenter;
    presenter.readInputs = readProfileInputs;
    presenter.accountName = accountName;
    presenter.isAnonymous = [] { return accountService()->isAnonymous(); };
    // Has three answers: none without a user, true for an anonymous one, false for a real one. It
    // asks the auth service directly, unlike isAnonymous above, which asks the account service and
    // cannot tell a missing user apart.
    presenter.currentUserAnonymity = []() -> std::optional<bool> {
        const auto user = cloud::Auth::auth()->currentUser();
        if (!user) return std::nullopt;
        return user->isAnonymous();
    };
    // Calls done on every path, so the caller can wait for it. Without a user it runs before this
    // closure returns; otherwise it runs when the reload reports back, and a reload error is
    // dropped, leaving the caller to go on with the user as it stands.
    presenter.reloadUser = [](std::function<void()> done) {
        const auto user = cloud::Auth::auth()->currentUser();
        if (!user) return done();
        user->reload([done = std::move(done)](const std::optional<foundation::Error>&) { done(); });
    };
    presenter.switchHealthSync = switchHealthSync;
    presenter.breadcrumb = [](const std::string& line) { cloud::Crashlytics::crashlytics()->log(line); };
    presenter.logEvent = track;
    // The new state is not passed on: the presenter hears only that something changed and has to
    // read the value itself.
    presenter.observeGiftSharing = [](std::function<void()> changed) {
        Locator::shared().resolve<GiftSharingService>()->observeState(
            [changed = std::move(changed)](bool) { changed(); });
    };
    // Asked for by its interface here and by its concrete type in makeReminders below, so the
    // locator has to answer for both.
    presenter.accountUpdater = Locator::shared().resolve<IUserAccountUpdater>();
    presenter.languageUpdater = Locator::shared().resolve<LanguageUpdater>();
    return presenter;
}

ProfileRouter::Dependencies routerDependencies() {
    ProfileRouter::Dependencies router;
    // signedIn runs only when the login module closes because sign-in succeeded; closing it for
    // another reason stays silent. An empty callback is allowed.
    router.makeSignIn = [](std::function<void()> signedIn) -> std::shared_ptr<ui::UIViewController> {
        auto module =
            makeLoginModule(LoginAssemblyState::defaultFlow, "profile",
                            [signedIn = std::move(signedIn)](const LoginOutputEvent& event) {
                                if (event.kind == LoginOutputEvent::Kind::didClose &&
                                    event.reason.kind == LoginClosingReason::Kind::authSuccess && signedIn)
                                    signedIn();
                            });
        return module.navigationController;
    };
    router.makeReminders = [](std::shared_ptr<ui::UIViewController> from) {
        RemindersCoordinator::Dependencies flow;
        flow.notificationsManager = Locator::shared().resolve<NotificationsManager>();
        flow.metrics = Locator::shared().resolve<MetricsManager>();
        // The updater is looked up when a reminder changes, not when the coordinator is made.
        flow.remindersChanged = [] {
            Locator::shared().resolve<UserAccountUpdater>()->notifyRemindersDidUpdate();
        };
        return RemindersCoordinator::make(std::move(flow), std::move(from),
                                          RemindersCoordinator::From::profile);
    };
    router.makeCalendar = makeCalendarScreen;
    router.makeAccount = makeAccountScreen;
    router.makeLanguage = [] {
        auto presenter = LanguagePresenter::make({
            .languageUpdater = Locator::shared().resolve<LanguageUpdater>(),
            .currentLanguage = [] { return AppConfiguration::currentLanguage(); },
            .breadcrumb = [](const std::string& line) { cloud::Crashlytics::crashlytics()->log(line); },
        });
        return LanguageViewController::make(std::move(presenter), KitDevice::isPad(), makeScreenServices());
    };
    router.makeAbout = makeAboutScreen;
    router.makeShortcuts = [] { return ShortcutsViewController::make(makeScreenServices()); };
    router.startSupportMail = startSupportMail;
    router.makeGiftSharing = makeSelfClosingShareGiftScreen;
    // The stats state carries no picture: the share presenter gets renderStatsCard through
    // shareDependencies and can draw the card from the account's awards. The empty braces mean
    // that no delegate is given.
    router.makeStatsSharing = [] {
        return ShareAssembly::build(ShareState{ShareState::Stats{}}, false, false, {}, shareDependencies(),
                                    makeScreenServices());
    };
    router.track = track;
    return router;
}

}  // namespace

// Needs the main screen and the registered services to be ready. The caller receives just the
// navigation controller, so whatever else the module needs later must be kept alive by it.
std::shared_ptr<ui::UINavigationController> makeProfileTabRoot() {
    ProfileAssembly::Dependencies dependencies;
    dependencies.router = routerDependencies();
    dependencies.factory = {
        .isAnonymous = [] { return accountService()->isAnonymous(); },
        .isSharingAvailable =
            [] { return Locator::shared().resolve<GiftSharingService>()->isSharingAvailable().value(); },
        .currentLanguage = [] { return AppConfiguration::currentLanguage(); },
    };
    dependencies.presenter = presenterDependencies();
    dependencies.accountStore = accountService()->accountStore();
    dependencies.componentsFactory = ComponentsFactory::make();
    // Measured once, as the tab is built; the values are plain copies and do not follow a later
    // change of the screen's size.
    dependencies.metrics = {
        .isPad = KitDevice::isPad(),
        .newBarMetrics = KitDevice::isSystem26OrLater(),
        .screenWidth = ui::UIScreen::main()->bounds().size.width,
    };
    dependencies.screen = makeScreenServices();
    return ProfileAssembly::build(std::move(dependencies)).navigationController;
}

}  // namespace zova
