/*
 * Wires the authentication, e-mail link, password and account-updating services to the app's
 * shared objects. authDependencies fills the set that both authentication makers use, and only
 * makeAppAuthService also publishes its service as the application's. Some collaborators are
 * resolved at once and held, while metrics and the meditation storage are looked up inside
 * closures when a call needs them, so the wiring itself does not ask for them. A completed sign-up
 * is reported through the metrics manager, at once or after its first-launch value turns true.
 */
#include "CompositionRoot/AccountMakers.hpp"

#include <vector>

#include "CompositionRoot/DevelopmentSignInSheet.hpp"
#include "Core/Constants/AppConstants.hpp"
#include "Core/Locator/Locator.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Presentation/AppShell/Base/Controllers/ControllerTree.hpp"
#include "Presentation/SharedElements/ProgressOverlay/ProgressOverlay.hpp"
#include "Presentation/SharedElements/WindowLoader/WindowLoader.hpp"
#include "Services/AuthService/AuthService.hpp"
#include "Services/DataMigrationService/IDataMigrationService.hpp"
#include "Services/DebugLogsService/IDebugLogsService.hpp"
#include "Services/EmailVerificationService/EmailVerificationService.hpp"
#include "Services/MeditationStorage/MeditationStorage.hpp"
#include "Services/MetricsManager/MetricsManager.hpp"
#include "Services/UserAccountService/UserAccountService.hpp"
#include "Services/UserAccountUpdater/UserAccountUpdater.hpp"
#include "cloud/Auth.hpp"
#include "cloud/Crashlytics.hpp"
#include "cloud/Functions.hpp"
#include "cloud/SharedWebCredentials.hpp"
#include "foundation/Bundle.hpp"
#include "reactive/AnyCancellable.hpp"

namespace zova {
namespace {

// "signup_completed" waits until the first launch went to analytics, so that it follows it.
void logSignUpCompletedAfterFirstLaunch(MetricsDeeplinkHost tracker, foundation::Date date) {
    auto metrics = Locator::shared().resolve<MetricsManager>();
    // Without a metrics manager the event is dropped, not kept for later.
    if (!metrics) return;
    auto& firstLaunch = metrics->loggedFirstLunch();
    if (firstLaunch.value()) return metrics->logSignUpCompleted(tracker, date);
    // A launch signs in by token at most once; its wait lives as long as the process.
    static auto* waits = new std::vector<reactive::AnyCancellable>;
    // The subscription stays in the list after it has fired, so this flag stops a second send: the
    // values false, true, true give one event, at the first true. It is behind a shared pointer so
    // that copies of the handler see the same flag.
    auto sent = std::make_shared<bool>(false);
    // The manager is held weakly, so a subscription that is never removed does not keep it alive.
    // The date is the one passed in, so a delayed event still carries the original time.
    firstLaunch
        .sink([weak = std::weak_ptr<MetricsManager>(metrics), sent, tracker, date](bool logged) {
            auto metrics = weak.lock();
            if (!logged || *sent || !metrics) return;
            *sent = true;
            metrics->logSignUpCompleted(tracker, date);
        })
        .store(*waits);
}

// The e-mail verification and change-password services are both built from this set, so they are
// given the same bundle identifier and web root.
EmailLinkDependencies emailLinkDependencies() {
    return {cloud::Auth::auth(), foundation::Bundle::main()->bundleIdentifier(), AppConstants::webSiteRoot()};
}

}  // namespace

// Each call builds a new set. With the registrations in registerAppAnswers, the settings and the
// data migration are new instances each time, while the debug log is the shared one.
AuthService::Dependencies authDependencies() {
    auto& locator = Locator::shared();
    AuthService::Dependencies dependencies;
    dependencies.auth = cloud::Auth::auth();
    dependencies.dataMigration = locator.resolve<IDataMigrationService>();
    dependencies.notifications = foundation::NotificationCenter::defaultCenter();
    dependencies.userSettings = locator.resolve<UserSettings>();
    dependencies.showError = [](const std::string& message) { (void)ProgressOverlay::showError(message); };
    // The manager is resolved for each event, and the string map is copied entry by entry into the
    // property type the tracker takes.
    dependencies.track = [](const std::string& event, const std::map<std::string, std::string>& properties) {
        vendors::Properties values;
        for (const auto& [key, value] : properties) values[key] = value;
        Locator::shared().resolve<MetricsManager>()->mixpanelMetric().track(event, values);
    };
    dependencies.recordError = [](const foundation::Error& error,
                                  const std::map<std::string, std::string>& info) {
        cloud::Crashlytics::crashlytics()->record(error, info);
    };
    dependencies.functions = cloud::Functions::functions();
    dependencies.logSignUpCompleted = logSignUpCompletedAfterFirstLaunch;
    // Asked again on every call, because the top controller changes as screens come and go.
    dependencies.topViewController = [] { return currentTopViewController(); };
    dependencies.showWindowLoader = [] { (void)WindowLoader::showWindowLoader(); };
    dependencies.hideWindowLoader = [] { (void)WindowLoader::hideWindowLoader(); };
    // One keyring connection for the process (its worker lives until exit).
    static const auto* webCredentials =
        new std::shared_ptr<cloud::ISharedWebCredentials>(cloud::SecretServiceWebCredentials::make());
    // Copies the shared pointer, so each set made here refers to the same credentials object.
    dependencies.webCredentials = *webCredentials;
    dependencies.webCredentialsDomain = AppConstants::webCredentialsDomain();
    dependencies.debugLogs = locator.resolve<IDebugLogsService>();
    return dependencies;
}

// This service is not published with setAppAuthService, so a screen can set itself as the delegate
// without touching the one the launch sign-ins answer to.
std::shared_ptr<AuthService> makeLoginAuthService() { return AuthService::make(authDependencies()); }

// Meant to run once, through the locator's shared registration: a second direct call would hand
// setAppAuthService a different service.
std::shared_ptr<AuthService> makeAppAuthService() {
    auto service = AuthService::make(authDependencies());
    setAppAuthService(service);
    // Apple, Google and Facebook sign-ins ask through the app's development sheet.
    installDevelopmentSignInSheet();
    return service;
}

std::shared_ptr<IEmailVerificationService> makeEmailVerificationService() {
    return std::make_shared<EmailVerificationService>(emailLinkDependencies());
}

std::shared_ptr<IChangePasswordService> makeChangePasswordService() {
    return std::make_shared<ChangePasswordService>(emailLinkDependencies());
}

// The meditation storage takes over each account the updater fetches, and keeps the local
// favourites and the streak in step.
std::shared_ptr<UserAccountUpdater> makeUserAccountUpdater() {
    auto& locator = Locator::shared();
    UserAccountUpdater::Dependencies dependencies;
    dependencies.accountService = locator.resolve<UserAccountService>();
    dependencies.userSettings = locator.resolve<UserSettings>();
    dependencies.functions = cloud::Functions::functions();
    dependencies.notifications = foundation::NotificationCenter::defaultCenter();
    // Resolved on each use rather than captured, so the updater's closures hold no reference to
    // the storage and it need not exist while the updater is being made.
    const auto storage = [] { return Locator::shared().resolve<MeditationStorage>(); };
    dependencies.meditationsLoaded = [storage] { return storage()->isMeditationsLoaded().value(); };
    dependencies.reloadDailyAndRecommendations = [storage] {
        storage()->fetchDailyAndRecommendations(true, nullptr);
    };
    dependencies.refreshRecentListening = [storage] { storage()->refreshRecentListening(); };
    // Favourites, last listening and totals are handed over in one callback, so the storage gets
    // all of them from the same fetched account.
    dependencies.takeOverAccount = [storage](const UserAccount& account) {
        storage()->setFetchedFavourites(account.fetchedFavouriteLongIDs, account.fetchedFavouriteLegacyIDs);
        storage()->setFetchedLastListened(account.fetchedLastListenedActivity,
                                          account.fetchedLastListenedStreak);
        storage()->setFetchedListeningTotals(account.fetchedListenedSeconds, account.fetchedSessionsCount);
    };
    dependencies.updateLocalFavourite = [storage](const std::optional<std::string>& longID,
                                                  std::optional<std::int64_t> legacyID, bool isFavourite) {
        // The storage takes the legacy id first, the reverse of the updater's order. Either id may
        // be absent.
        storage()->updateFetchedFavourites(legacyID, longID, isFavourite);
    };
    dependencies.clearLastListenedStreak = [storage] {
        // The setter writes activity and streak together, so the current activity is read and
        // written back unchanged while the streak alone is emptied.
        storage()->setFetchedLastListened(storage()->fetchedLastListenedActivity(), std::nullopt);
    };
    return UserAccountUpdater::make(std::move(dependencies));
}

}  // namespace zova
