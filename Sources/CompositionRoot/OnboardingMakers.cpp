/*
 * Assembles the first-launch onboarding from the app's services and returns its pager together
 * with the coordinator that drives it. Dependencies are gathered first, then the coordinator is
 * built around the pager and any account already fetched, and last the finishing step is attached.
 * The account service is treated as optional throughout, and each closure that uses it has an
 * answer for its absence, so the pages can go on without it.
 */
#include "CompositionRoot/OnboardingMakers.hpp"

#include "CompositionRoot/LoginMakers.hpp"
#include "Core/Locator/Locator.hpp"
#include "Core/Settings/AppConfiguration.hpp"
#include "Core/Settings/DebugScenario.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Presentation/SharedElements/WindowLoader/WindowLoader.hpp"
#include "Presentation/UserStories/1.Onboarding/Controller/OnboardingCoordinator.hpp"
#include "Presentation/UserStories/1.Onboarding/Model/OnboardingManager.hpp"
#include "Services/ABTestService/ABTest.hpp"
#include "Services/ABTestService/AvailableNotAvailable.hpp"
#include "Services/DebugLogsService/IDebugLogsService.hpp"
#include "Services/MeditationStorage/MeditationStorage.hpp"
#include "Services/MetricsManager/MetricsManager.hpp"
#include "Services/NotificationsManager/NotificationsManager.hpp"
#include "Services/RemoteConfigService/RemoteConfigService.hpp"
#include "Services/UserAccountService/UserAccountService.hpp"

namespace zova {

namespace {

// Asks the locator whether the service is registered before resolving it, and returns null if not.
// Callers must test the result. It is also passed as a function, so the lookup is repeated
// whenever the service is needed.
std::shared_ptr<UserAccountService> accountService() {
    auto& locator = Locator::shared();
    return locator.isRegistered<UserAccountService>() ? locator.resolve<UserAccountService>() : nullptr;
}

}  // namespace

void loadMainDataAfterPersonalisation() {
    // The whole main data, not the catalogue alone: the main tab asks for nothing more once the
    // catalogue is in, so today's practice and the recommendations come with it.
    Locator::shared().resolve<MeditationStorage>()->fetchMainData(MeditationStorage::MainDataFetch{},
                                                                  nullptr);
}

namespace {

OnboardingCoordinator::Dependencies onboardingDependencies(const std::shared_ptr<UserSettings>& settings) {
    auto& locator = Locator::shared();
    OnboardingCoordinator::Dependencies dependencies;
    dependencies.userSettings = settings;
    dependencies.appDependency.metrics = locator.resolve<MetricsManager>();
    dependencies.debugLogs = locator.resolve<IDebugLogsService>();
    dependencies.appDependency.notificationsManager = locator.resolve<NotificationsManager>();
    // The notifications manager is read back from the struct, so its assignment has to come before
    // this one. The account service goes in as the lookup function, not as a resolved pointer.
    dependencies.appDependency.onboardingManager = OnboardingManager::make(
        {nullptr, dependencies.appDependency.notificationsManager, settings, accountService});
    dependencies.isAnonymous = [] {
        auto service = accountService();
        // Without an account service the user counts as not anonymous.
        return service && service->isAnonymous();
    };
    dependencies.genderAgeAvailable = [] {
        auto remote = Locator::shared().resolve<RemoteConfigService>();
        // The remote value is read each time the question is asked. The gender and age step counts
        // as available only when that value maps to available; any other outcome means no.
        return availableNotAvailable(remote->remoteConfig()->configValue(
                   remoteKey(ABTest::onboardingGenderAge))) == AvailableNotAvailable::available;
    };
    dependencies.extendedQuestions = [] { return false; };
    dependencies.preferredLanguages = [] { return AppConfiguration::preferredLanguages(); };
    dependencies.currentLanguage = [] { return AppConfiguration::currentLanguage(); };
    dependencies.languagesForChoice = [] { return AppConfiguration::languagesForChoice(); };
    dependencies.setLanguage = [](Language language, std::function<void()> done) {
        AppConfiguration::setLanguage(language);
        // Runs before setLanguage returns, so the caller's next step already sees the new
        // language.
        if (done) done();
    };
    dependencies.updateAccountLanguage = [](std::function<void()> done) {
        auto service = accountService();
        // With no service there is nothing to update, but done is still called so that the page
        // waiting for it can move on.
        if (!service) {
            if (done) done();
            return;
        }
        // Sends the app's current language, so setLanguage must have run before if the user picked
        // another one. The result is ignored: done is called for a failed update just as for a
        // successful one.
        service->updateLanguage(std::string(rawValue(AppConfiguration::currentLanguage())),
                                [done = std::move(done)](const auto&) {
                                    if (done) done();
                                });
    };
    dependencies.fetchAccount = [](std::function<void(std::optional<UserAccount>)> done) {
        auto service = accountService();
        // A missing service is reported as no account, through the same callback that a real fetch
        // uses.
        if (!service) return done(std::nullopt);
        service->fetchAccount(cloud::FirestoreSource::defaultSource, std::move(done));
    };
    dependencies.presentSignIn = presentOnboardingSignIn;
    dependencies.makeAccountPage = makeOnboardingAccountPage;
    dependencies.makeEmailVerification = makeOnboardingEmailVerification;
    dependencies.startCatalogueLoad = loadMainDataAfterPersonalisation;
    dependencies.showLoader = [](bool visible) {
        if (visible)
            WindowLoader::showWindowLoader();
        else
            WindowLoader::hideWindowLoader();
    };
    // Copies the registered permission dependencies into the struct, so they must be registered
    // before onboarding is made.
    dependencies.permission = *locator.resolve<NotificationsInteraction::Dependencies>();
    dependencies.debugScenarioFirstPage = []() -> std::optional<OnboardingPage> {
        const auto page = DebugScenario::firstOnboardingPage(DebugScenario::active());
        // Without a first page in the active debug scenario the result is empty, so no start page
        // is forced.
        return page ? onboardingPage(*page) : std::nullopt;
    };
    return dependencies;
}

}  // namespace

AppCoordinator::OnboardingHandOver makeOnboarding(std::function<void()> finish) {
    const auto settings = Locator::shared().resolve<UserSettings>();
    auto service = accountService();
    auto account = service ? service->accountStore()->fetchedUserAccount() : std::nullopt;
    // True only if an account was fetched, it has a language, and that language is one the app
    // knows. An account with a missing or unrecognised language code gives false, though the
    // account itself is still passed on.
    const bool languageFromAccount =
        account && account->lang && languageFromRawValue(*account->lang).has_value();
    auto dependencies = onboardingDependencies(settings);
    // Kept in its own pointer because the dependencies are moved into the coordinator below, while
    // the finishing closure still needs this same manager.
    auto manager = dependencies.appDependency.onboardingManager;
    auto pager = ScrollViewController::make();
    auto coordinator =
        OnboardingCoordinator::make(std::move(dependencies), pager, std::move(account), languageFromAccount);
    // Onboarding is marked done before finish runs, so whatever finish starts already finds it
    // done. The closure holds the manager and not the coordinator, which would otherwise own
    // itself through its own callback.
    coordinator->onboardingDidFinish = [manager, finish = std::move(finish)] {
        manager->markOnboardingDone();
        if (finish) finish();
    };
    return {pager, coordinator};
}

}  // namespace zova
