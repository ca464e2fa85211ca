// The locator's answers: which concrete type serves each request, and for how long.
#include "Core/Locator/Locator.hpp"
#include "Core/Settings/AppConfiguration.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Core/TextHighlighting/TextParser.hpp"
#include "Core/Theme/ThemeManager.hpp"
#include "Services/ABTestService/ABTestConfigurator.hpp"
#include "Services/ABTestService/ABTestService.hpp"
#include "Services/AppCheck/ZovaAppCheckProviderFactory.hpp"
#include "Services/BreathingPlayer/BreathingPlayerFactory.hpp"
#include "Services/ContentItems/RemoteConfigValues.hpp"
#include "Services/DataMigrationService/DataMigrationService.hpp"
#include "Services/DebugLogsService/DebugLogsService.hpp"
#include "Services/HealthKitService/HealthKitService.hpp"
#include "Services/HealthKitService/RecordingHealthStore.hpp"
#include "Services/ListenedActivityService/ListenedActivityService.hpp"
#include "Services/MediaDownloader/DownloadedMediaLookup.hpp"
#include "Services/MeditationPlayer/DefaultAudioSourceFactory.hpp"
#include "Services/MeditationPlayer/IDownloadedMediaLookup.hpp"
#include "Services/MetricsManager/MetricsManager.hpp"
#include "Services/ReachabilityService/ReachabilityService.hpp"
#include "Services/RemoteConfigService/RemoteConfigService.hpp"
#include "cloud/Auth.hpp"
#include "cloud/Crashlytics.hpp"
#include "cloud/RemoteConfig.hpp"

namespace zova {

// All of its state lives in the store and the cached-value registry, so every holder gets its
// own instance and still sees the same values.
template <>
std::shared_ptr<UserSettings> Locator::resolve<UserSettings>() const {
    return fresh<UserSettings>();
}

template <>
std::shared_ptr<IDebugLogsService> Locator::resolve<IDebugLogsService>() const {
    // Every diagnostic line also goes to the crash reports as a breadcrumb.
    return sharedInstance<IDebugLogsService>([] {
        return DebugLogsService::make(
            [](const std::string& entry) { cloud::Crashlytics::crashlytics()->log(entry); });
    });
}

// No state of its own: every holder gets a new one.
template <>
std::shared_ptr<IReachabilityService> Locator::resolve<IReachabilityService>() const {
    return fresh<ReachabilityService>();
}

// One open listening record for the whole app: the player that opens it may be gone before it
// is handed over.
template <>
std::shared_ptr<IListenedActivityService> Locator::resolve<IListenedActivityService>() const {
    return sharedInstance<IListenedActivityService>(
        [] { return std::make_shared<ListenedActivityService>(Locator::shared().resolve<UserSettings>()); });
}

// The desktop has no health store; the recording one stands in for it.
template <>
std::shared_ptr<IHealthKitService> Locator::resolve<IHealthKitService>() const {
    return sharedInstance<IHealthKitService>([] {
        return std::make_shared<HealthKitService>(std::make_shared<RecordingHealthStore>(),
                                                  Locator::shared().resolve<UserSettings>(),
                                                  Locator::shared().resolve<IDebugLogsService>());
    });
}

// The palette's one manager; the same instance its own accessors use.
template <>
std::shared_ptr<ThemeManager> Locator::resolve<ThemeManager>() const {
    return sharedInstance<ThemeManager>([] { return ThemeManager::shared(); });
}

// Holds no state: each screen keeps its own.
template <>
std::shared_ptr<TextParser> Locator::resolve<TextParser>() const {
    return fresh<TextParser>();
}

// The app's one remote configuration, fetched from its first request on; the content items
// read their keys through it.
template <>
std::shared_ptr<RemoteConfigService> Locator::resolve<RemoteConfigService>() const {
    return sharedInstance<RemoteConfigService>([] {
        auto service = RemoteConfigService::make(cloud::RemoteConfig::remoteConfig());
        RemoteConfigValues::setReader([service](std::string_view key) -> std::optional<std::string> {
            return service->stringValue(key);
        });
        return service;
    });
}

// No state of their own: they read the shared remote configuration when asked.
template <>
std::shared_ptr<IABTestService> Locator::resolve<IABTestService>() const {
    return fresh<ABTestService>(Locator::shared().resolve<RemoteConfigService>());
}

template <>
std::shared_ptr<IABTestConfigurator> Locator::resolve<IABTestConfigurator>() const {
    return fresh<ABTestConfigurator>(Locator::shared().resolve<IABTestService>(),
                                     Locator::shared().resolve<IDebugLogsService>());
}

// The attestation provider factory, installed before the back end is configured, and the
// app's one way to an attestation token; it reports failed checks against the default app.
template <>
std::shared_ptr<ZovaAppCheckProviderFactory> Locator::resolve<ZovaAppCheckProviderFactory>() const {
    return sharedInstance<ZovaAppCheckProviderFactory>([] {
        return std::make_shared<ZovaAppCheckProviderFactory>(ZovaAppCheckProviderFactory::Collaborators{
            [] { return cloud::AppCheck::appCheck(); },
            [] { return cloud::Crashlytics::crashlytics(); },
            Locator::shared().resolve<IDebugLogsService>(),
            []() -> std::optional<std::string> {
                if (auto user = cloud::Auth::auth()->currentUser()) return user->uid();
                return std::nullopt;
            },
            [] { return AppConfiguration::isSandboxReceipt(); },
        });
    });
}

// The single entry for analytics: every screen and service reports to the same manager. The
// A/B-test service is made on first use and kept; the account reaches analytics through
// `setUserAccount` until the account service is here to answer `currentAccount`.
template <>
std::shared_ptr<MetricsManager> Locator::resolve<MetricsManager>() const {
    return sharedInstance<MetricsManager>([] {
        auto remoteConfig = Locator::shared().resolve<RemoteConfigService>();
        MetricsManager::Dependencies dependencies;
        dependencies.abTestValues = [abTests = std::shared_ptr<IABTestService>()]() mutable {
            if (!abTests) abTests = Locator::shared().resolve<IABTestService>();
            return abTests->testValues();
        };
        dependencies.remoteConfigKeys = [remoteConfig] { return remoteConfig->remoteKeys(); };
        dependencies.remoteConfigFetched = remoteConfig->fetched.eraseToAnyPublisher();
        return MetricsManager::make(std::move(dependencies));
    });
}

// The anonymous-account merge after a sign-in: a new one for each caller.
template <>
std::shared_ptr<IDataMigrationService> Locator::resolve<IDataMigrationService>() const {
    return fresh<DataMigrationService>();
}

// The session player's sources: streams carry the attestation token of the app's one provider
// factory; the timer rings the singing bowl; the breathing loop comes from its own factory.
template <>
std::shared_ptr<IAudioSourceFactory> Locator::resolve<IAudioSourceFactory>() const {
    return fresh<DefaultAudioSourceFactory>(DefaultAudioSourceFactory::Parts{
        [](AudioStreamingPlayer::TokenCompletion completion) {
            Locator::shared().resolve<ZovaAppCheckProviderFactory>()->checkAppToken(false,
                                                                                    std::move(completion));
        },
        StreamRetryPolicy{},
        AudioTimePlayer::ringSingingBowl,
        Locator::shared().resolve<IBreathingPlayerFactory>(),
    });
}

// Breathing sessions loop their sound; sessions downloaded for offline use play their file.
template <>
std::shared_ptr<IBreathingPlayerFactory> Locator::resolve<IBreathingPlayerFactory>() const {
    return fresh<BreathingPlayerFactory>();
}

template <>
std::shared_ptr<IDownloadedMediaLookup> Locator::resolve<IDownloadedMediaLookup>() const {
    return fresh<DownloadedMediaLookup>();
}

template <>
std::shared_ptr<MediaDownloader> Locator::resolve<MediaDownloader>() const {
    return MediaDownloader::shared();
}

}  // namespace zova
