/*
 * Runs two tasks joined by one subject: the resolve task publishes whether a token came, and the
 * report task waits for that and for the attribution outcome before logging. The subject starts
 * empty, which means "not settled", and runResolve sends one value on either of its paths, so the
 * report isn't left waiting by a failed call.
 */
#include "Services/LinkTrackerService/LinkTrackerService.hpp"

#include "Core/Runtime/WaitUntil.hpp"
#include "Services/AuthServiceContract/AuthError.hpp"
#include "Services/MetricsManager/MetricsManager.hpp"
#include "foundation/DispatchQueue.hpp"

namespace zova {

std::shared_ptr<LinkTrackerService> LinkTrackerService::make(Dependencies dependencies) {
    return std::make_shared<LinkTrackerService>(std::move(dependencies));
}

LinkTrackerService::LinkTrackerService(Dependencies dependencies)
    : dependencies_(std::move(dependencies)),
      resolvingStatistics_(std::make_shared<LinkTrackerStatisticsSubject>(std::nullopt)) {}

void LinkTrackerService::start() {
    // On a launch that stops here the subject stays empty, since only runResolve fills it.
    if (dependencies_.appWasLaunching()) return;
    auto self = shared_from_this();
    reportTask_ = foundation::launch(foundation::DispatchQueue::global(),
                                     [self]() -> foundation::Task<void> { co_await self->runReport(); });
    resolveTask_ = foundation::launch(foundation::mainExecutor(),
                                      [self]() -> foundation::Task<void> { co_await self->runResolve(); });
}

foundation::Task<std::expected<std::optional<std::string>, foundation::Error>> LinkTrackerService::resolve() {
    // Leaves the caller's thread for the pool, which is why runResolve goes back to the main
    // executor afterwards.
    co_await foundation::resumeOn(foundation::DispatchQueue::global());
    auto answer = co_await dependencies_.callResolve();
    if (!answer) co_return std::unexpected(std::move(answer.error()));
    const auto* object = answer->objectValue();
    if (!object) co_return std::unexpected(makeAuthError(AuthError::Kind::somethingWentWrong));
    const auto* token = object->find("customToken");
    // An object without a text token is a valid answer, not an error: {"customToken": 5} gives an
    // empty optional, while an answer such as a bare array fails above.
    if (!token || !token->stringValue()) co_return std::optional<std::string>{};
    co_return std::optional<std::string>{*token->stringValue()};
}

foundation::Task<void> LinkTrackerService::runResolve() {
    auto token = co_await resolve();
    co_await foundation::resumeOn(foundation::mainExecutor());
    // The first test is for a failed call, the second for a successful one without a token; the
    // order matters because a failed result has no optional to look into.
    if (!token || !*token) {
        // No token and a failed call end alike: nothing shown, nothing retried.
        resolvingStatistics_->send(LinkTrackerStatistics{false, std::nullopt});
        co_return;
    }
    // The record is set before the token is handed over.
    resolvingStatistics_->send(LinkTrackerStatistics{true, foundation::Date::now()});
    // Asked only now, after the call, so the answer reflects who is signed in at hand-over. The
    // record above says a token was delivered, not that it was used.
    if (!dependencies_.mayUseCustomToken()) co_return;
    if (auto auth = dependencies_.authService()) auth->signIn(**token, MetricsDeeplinkHost::linkTracker);
}

foundation::Task<void> LinkTrackerService::runReport() {
    // Taken before the waits, so the logged start is the report's own and not the moment the
    // outcomes arrived.
    const auto start = foundation::Date::now();
    const auto own = co_await waitUntilValue(*resolvingStatistics_);
    auto attributionSubject = dependencies_.attributionStatistics();
    const auto attribution = co_await waitUntilValue(*attributionSubject);
    // One delivered token is enough to log; only two negative outcomes end in silence.
    if (!own.resolved && !attribution.resolved) co_return;
    // The analytics sinks belong to the main thread.
    co_await foundation::resumeOn(foundation::mainExecutor());
    if (auto metrics = dependencies_.metrics()) metrics->logAuthTokenReceived(start, own, attribution);
}

}  // namespace zova
