// The attribution wrapper and the link tracker as the app wires them: the SDK's shared object,
// the cloud's authentication and functions, the settings, and each other's outcome.
#include "CompositionRoot/AttributionMakers.hpp"

#include "Core/Locator/Locator.hpp"
#include "Core/Settings/AppConfiguration.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Presentation/AppShell/Flow/Launch/AppDelegate.hpp"
#include "Services/AppsFlyerService/AppsFlyerService.hpp"
#include "Services/AuthServiceContract/IUserAccountService.hpp"
#include "Services/DebugLogsService/IDebugLogsService.hpp"
#include "Services/DeepLinkParser/DeepLinkParser.hpp"
#include "Services/LinkTrackerService/LinkTrackerService.hpp"
#include "Services/MetricsManager/MetricsManager.hpp"
#include "Services/UserAccountService/UserAccountService.hpp"
#include "cloud/Auth.hpp"
#include "cloud/Functions.hpp"
#include "foundation/Bundle.hpp"
#include "ui/UIApplication.hpp"

namespace zova {
namespace {

// Runs the cloud function without arguments. A failed call passes its error on unchanged to the
// awaiting caller; on success just the result's data is moved out, so callers never handle the
// cloud's own result type.
foundation::Task<std::expected<foundation::JSONValue, foundation::Error>> callResolveFunction() {
    auto result = co_await cloud::Functions::functions()->httpsCallable("linkTracker_resolve").call();
    if (!result) co_return std::unexpected(std::move(result.error()));
    co_return std::move(result->data);
}

// The running app's coordinator, once the delegate has made it.
std::shared_ptr<AppCoordinator> runningAppCoordinator() {
    // The cast gives null both when there is no delegate yet and when the delegate is of another
    // type, so callers have one null case to test.
    auto delegate = std::dynamic_pointer_cast<AppDelegate>(ui::UIApplication::shared()->delegate());
    return delegate ? delegate->currentAppCoordinator() : nullptr;
}

}  // namespace

// Builds a new parser on every call. The two hooks look up the coordinator and the account service
// when they run, so a parser may be made before either exists; the debug log is resolved here, at
// once.
std::shared_ptr<DeepLinkParser> makeDeepLinkParser() {
    DeepLinkParser::Dependencies dependencies;
    dependencies.whenAppStarted = [](std::function<void()> work) {
        // With no coordinator yet, the work is neither run nor queued here. With one, the
        // coordinator decides when it runs.
        if (auto coordinator = runningAppCoordinator()) coordinator->whenStarted(std::move(work));
    };
    // Edits a local copy of the account, and the attribution reaches the account service through
    // writeChanges alone. Changing the copy without that last call would have no effect.
    dependencies.saveGoogleAdsAttribution = [](const GoogleAdsAttribution& attribution) {
        auto accounts = Locator::shared().resolve<UserAccountService>();
        auto account = accounts->freshAccount();
        account.waitingToUpdateGoogleAdsAttribution = attribution;
        accounts->writeChanges(account);
    };
    dependencies.debugLogs = Locator::shared().resolve<IDebugLogsService>();
    return std::make_shared<DeepLinkParser>(std::move(dependencies));
}

// The SDK object is taken immediately, while accounts, sign-in state and bundle are asked for at
// each use. The parser is given as a maker, so the service can get one without this code building
// it up front.
std::shared_ptr<AppsFlyerService> makeAppsFlyerService() {
    AppsFlyerService::Dependencies dependencies;
    dependencies.sdk = vendors::AppsFlyerLib::shared();
    dependencies.makeParser = [] { return makeDeepLinkParser(); };
    dependencies.accountService = [] { return Locator::shared().resolve<IUserAccountService>(); };
    // An anonymous user counts as signed in here, since the test is just whether a current user
    // exists.
    dependencies.isUserSignedIn = [] { return cloud::Auth::auth()->currentUser() != nullptr; };
    dependencies.bundleIdentifier = [] { return foundation::Bundle::main()->bundleIdentifier(); };
    dependencies.isSandbox = AppConfiguration::isSandboxReceipt;
    return AppsFlyerService::make(std::move(dependencies));
}

// Every collaborator is a function, so making the tracker resolves none of them. That keeps the
// two token sources from being built as a side effect of each other.
std::shared_ptr<LinkTrackerService> makeLinkTrackerService() {
    LinkTrackerService::Dependencies dependencies;
    dependencies.callResolve = callResolveFunction;
    dependencies.authService = [] { return appAuthService(); };
    dependencies.metrics = [] { return Locator::shared().resolve<MetricsManager>(); };
    dependencies.appWasLaunching = [] {
        // Read at call time through a fresh settings object, so the tracker sees the flag as it is
        // then and not as it was when the tracker was made.
        return Locator::shared().resolve<UserSettings>()->appWasLaunching.wrappedValue();
    };
    dependencies.attributionStatistics = [] {
        return Locator::shared().resolve<AppsFlyerService>()->resolvingStatistics();
    };
    dependencies.mayUseCustomToken = DeepLinkParser::currentUserMayBeReplacedByCustomToken;
    return LinkTrackerService::make(std::move(dependencies));
}

}  // namespace zova
