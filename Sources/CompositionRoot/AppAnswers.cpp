// The app's answers to the locator: which concrete type serves each request, and for how long.
#include "CompositionRoot/AppAnswers.hpp"

#include <cstdint>
#include <cstdio>
#include <random>

#include "CompositionRoot/AccountMakers.hpp"
#include "CompositionRoot/AppShellDependencies.hpp"
#include "CompositionRoot/AttributionMakers.hpp"
#include "CompositionRoot/ContentStoreAnswers.hpp"
#include "CompositionRoot/IntentsMakers.hpp"
#include "CompositionRoot/MainScreenMakers.hpp"
#include "CompositionRoot/MoodTrackerMakers.hpp"
#include "CompositionRoot/NotificationsPermissionMakers.hpp"
#include "CompositionRoot/PushServiceMakers.hpp"
#include "CompositionRoot/SharingMakers.hpp"
#include "Core/Constants/StringLocalization.hpp"
#include "Core/Locator/Locator.hpp"
#include "Core/Settings/AppConfiguration.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Core/TextHighlighting/TextParser.hpp"
#include "Core/Theme/ThemeManager.hpp"
#include "Presentation/AppShell/Flow/Routing/NavigationService.hpp"
#include "Presentation/AppShell/Flow/TabBar/ZovaTabBarController.hpp"
#include "Presentation/Intents/IIntentsService.hpp"
#include "Services/ABTestService/ABTestConfigurator.hpp"
#include "Services/ABTestService/ABTestService.hpp"
#include "Services/AffirmationsService/AffirmationsService.hpp"
#include "Services/AppCheck/ZovaAppCheckProviderFactory.hpp"
#include "Services/AppsFlyerService/AppsFlyerService.hpp"
#include "Services/AuthService/AuthService.hpp"
#include "Services/BreathingPlayer/BreathingPlayerFactory.hpp"
#include "Services/ContentItems/RemoteConfigValues.hpp"
#include "Services/ContentStore/ContentStore.hpp"
#include "Services/ContentStore/DailySessionStore.hpp"
#include "Services/ContentStore/FavoritesStore.hpp"
#include "Services/ContentStore/NewContentService.hpp"
#include "Services/ContentStore/NewContentStore.hpp"
#include "Services/ContentStore/RecentContentStore.hpp"
#include "Services/ContentStore/RecommendationsStore.hpp"
#include "Services/DataMigrationService/DataMigrationService.hpp"
#include "Services/DebugLogsService/DebugLogsService.hpp"
#include "Services/DeepLinkParser/DeepLinkParser.hpp"
#include "Services/EmailVerificationService/IEmailVerificationService.hpp"
#include "Services/GiftSharingService/GiftSharingService.hpp"
#include "Services/HealthKitService/HealthKitService.hpp"
#include "Services/HealthKitService/PlatformHealthStore.hpp"
#include "Services/ImageRequests/ImageRequestOptions.hpp"
#include "Services/ImageRequests/ImageUrlResource.hpp"
#include "Services/LinkTrackerService/LinkTrackerService.hpp"
#include "Services/ListenedActivityService/CloudListenedActivityStore.hpp"
#include "Services/ListenedActivityService/ListenedActivityService.hpp"
#include "Services/ListenedContentStore/ListenedContentStore.hpp"
#include "Services/MediaDownloader/DownloadedMediaLookup.hpp"
#include "Services/MediaDownloader/MediaDownloader.hpp"
#include "Services/MeditationPlayer/CoverArtworkLoader.hpp"
#include "Services/MeditationPlayer/DefaultAudioSourceFactory.hpp"
#include "Services/MeditationPlayer/IDownloadedMediaLookup.hpp"
#include "Services/MeditationPlayer/MeditationPlayer.hpp"
#include "Services/MeditationStorage/MeditationStorage.hpp"
#include "Services/MetricsManager/MetricsManager.hpp"
#include "Services/NotificationsManager/NotificationsManager.hpp"
#include "Services/OneSignalService/OneSignalService.hpp"
#include "Services/QuillonService/QuillonService.hpp"
#include "Services/ReachabilityService/ReachabilityService.hpp"
#include "Services/RemoteConfigService/RemoteConfigService.hpp"
#include "Services/TrackingDependenciesConfigurator/TrackingDependenciesConfigurator.hpp"
#include "Services/UserAccountService/UserAccountService.hpp"
#include "Services/UserAccountUpdater/UserAccountUpdater.hpp"
#include "Transitions/EventBridge/HeroDelegate.hpp"
#include "cloud/Auth.hpp"
#include "cloud/Crashlytics.hpp"
#include "cloud/Firestore.hpp"
#include "cloud/Keychain.hpp"
#include "cloud/RemoteConfig.hpp"
#include "foundation/Bundle.hpp"
#include "foundation/Clock.hpp"
#include "foundation/DispatchQueue.hpp"
#include "foundation/FileManager.hpp"
#include "foundation/TaskHandle.hpp"
#include "imageloader/ImageManager.hpp"
#include "ui/UIImage.hpp"
#include "vendors/OneSignal.hpp"

namespace zova {
namespace {

template <class Concrete>
auto fresh() {
    return [] { return std::make_shared<Concrete>(); };
}

// Every diagnostic line also goes to the crash reports as a breadcrumb.
std::shared_ptr<IDebugLogsService> makeDebugLogs(TraceEcho traces) {
    DebugLogsService::TraceEcho echo;
    if (traces == TraceEcho::standardError)
        echo = [](std::string_view line) {
            std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
        };
    return DebugLogsService::make({
        .breadcrumbs = [](const std::string& entry) { cloud::Crashlytics::crashlytics()->log(entry); },
        .echo = std::move(echo),
        .userSettings = Locator::shared().resolve<UserSettings>(),
    });
}

// The merge of an anonymous user's data on sign-in, over the app's cloud, noting a failed merge in
// the debug log.
std::shared_ptr<IDataMigrationService> makeDataMigration() {
    return std::make_shared<DataMigrationService>(cloud::Auth::auth(), cloud::Functions::functions(),
                                                  Locator::shared().resolve<IDebugLogsService>());
}

// The app's one remote configuration, fetched from its first request on; the content items
// read their keys through it.
std::shared_ptr<RemoteConfigService> makeRemoteConfig() {
    auto service = RemoteConfigService::make(cloud::RemoteConfig::remoteConfig());
    RemoteConfigValues::setReader(
        [service](std::string_view key) -> std::optional<std::string> { return service->stringValue(key); });
    return service;
}

// The attestation provider factory, installed before the back end is configured, and the
// app's one way to an attestation token; it reports failed checks against the default app.
std::shared_ptr<ZovaAppCheckProviderFactory> makeAppCheckProviderFactory() {
    return ZovaAppCheckProviderFactory::make(ZovaAppCheckProviderFactory::Dependencies{
        [] { return cloud::AppCheck::appCheck(); },
        [] { return cloud::Crashlytics::crashlytics(); },
        Locator::shared().resolve<IDebugLogsService>(),
        []() -> std::optional<std::string> {
            if (auto user = cloud::Auth::auth()->currentUser()) return user->uid();
            return std::nullopt;
        },
        [] { return AppConfiguration::isSandboxReceipt(); },
    });
}

// The screens' view of the account: the day counters follow the remote configuration, and each
// account read hands its listened and favourite ids to the content stores.
std::shared_ptr<AccountStore> makeAccountStore() {
    return std::make_shared<AccountStore>(AccountStore::Dependencies{
        [](std::string_view key) -> std::optional<std::string> {
            auto value = Locator::shared().resolve<RemoteConfigService>()->stringValue(key);
            if (value.empty()) return std::nullopt;
            return value;
        },
        [](const UserAccount& account) {
            auto& locator = Locator::shared();
            const auto listened = locator.resolve<ListenedContentStore>();
            listened->setListenedItemLongIds(account.fetchedListenedLongIDs);
            listened->setListenedItemLegacyIds(account.fetchedListenedLegacyIDs);
            const auto favorites = locator.resolve<FavoritesStore>();
            favorites->setFavoriteItemLongIds(account.fetchedFavouriteLongIDs);
            favorites->setFavoriteItemLegacyIds(account.fetchedFavouriteLegacyIDs);
        },
    });
}

// The one account service over the default app's authentication and document store; final
// failures go to crash reporting with the document's path. `launchedAt`: when this run began.
std::shared_ptr<UserAccountService> makeUserAccountService(foundation::Date launchedAt) {
    return UserAccountService::make({
        cloud::Auth::auth(),
        cloud::Firestore::firestore(),
        makeAccountStore(),
        Locator::shared().resolve<UserSettings>(),
        foundation::Bundle::main()->bundleIdentifier(),
        [](const foundation::Error& error, const std::string& path) {
            cloud::Crashlytics::crashlytics()->record(error, {{"path", path}});
        },
        // Only a signed-in user is named to analytics.
        [](const UserAccount& account) {
            if (account.authUID != "nil")
                Locator::shared().resolve<MetricsManager>()->identify(account.authUID);
        },
        launchedAt,
    });
}

// The account service's maker, knowing when this run of the app began (now: at registration).
auto userAccountServiceMaker() {
    return [launchedAt = foundation::Clock::shared()->date()] { return makeUserAccountService(launchedAt); };
}

// Gift sharing mirrors the account service's availability; the account store follows it.
std::shared_ptr<GiftSharingService> makeGiftSharingService() {
    auto accounts = Locator::shared().resolve<UserAccountService>();
    auto gift = GiftSharingService::make(accounts->giftSharingAvailability().eraseToAnyPublisher(),
                                         foundation::DispatchQueue::main());
    std::weak_ptr<GiftSharingService> weak = gift;
    accounts->accountStore()->followGiftSharing(gift->isSharingAvailable().value(), [weak](auto handler) {
        if (auto service = weak.lock()) service->observeState(std::move(handler));
    });
    return gift;
}

// What analytics reads of the account: the published one, as the account store holds it.
std::optional<MetricsAccount> publishedMetricsAccount() {
    const auto account =
        Locator::shared().resolve<UserAccountService>()->accountStore()->fetchedUserAccount();
    if (!account) return std::nullopt;
    MetricsAccount metrics{account->authUID, account->name, account->email, account->phoneNumber,
                           std::nullopt};
    if (account->fetchedOnboarding) {
        auto gender = account->fetchedOnboarding->find(OnboardingQuestionID::gender);
        if (gender != account->fetchedOnboarding->end()) metrics.genderAnswer = gender->second;
    }
    return metrics;
}

// The single entry for analytics: every screen and service reports to the same manager. The
// A/B-test service is made on first use and kept; the account comes from the account store.
std::shared_ptr<MetricsManager> makeMetrics() {
    auto remoteConfig = Locator::shared().resolve<RemoteConfigService>();
    MetricsManager::Dependencies dependencies;
    dependencies.abTestValues = [abTests = std::shared_ptr<IABTestService>()]() mutable {
        if (!abTests) abTests = Locator::shared().resolve<IABTestService>();
        return abTests->testValues();
    };
    dependencies.remoteConfigKeys = [remoteConfig] { return remoteConfig->remoteKeys(); };
    dependencies.remoteConfigFetched = remoteConfig->fetched.eraseToAnyPublisher();
    dependencies.currentAccount = publishedMetricsAccount;
    dependencies.pushService = vendors::OneSignal::shared();
    dependencies.identifyPush = [](std::string_view uid) {
        Locator::shared().resolve<OneSignalService>()->identify(uid);
    };
    return MetricsManager::make(std::move(dependencies));
}

// The session player's sources: streams carry the attestation token of the app's one provider
// factory; the timer rings the singing bowl; the breathing loop comes from its own factory.
std::shared_ptr<IAudioSourceFactory> makeAudioSourceFactory() {
    return DefaultAudioSourceFactory::make(DefaultAudioSourceFactory::Dependencies{
        [](AudioStreamingPlayer::TokenCompletion completion) {
            Locator::shared().resolve<ZovaAppCheckProviderFactory>()->checkAppToken(false,
                                                                                    std::move(completion));
        },
        StreamRetryPolicy{},
        AudioTimePlayer::ringSingingBowl,
        Locator::shared().resolve<IBreathingPlayerFactory>(),
        Locator::shared().resolve<IDebugLogsService>(),
    });
}

// The app's one downloader: the data root's media folder, the standard retry policy and the
// app's attestation token. Made on first use, which also restarts the transfers a crash or a
// quit cut off.
std::shared_ptr<MediaDownloader> makeMediaDownloader() {
    MediaDownloader::Dependencies dependencies;
    dependencies.baseDirectory = foundation::FileManager::defaultManager().url(
                                     foundation::SearchPathDirectory::applicationSupportDirectory) /
                                 "Media";
    dependencies.tokenProvider = [](MediaDownloader::TokenCompletion completion) {
        Locator::shared().resolve<ZovaAppCheckProviderFactory>()->appCheckToken(false, std::move(completion));
    };
    dependencies.debugLogs = Locator::shared().resolve<IDebugLogsService>();
    auto downloader = MediaDownloader::make(std::move(dependencies));
    auto restart = [downloader]() -> foundation::Task<void> {
        co_await downloader->restartInterruptedDownloads();
    };
    foundation::launch(downloader->executor(), std::move(restart));
    return downloader;
}

// What each session player works with: the app's settings, listening records, health store,
// sources, downloaded copies, cover artwork and the debug log for its traces.
std::shared_ptr<MeditationPlayer::Dependencies> makeSessionPlayerDependencies() {
    auto& locator = Locator::shared();
    auto dependencies = std::make_shared<MeditationPlayer::Dependencies>();
    dependencies->settings = locator.resolve<UserSettings>();
    dependencies->listenedActivity = locator.resolve<IListenedActivityService>();
    dependencies->healthKit = locator.resolve<IHealthKitService>();
    dependencies->sources = locator.resolve<IAudioSourceFactory>();
    dependencies->downloads = locator.resolve<IDownloadedMediaLookup>();
    dependencies->artworkLoader = coverArtworkLoader();
    dependencies->debugLogs = locator.resolve<IDebugLogsService>();
    return dependencies;
}

// The app's one catalogue: the shared stores beside it, with its section titles and remote
// values through the app's own readers.
std::shared_ptr<ContentStore> makeContentStore() {
    ContentStore::Dependencies dependencies;
    dependencies.newContentStore = Locator::shared().resolve<NewContentStore>();
    dependencies.dailySessionStore = Locator::shared().resolve<DailySessionStore>();
    dependencies.recommendationsStore = Locator::shared().resolve<RecommendationsStore>();
    dependencies.favoritesStore = Locator::shared().resolve<FavoritesStore>();
    dependencies.recentContentStore = Locator::shared().resolve<RecentContentStore>();
    dependencies.newContentService = Locator::shared().resolve<NewContentService>();
    dependencies.remoteValue = &RemoteConfigValues::stringValue;
    dependencies.localized = [](std::string_view key) { return localized(key); };
    // Every catalogue load asks for the evening's notice of what is new (none: the old one goes).
    dependencies.scheduleNewContentReminder = [](foundation::Date evening) {
        Locator::shared().resolve<NotificationsManager>()->enableReminders(
            NotificationsPurpose::newContent, evening, std::nullopt, 1, std::nullopt, nullptr);
    };
    return std::make_shared<ContentStore>(std::move(dependencies));
}

// The new content not presented yet, as the catalogue has it, for the new-content notice.
std::vector<NotificationsManager::NewContentCard> unseenNewContent() {
    std::vector<NotificationsManager::NewContentCard> cards;
    const auto& catalogue = Locator::shared().resolve<ContentStore>()->cards();
    for (const auto& documentId : Locator::shared().resolve<NewContentStore>()->notPresentedNewIds()) {
        const auto found = catalogue.find(documentId);
        if (found == catalogue.end()) continue;
        cards.push_back({found->second.title, found->second.subtitle, found->second.cover.url});
    }
    return cards;
}

// A notice's image: the cover through the app's image loading, as PNG data.
void fetchNoticeImage(const foundation::URL& url, std::function<void(std::optional<foundation::Data>)> done) {
    auto options = ImageRequestOptions::make("notification", ui::CGSize{600, 600}, 1);
    options.transition = {};
    imageloader::ImageManager::shared()->retrieveImage(
        std::make_shared<ImageUrlResource>(url), options,
        [done = std::move(done)](imageloader::RetrieveResult result) {
            done(result ? result->image.pngData() : std::nullopt);
        });
}

}  // namespace

// The one reminder service, the notification centre's delegate from its first use: analytics
// through the metrics manager's analytics sink, diagnostic lines to the debug log.
std::shared_ptr<NotificationsManager> makeNotificationsManager() {
    auto& locator = Locator::shared();
    auto logEvent = [](MetricsEvent event, const vendors::Properties& properties) {
        Locator::shared().resolve<MetricsManager>()->mixpanelMetric().log(event, properties);
    };
    auto local = LocalNotificationsManager::make({
        .center = nullptr,
        .calendarStore = nullptr,
        .userSettings = locator.resolve<UserSettings>(),
        .logEvent = [logEvent](MetricsEvent event) { logEvent(event, {}); },
        .log = [](const std::string& line) { Locator::shared().resolve<IDebugLogsService>()->log(line); },
        .seed = std::nullopt,
    });
    return NotificationsManager::make({
        .localNotificationsManager = local,
        .affirmations = locator.resolve<IAffirmationsService>(),
        .deepLinkParser = makeDeepLinkParser(),
        .logEvent = logEvent,
        .registerForRemoteNotifications = {},
        .seed = std::nullopt,
        .unseenNewContent = unseenNewContent,
        .fetchImage = fetchNoticeImage,
    });
}

// NOLINTNEXTLINE(readability-function-size): one flat list, a registration a line
void registerAppAnswers(Locator& locator, AppAnswerOptions options) {
    // All of its state lives in the store and the cached-value registry, so every holder gets
    // its own instance and still sees the same values.
    locator.registerFresh<UserSettings>(fresh<UserSettings>());
    locator.registerShared<IDebugLogsService>([traces = options.traces] { return makeDebugLogs(traces); });
    // No state of its own: every holder gets a new one.
    locator.registerFresh<IReachabilityService>(fresh<ReachabilityService>());
    // One open listening record for the whole app: the player that opens it may be gone before
    // it is handed over.
    locator.registerShared<IListenedActivityService>([] {
        auto& locator = Locator::shared();
        ListenedActivityService::Dependencies dependencies;
        dependencies.settings = locator.resolve<UserSettings>();
        dependencies.store =
            std::make_shared<CloudListenedActivityStore>(cloud::Firestore::firestore(), cloud::Auth::auth());
        dependencies.debugLogs = locator.resolve<IDebugLogsService>();
        // Each finished listening also goes into the account's totals, through the updater.
        dependencies.committed = [](const std::optional<ListenedActivityModel>& record,
                                    ListenedStreakService::StreakResult streak, bool countsSession) {
            Locator::shared().resolve<UserAccountUpdater>()->updateSession(record, streak, countsSession);
        };
        return std::make_shared<ListenedActivityService>(std::move(dependencies));
    });
    // The platform's health store (on the desktop, a file under the data root).
    locator.registerShared<IHealthKitService>([] {
        return std::make_shared<HealthKitService>(std::make_shared<PlatformHealthStore>(),
                                                  Locator::shared().resolve<UserSettings>(),
                                                  Locator::shared().resolve<IDebugLogsService>());
    });
    // The palette's one manager; the same instance its own accessors use.
    locator.registerShared<ThemeManager>([] { return ThemeManager::shared(); });
    // Holds no state: each screen keeps its own.
    locator.registerFresh<TextParser>(fresh<TextParser>());
    locator.registerShared<RemoteConfigService>(makeRemoteConfig);
    // No state of their own: they read the shared remote configuration when asked.
    locator.registerFresh<IABTestService>(
        [] { return std::make_shared<ABTestService>(Locator::shared().resolve<RemoteConfigService>()); });
    locator.registerFresh<IABTestConfigurator>([] {
        return std::make_shared<ABTestConfigurator>(Locator::shared().resolve<IABTestService>(),
                                                    Locator::shared().resolve<IDebugLogsService>());
    });
    locator.registerShared<ZovaAppCheckProviderFactory>(makeAppCheckProviderFactory);
    locator.registerShared<MetricsManager>(makeMetrics);
    locator.registerShared<UserAccountService>(userAccountServiceMaker());
    locator.registerShared<GiftSharingService>(makeGiftSharingService);
    // One for the whole process: the spacing between rating requests is its own.
    locator.registerShared<IRateAppService>(makeRateAppService);
    // What the base screens and the attribution wrapper ask for: the same account service.
    locator.registerShared<IUserAccountService>(
        [] { return Locator::shared().resolve<UserAccountService>(); });
    // The anonymous-account merge after a sign-in: a new one for each caller.
    locator.registerFresh<IDataMigrationService>(makeDataMigration);
    // One for the whole process: it follows the sign-in, user-record and data-loaded notices.
    locator.registerShared<UserAccountUpdater>(makeUserAccountUpdater);
    locator.registerShared<IUserAccountUpdater>(
        [] { return Locator::shared().resolve<UserAccountUpdater>(); });
    // The application's authentication service, for the life of the process; screens make their own.
    locator.registerShared<AuthService>(makeAppAuthService);
    // One of each: their channels carry what the mails' links bring back to every subscriber.
    locator.registerShared<IEmailVerificationService>(makeEmailVerificationService);
    locator.registerShared<IChangePasswordService>(makeChangePasswordService);
    locator.registerFresh<IAudioSourceFactory>(makeAudioSourceFactory);
    // Breathing sessions loop their sound; sessions downloaded for offline use play their file.
    locator.registerFresh<IBreathingPlayerFactory>([] {
        return std::make_shared<BreathingPlayerFactory>(Locator::shared().resolve<IDebugLogsService>());
    });
    locator.registerFresh<IDownloadedMediaLookup>(
        [] { return std::make_shared<DownloadedMediaLookup>(Locator::shared().resolve<MediaDownloader>()); });
    locator.registerShared<MediaDownloader>(makeMediaDownloader);
    // Each session player gets its own set, filled from the answers above.
    locator.registerFresh<MeditationPlayer::Dependencies>(makeSessionPlayerDependencies);
    // One attribution wrapper and one link tracker per launch; each reads the other's outcome.
    locator.registerShared<AppsFlyerService>(makeAppsFlyerService);
    locator.registerShared<LinkTrackerService>(makeLinkTrackerService);
    // No state of its own beyond the shared first-use date: a new one per holder.
    locator.registerFresh<IAffirmationsService>([] {
        return AffirmationsService::make({Locator::shared().resolve<UserSettings>(),
                                          [] { return std::uint64_t{std::random_device{}()}; }});
    });
    locator.registerShared<NotificationsManager>(makeNotificationsManager);
    // One push-service wrapper for the process; the tracking set-up starts it.
    locator.registerShared<OneSignalService>(makeOneSignalService);
    locator.registerShared<IOneSignalService>([] { return Locator::shared().resolve<OneSignalService>(); });
    locator.registerShared<TrackingDependenciesConfigurator>(makeTrackingDependenciesConfigurator);
    // Each notification-permission flow gets its own set, filled from the answers above.
    locator.registerFresh<NotificationsInteraction::Dependencies>(makeNotificationsInteractionDependencies);
    registerContentStoreAnswers(locator);
    // One bridge of the shared transition coordinator's events, and the one tab-bar controller
    // that installs it.
    locator.registerShared<HeroDelegate>([] { return std::make_shared<HeroDelegate>(); });
    locator.registerShared<ZovaTabBarController>([] {
        return ZovaTabBarController::make({.transitionEvents = Locator::shared().resolve<HeroDelegate>()});
    });
    locator.registerShared<ContentStore>(makeContentStore);
    // The app's one language updater: the coordinators, the main screen and the activations
    // reach the same one.
    locator.registerShared<LanguageUpdater>(makeLanguageUpdater);
    locator.registerShared<MeditationStorage>(makeMeditationStorage);
    // One of each for the process: the tab bar is tracked from its start, and the intents
    // service hears the first data-loaded notice from the app coordinator's start on.
    // One mood record store; each mood check-in gets its dependencies filled anew.
    locator.registerShared<IMoodRecordStore>(makeMoodRecordStore);
    locator.registerFresh<MoodTrackerCoordinator::Dependencies>(
        [] { return std::make_shared<MoodTrackerCoordinator::Dependencies>(makeMoodTrackerDependencies()); });
    locator.registerShared<INavigationService>(makeNavigationService);
    locator.registerShared<IIntentsService>(makeIntentsService);
    // One feature-flag service, over a keychain store of its own under the data root.
    locator.registerShared<IQuillonService>([] {
        return QuillonService::make(
            {cloud::Keychain::make(cloud::Keychain::defaultFile("quillon.migration")),
             {},
             [](const std::string& line) { Locator::shared().resolve<IDebugLogsService>()->log(line); }});
    });
}

}  // namespace zova
