#include "CompositionRoot/AppShellDependencies.hpp"

#include "CompositionRoot/AppLinkDependencies.hpp"
#include "CompositionRoot/MainScreenMakers.hpp"
#include "CompositionRoot/OnboardingMakers.hpp"
#include "CompositionRoot/ProfileMakers.hpp"
#include "Core/Locator/Locator.hpp"
#include "Core/Settings/AppConfiguration.hpp"
#include "Core/Theme/Fonts.hpp"
#include "Presentation/AppShell/Base/Navigation/NavigationController.hpp"
#include "Presentation/AppShell/Flow/Launch/FirstUseWarmUp.hpp"
#include "Presentation/AppShell/Flow/Launch/NotificationSettingsCheck.hpp"
#include "Presentation/AppShell/Flow/Launch/TrackingStep.hpp"
#include "Presentation/AppShell/Flow/Routing/NavigationService.hpp"
#include "Presentation/AppShell/Flow/TabBar/TabPlaceholderController.hpp"
#include "Presentation/AppShell/Flow/TabBar/ZovaTabBarController.hpp"
#include "Presentation/Intents/IIntentsService.hpp"
#include "Presentation/SharedElements/WindowLoader/WindowLoader.hpp"
#include "Presentation/UserStories/12.Reminders/Controller/NotificationsInteraction.hpp"
#include "Services/ABTestService/IABTestConfigurator.hpp"
#include "Services/ABTestService/IABTestService.hpp"
#include "Services/AppsFlyerService/AppsFlyerService.hpp"
#include "Services/AuthService/AuthService.hpp"
#include "Services/ContentStore/ContentStore.hpp"
#include "Services/DebugLogsService/IDebugLogsService.hpp"
#include "Services/LanguageUpdater/LanguageUpdater.hpp"
#include "Services/LinkTrackerService/LinkTrackerService.hpp"
#include "Services/MetricsManager/MetricsManager.hpp"
#include "Services/NotificationsManager/NotificationsManager.hpp"
#include "Services/OneSignalService/OneSignalService.hpp"
#include "Services/QuillonService/IQuillonService.hpp"
#include "Services/RemoteConfigService/RemoteConfigService.hpp"
#include "Services/TrackingDependenciesConfigurator/TrackingDependenciesConfigurator.hpp"
#include "Services/UserAccountService/UserAccountService.hpp"
#include "Services/UserAccountUpdater/UserAccountUpdater.hpp"
#include "cloud/Auth.hpp"
#include "cloud/Crashlytics.hpp"
#include "cloud/User.hpp"
#include "foundation/Task.hpp"
#include "foundation/TaskHandle.hpp"
#include "notifications/UNUserNotificationCenter.hpp"
#include "tips/Tips.hpp"
#include "tracking/ATTrackingManager.hpp"
#include "ui/TextLayout.hpp"
#include "ui/UIApplication.hpp"
#include "ui/UIImage.hpp"
#include "ui/UIScreen.hpp"
#include "vendors/AppEvents.hpp"
#include "vendors/AppsFlyerLib.hpp"
#include "vendors/FacebookSettings.hpp"
#include "vendors/Lokalise.hpp"
#include "vendors/VendorKeys.hpp"

namespace zova {
namespace {

constexpr double kFirstTabSettleSeconds = 1.0;

MixpanelMetric& analytics() { return Locator::shared().resolve<MetricsManager>()->mixpanelMetric(); }

TabBarCoordinator::Dependencies makeTabBarDependencies() {
    TabBarCoordinator::Dependencies tabBar;
    tabBar.recoveryTabValue = []() -> std::optional<std::string> {
        auto value = Locator::shared().resolve<RemoteConfigService>()->stringValue("recovery_tab");
        if (value.empty()) return std::nullopt;
        return value;
    };
    // The goal is the account's onboarding answer (the walk saves it there).
    tabBar.personalGoal = []() -> std::optional<std::string> {
        const auto& answers = Locator::shared().resolve<UserAccountService>()->onboardingAnswers();
        if (!answers) return std::nullopt;
        const auto found = answers->find(OnboardingQuestionID::personalGoal);
        if (found == answers->end()) return std::nullopt;
        return found->second;
    };
    tabBar.logTabButton = [](TabPage page) {
        analytics().log(MetricsEvent::tabBarButton,
                        vendors::Properties{{"title", std::string(rawValue(page))}});
    };
    // Each tab's own screen replaces its placeholder as it is built.
    tabBar.makeRootController = [](TabPage page) -> std::shared_ptr<ui::UINavigationController> {
        if (page == TabPage::profile) return makeProfileTabRoot();
        if (auto root = makePageTabRoot(page)) return root;
        auto navigation = NavigationController::make(TabPlaceholderController::make(page));
        navigation->setNavigationBarHidden(true, false);
        return navigation;
    };
    tabBar.navigationService = Locator::shared().resolve<INavigationService>();
    return tabBar;
}

// Every activation: the attribution SDK starts (once per launch; it may still wait for the
// tracking answer), Facebook hears of it only with both consents, the language updater exists.
void startActivationServices() {
    Locator::shared().resolve<AppsFlyerService>()->appsFlyerShared()->start();
    auto& facebook = Locator::shared().resolve<MetricsManager>()->facebookMetric();
    if (facebook.initialized && facebook.trackingAuthorized) {
        vendors::FacebookSettings::shared()->setDataProcessingOptions({});
        facebook.appEvents()->activateApp();
    }
    (void)Locator::shared().resolve<LanguageUpdater>();
}

// A later activation of a personalised app: one account update and the push identity again.
void updateAccountAndPushOnActivation() {
    Locator::shared().resolve<UserAccountService>()->update(
        AccountChangeState::of(AccountChangeState::Kind::appLaunched));
    const auto user = cloud::Auth::auth()->currentUser();
    Locator::shared().resolve<OneSignalService>()->identify(user ? user->uid() : std::string("nil"));
}

}  // namespace

// The app's one language updater, with the account, the loader and the reminders it reaches.
std::shared_ptr<LanguageUpdater> makeLanguageUpdater() {
    LanguageUpdater::Dependencies dependencies;
    dependencies.projectID = vendors::VendorKeys::stringsProjectID();
    dependencies.accessToken = vendors::VendorKeys::stringsToken();
    dependencies.syncAccountLanguage = [](std::function<void()> done) {
        Locator::shared().resolve<UserAccountService>()->update(
            AccountChangeState::of(AccountChangeState::Kind::language),
            [done = std::move(done)](const std::optional<foundation::Error>&) { done(); });
    };
    dependencies.showWindowLoader = [] { (void)WindowLoader::showWindowLoader(); };
    dependencies.hideWindowLoader = [] { (void)WindowLoader::hideWindowLoader(); };
    dependencies.rescheduleReminders = [] {
        Locator::shared().resolve<NotificationsManager>()->rescheduleIfNeeded(true);
    };
    return LanguageUpdater::make(std::move(dependencies));
}

namespace {

AppCoordinator::Dependencies makeCoordinatorDependencies(const std::shared_ptr<UserSettings>& settings) {
    AppCoordinator::Dependencies coordinator;
    coordinator.userSettings = settings;
    // The route decision waits for the account in every case: with one, without one, or failed.
    // The first read also brings the onboarding answers kept on the device into the account; the
    // route does not wait for that upload (offline it would wait for the server).
    coordinator.fetchAccount = [](std::function<void()> done) {
        Locator::shared().resolve<UserAccountService>()->fetchAccount(
            cloud::FirestoreSource::defaultSource,
            [done = std::move(done)](const std::optional<UserAccount>& account) {
                Locator::shared().resolve<UserAccountService>()->syncOnboardingAnswers(account, {});
                done();
            });
    };
    coordinator.startServices = [settings] {
        Locator::shared().resolve<MetricsManager>()->setupMixpanel();
        Locator::shared().resolve<LinkTrackerService>()->start();
        // The push service, then the attribution service (waiting for the tracking answer
        // before onboarding).
        Locator::shared().resolve<TrackingDependenciesConfigurator>()->configure(
            ui::UIApplication::shared(), {}, settings->doneOnboarding());
        // Made now, so it hears the first data-loaded notice that a waiting intent needs.
        (void)Locator::shared().resolve<IIntentsService>();
        startFeatureFlags(*Locator::shared().resolve<IQuillonService>(),
                          AppConfiguration::isSandboxReceipt());
        // Tips may show at once, each as often as its screen asks; their state lives in the
        // default store under the data root.
        if (auto configured = tips::Tips::configure({tips::Tips::DisplayFrequency::immediate,
                                                     tips::Tips::DatastoreLocation::applicationDefault()});
            !configured)
            Locator::shared().resolve<IDebugLogsService>()->log("Tips: " +
                                                                configured.error().localizedDescription);
    };
    coordinator.configureABTests = [] {
        Locator::shared().resolve<IABTestConfigurator>()->configureABTests(true);
    };
    coordinator.abTestValues = [] { return Locator::shared().resolve<IABTestService>()->testValues(); };
    coordinator.registerSuperProperties = [](const AppCoordinator::StringMap& values) {
        vendors::Properties properties;
        for (const auto& [key, value] : values) properties[key] = value;
        analytics().registerSuperProperties(properties);
    };
    coordinator.rescheduleReminders = [] {
        Locator::shared().resolve<NotificationsManager>()->rescheduleIfNeeded(false);
    };
    coordinator.recordAppLaunch = [] { Locator::shared().resolve<MetricsManager>()->trackAppSession(); };
    // Made on the first call, once the main screen shows: listing the fonts and symbols waits too.
    coordinator.warmUpFirstUse = [warmUp = std::shared_ptr<FirstUseWarmUp>()]() mutable {
        if (!warmUp) warmUp = makeFirstUseWarmUp();
        warmUp->start();
    };
    coordinator.logOnboardingCompleted = [] { analytics().log(MetricsEvent::onboardingFinished); };
    coordinator.tabBar = makeTabBarDependencies();
    coordinator.tabBarController = [] { return Locator::shared().resolve<ZovaTabBarController>(); };
    coordinator.presentNewContent = presentNewContentOffer;
    // The catalogue is there, and its pages and cover images have had a moment to follow.
    coordinator.hasFirstTabContent = [] {
        return !Locator::shared().resolve<ContentStore>()->cards().empty();
    };
    coordinator.isFirstTabReady = [arrived = std::make_shared<std::optional<foundation::Date>>()] {
        if (Locator::shared().resolve<ContentStore>()->cards().empty()) return false;
        const auto now = foundation::Date::now();
        if (!*arrived) *arrived = now;
        return now.timeIntervalSince(**arrived) >= kFirstTabSettleSeconds;
    };
    coordinator.links = makeAppLinkDependencies();
    coordinator.makeOnboarding = makeOnboarding;
    coordinator.firstActivationStep = makeFirstActivationStep(settings);
    coordinator.activationServices = startActivationServices;
    coordinator.laterActivationStep = updateAccountAndPushOnActivation;
    coordinator.languageUpdater = Locator::shared().resolve<LanguageUpdater>();
    coordinator.tabBar.languageUpdater = coordinator.languageUpdater;
    coordinator.fetchAccountFrom =
        [](bool fromServer, std::function<void(std::optional<AppCoordinator::OnboardingAccount>)> done) {
            Locator::shared().resolve<UserAccountService>()->fetchAccount(
                fromServer ? cloud::FirestoreSource::server : cloud::FirestoreSource::defaultSource,
                [done = std::move(done)](const std::optional<UserAccount>& account) {
                    if (!account) return done(std::nullopt);
                    done(AppCoordinator::OnboardingAccount{account->lang});
                });
        };
    coordinator.recordNonFatal = [](const std::string& name, const std::string& reason) {
        cloud::Crashlytics::crashlytics()->record(cloud::ExceptionModel(name, reason));
    };
    coordinator.sendLanguageChange = [](std::function<void()> stored) {
        Locator::shared().resolve<UserAccountService>()->update(
            AccountChangeState::of(AccountChangeState::Kind::language),
            [stored = std::move(stored)](const std::optional<foundation::Error>&) {
                if (stored) stored();
            });
    };
    coordinator.storeLanguage = [](Language language) {
        AppConfiguration::setLanguage(language);
        vendors::Lokalise::shared()->setLocalizationLocale(std::string(rawValue(language)), false);
    };
    coordinator.currentLanguage = [] { return AppConfiguration::currentLanguage(); };
    coordinator.reloadContent = [](std::function<void()> done) {
        auto load = [done = std::move(done)]() -> foundation::Task<void> {
            (void)co_await Locator::shared().resolve<ContentStore>()->fetchContent(FetchPolicy{});
            if (done) done();
        };
        foundation::launch(foundation::mainExecutor(), std::move(load));
    };
    return coordinator;
}

// Asks for notification access the way the app's other permission flows do (alert, sound and
// badge), without the settings alert: a refusal here is not argued with. Once the question has
// ended the person's choice goes to analytics, then the step goes on.
void askForNotificationAccess(std::function<void()> ended) {
    using Option = notifications::UNAuthorizationOption;
    auto interaction = NotificationsInteraction::make(
        *Locator::shared().resolve<NotificationsInteraction::Dependencies>(),
        notifications::UNAuthorizationOptions{Option::alert, Option::sound, Option::badge}, false, false);
    auto choice = std::make_shared<std::pair<bool, bool>>(false, false);  // accepted, rejected
    interaction->onAccept = [choice] { choice->first = true; };
    interaction->onReject = [choice] { choice->second = true; };
    interaction->completion = [choice, ended = std::move(ended)](bool) {
        Locator::shared().resolve<MetricsManager>()->logNotificationsResult(
            MetricsToRemindersScreen::main, choice->first, choice->second, false, false);
        if (ended) ended();
    };
    interaction->run();
}

NotificationSettingsCheck::Dependencies makeNotificationSettingsCheck() {
    NotificationSettingsCheck::Dependencies check;
    check.readSettings = [](std::function<void(bool)> read) {
        notifications::UNUserNotificationCenter::current()->getNotificationSettings(
            [read = std::move(read)](notifications::UNNotificationSettings settings) {
                read(settings.authorizationStatus == notifications::UNAuthorizationStatus::notDetermined);
            });
    };
    check.askForAccess = askForNotificationAccess;
    return check;
}

}  // namespace

std::function<void(std::function<void()>)> makeFirstActivationStep(std::shared_ptr<UserSettings> settings) {
    using Tracking = tracking::ATTrackingManager;
    TrackingStep::Dependencies step;
    step.doneOnboarding = [settings] { return settings->doneOnboarding(); };
    step.requestATTSelected = [settings] { return settings->requestATTSelected(); };
    step.requestATTShown = [settings] { return settings->requestATTShown(); };
    step.determinedTrackingStatus = []() -> std::optional<std::string> {
        const auto status = Tracking::trackingAuthorizationStatus();
        if (status == Tracking::AuthorizationStatus::notDetermined) return std::nullopt;
        return std::string(Tracking::name(status));
    };
    step.requestTracking = [](std::function<void()> answered) {
        Tracking::requestTrackingAuthorization(
            [answered = std::move(answered)](Tracking::AuthorizationStatus) { answered(); });
    };
    step.trackingAnswered = [] {
        // The attribution SDK's wait for the answer ends, as it would see the answer itself.
        Locator::shared().resolve<AppsFlyerService>()->appsFlyerShared()->trackingAuthorizationDidChange();
        Locator::shared().resolve<TrackingDependenciesConfigurator>()->trackingAnswered();
    };
    step.recordNonFatal = [](const std::string& name, const std::string& reason) {
        cloud::Crashlytics::crashlytics()->record(cloud::ExceptionModel(name, reason));
    };
    // The notification settings first; the tracking step once that has ended.
    return [check = makeNotificationSettingsCheck(), step = std::move(step)](std::function<void()> done) {
        NotificationSettingsCheck::run(check,
                                       [step, done = std::move(done)] { TrackingStep::run(step, done); });
    };
}

AppDelegate::Dependencies makeAppDelegateDependencies() {
    auto& locator = Locator::shared();
    auto settings = locator.resolve<UserSettings>();
    AppDelegate::Dependencies dependencies;
    // The launch sign-ins answer to the application's authentication service, which also hands
    // the wait a token that a sign-in link delivered.
    dependencies.auth = makeCloudLaunchAuth(cloud::Auth::auth(), locator.resolve<AuthService>());
    dependencies.userSettings = settings;
    dependencies.coordinator = makeCoordinatorDependencies(settings);
    dependencies.syncWidgetLanguage = [] { AppConfiguration::syncWidgetLanguage(); };
    dependencies.sendUnsentCrashReports = [] { cloud::Crashlytics::crashlytics()->sendUnsentReports(); };
    dependencies.recordMissingUser = [] {
        cloud::Crashlytics::crashlytics()->record(
            cloud::ExceptionModel("AuthState", "currentUser is nil when App become active"));
    };
    dependencies.offerToFacebook = offerLinkToFacebook;
    dependencies.log = [](const std::string& line) {
        Locator::shared().resolve<IDebugLogsService>()->log(line);
    };
    return dependencies;
}

std::shared_ptr<FirstUseWarmUp> makeFirstUseWarmUp() {
    FirstUseWarmUp::Dependencies dependencies;
    dependencies.fonts = Fonts::roles();
    dependencies.symbols = ui::UIImage::shippedSymbolNames();
    dependencies.prepareFont = [](const ui::UIFont& font) {
        (void)ui::TextLayout::prepareFont(font, ui::UIScreen::main()->scale());
    };
    // At the default configuration: a symbol's file parsed once serves it at every size.
    dependencies.prepareSymbol = [](const std::string& name) { (void)ui::UIImage::systemName(name); };
    return FirstUseWarmUp::make(std::move(dependencies));
}

}  // namespace zova
