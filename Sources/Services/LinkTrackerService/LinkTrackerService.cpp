#include "Services/LinkTrackerService/LinkTrackerService.hpp"

#include "Core/Locator/Locator.hpp"
#include "Core/Runtime/NoDestructor.hpp"
#include "Core/Runtime/WaitUntil.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Services/AppsFlyerService/AppsFlyerService.hpp"
#include "Services/AuthServiceContract/AuthError.hpp"
#include "Services/DeepLinkParser/DeepLinkParser.hpp"
#include "Services/MetricsManager/MetricsManager.hpp"
#include "cloud/Functions.hpp"
#include "foundation/DispatchQueue.hpp"

namespace zova {

namespace {

foundation::Task<std::expected<foundation::JSONValue, foundation::Error>> callResolveFunction() {
    auto result = co_await cloud::Functions::functions()->httpsCallable("linkTracker_resolve").call();
    if (!result) co_return std::unexpected(std::move(result.error()));
    co_return std::move(result->data);
}

}  // namespace

std::shared_ptr<LinkTrackerService> LinkTrackerService::shared() {
    static NoDestructor<std::shared_ptr<LinkTrackerService>> instance(make({}));
    return *instance;
}

std::shared_ptr<LinkTrackerService> LinkTrackerService::make(Dependencies dependencies) {
    return std::make_shared<LinkTrackerService>(std::move(dependencies));
}

LinkTrackerService::LinkTrackerService(Dependencies dependencies)
    : dependencies_(std::move(dependencies)),
      resolvingStatistics_(std::make_shared<LinkTrackerStatisticsSubject>(std::nullopt)) {
    if (!dependencies_.callResolve) dependencies_.callResolve = callResolveFunction;
    if (!dependencies_.authService) dependencies_.authService = [] { return appAuthService(); };
    if (!dependencies_.metrics)
        dependencies_.metrics = [] { return Locator::shared().resolve<MetricsManager>(); };
    if (!dependencies_.appWasLaunching) {
        dependencies_.appWasLaunching = [] {
            return Locator::shared().resolve<UserSettings>()->appWasLaunching.wrappedValue();
        };
    }
    if (!dependencies_.attributionStatistics) {
        dependencies_.attributionStatistics = [] {
            return AppsFlyerService::shared()->resolvingStatistics();
        };
    }
    if (!dependencies_.mayUseCustomToken)
        dependencies_.mayUseCustomToken = DeepLinkParser::currentUserMayBeReplacedByCustomToken;
}

void LinkTrackerService::start() {
    if (dependencies_.appWasLaunching()) return;
    auto self = shared_from_this();
    reportTask_ = foundation::launch(foundation::DispatchQueue::global(),
                                     [self]() -> foundation::Task<void> { co_await self->runReport(); });
    resolveTask_ = foundation::launch(foundation::mainExecutor(),
                                      [self]() -> foundation::Task<void> { co_await self->runResolve(); });
}

foundation::Task<std::expected<std::optional<std::string>, foundation::Error>> LinkTrackerService::resolve() {
    co_await foundation::resumeOn(foundation::DispatchQueue::global());
    auto answer = co_await dependencies_.callResolve();
    if (!answer) co_return std::unexpected(std::move(answer.error()));
    const auto* object = answer->objectValue();
    if (!object) co_return std::unexpected(makeAuthError(AuthError::Kind::somethingWentWrong));
    const auto* token = object->find("customToken");
    if (!token || !token->stringValue()) co_return std::optional<std::string>{};
    co_return std::optional<std::string>{*token->stringValue()};
}

foundation::Task<void> LinkTrackerService::runResolve() {
    auto token = co_await resolve();
    co_await foundation::resumeOn(foundation::mainExecutor());
    if (!token || !*token) {
        // No token and a failed call end alike: nothing shown, nothing retried.
        resolvingStatistics_->send(LinkTrackerStatistics{false, std::nullopt});
        co_return;
    }
    // The record is set before the token is handed over.
    resolvingStatistics_->send(LinkTrackerStatistics{true, foundation::Date::now()});
    if (!dependencies_.mayUseCustomToken()) co_return;
    if (auto auth = dependencies_.authService()) auth->signIn(**token, MetricsDeeplinkHost::linkTracker);
}

foundation::Task<void> LinkTrackerService::runReport() {
    const auto start = foundation::Date::now();
    const auto own = co_await waitUntilValue(*resolvingStatistics_);
    auto attributionSubject = dependencies_.attributionStatistics();
    const auto attribution = co_await waitUntilValue(*attributionSubject);
    if (!own.resolved && !attribution.resolved) co_return;
    // The analytics sinks belong to the main thread.
    co_await foundation::resumeOn(foundation::mainExecutor());
    if (auto metrics = dependencies_.metrics()) metrics->logAuthTokenReceived(start, own, attribution);
}

}  // namespace zova
