#pragma once

#include <memory>
#include <utility>

#include "Core/Runtime/NoDestructor.hpp"

namespace zova {

// Every service, store, presenter, router and coordinator gets its collaborators here, asking
// by interface (or by type, for the few without one) and never learning the concrete type:
//
//   std::shared_ptr<IDebugLogsService> debugLogsService = Locator::shared().resolve<IDebugLogsService>();
//
// Which concrete type answers, and whether each request gets a fresh instance or the one
// process-wide instance, is fixed in code: each answer is a specialisation of `resolve`,
// declared below and defined by the composition root (Sources/CompositionRoot), which sits at
// the top of the library graph and so may name every concrete type. A program (or test) that
// resolves links `zova::locator`. Nothing is registered at run time.
//
// Safe from any thread: shared instances are made once, on their first request.
class Locator {
public:
    static Locator& shared();

    Locator(const Locator&) = delete;
    Locator& operator=(const Locator&) = delete;

    template <class Service>
    std::shared_ptr<Service> resolve() const;

    // The two lifetimes, for the composition root's answers.
    // Fresh: a new instance on every request.
    template <class Concrete, class... Arguments>
    static std::shared_ptr<Concrete> fresh(Arguments&&... arguments) {
        return std::make_shared<Concrete>(std::forward<Arguments>(arguments)...);
    }
    // Shared: `make` runs on the first request (once, even when requests race) and its object
    // is handed out until the process ends. Each answer calls it from its own definition, so
    // the lambda's type keeps every answer's instance apart.
    template <class Service, class Make>
    static std::shared_ptr<Service> sharedInstance(Make&& make) {
        static NoDestructor<std::shared_ptr<Service>> instance(std::forward<Make>(make)());
        return instance.get();
    }

private:
    Locator() = default;
};

// The answers. Each issue that adds a service adds its declaration here and its definition in
// the composition root.
class UserSettings;
class IDebugLogsService;
class IReachabilityService;
class ThemeManager;
class TextParser;
class IListenedActivityService;
class IHealthKitService;
class RemoteConfigService;
class IABTestService;
class IABTestConfigurator;
class ZovaAppCheckProviderFactory;
class MetricsManager;
class IAudioSourceFactory;
class IBreathingPlayerFactory;
class IDownloadedMediaLookup;
class MediaDownloader;
class IDataMigrationService;

template <>
std::shared_ptr<UserSettings> Locator::resolve<UserSettings>() const;  // fresh
template <>
std::shared_ptr<IDebugLogsService> Locator::resolve<IDebugLogsService>() const;  // shared
template <>
std::shared_ptr<IReachabilityService> Locator::resolve<IReachabilityService>() const;  // fresh
template <>
std::shared_ptr<ThemeManager> Locator::resolve<ThemeManager>() const;  // shared
template <>
std::shared_ptr<TextParser> Locator::resolve<TextParser>() const;  // fresh
template <>
std::shared_ptr<IListenedActivityService> Locator::resolve<IListenedActivityService>() const;  // shared
template <>
std::shared_ptr<IHealthKitService> Locator::resolve<IHealthKitService>() const;  // shared
template <>
std::shared_ptr<RemoteConfigService> Locator::resolve<RemoteConfigService>() const;  // shared
template <>
std::shared_ptr<IABTestService> Locator::resolve<IABTestService>() const;  // fresh
template <>
std::shared_ptr<IABTestConfigurator> Locator::resolve<IABTestConfigurator>() const;  // fresh
template <>
std::shared_ptr<ZovaAppCheckProviderFactory> Locator::resolve<ZovaAppCheckProviderFactory>() const;  // shared
template <>
std::shared_ptr<MetricsManager> Locator::resolve<MetricsManager>() const;  // shared
template <>
std::shared_ptr<IDataMigrationService> Locator::resolve<IDataMigrationService>() const;  // fresh
template <>
std::shared_ptr<IAudioSourceFactory> Locator::resolve<IAudioSourceFactory>() const;  // fresh
template <>
std::shared_ptr<IBreathingPlayerFactory> Locator::resolve<IBreathingPlayerFactory>() const;  // fresh
template <>
std::shared_ptr<IDownloadedMediaLookup> Locator::resolve<IDownloadedMediaLookup>() const;  // fresh
template <>
std::shared_ptr<MediaDownloader> Locator::resolve<MediaDownloader>() const;  // shared

}  // namespace zova
