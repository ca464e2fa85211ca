#pragma once

#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Core/Locator/LocatorEntry.hpp"
#include "Services/AuthServiceContract/IAuthService.hpp"
#include "Services/MetricsManager/LinkTrackerStatisticsSubject.hpp"
#include "foundation/Error.hpp"
#include "foundation/JSONValue.hpp"
#include "foundation/Task.hpp"
#include "foundation/TaskHandle.hpp"

namespace zova {

class MetricsManager;

// On the first launch after installation, asks the back end whether this installation comes
// with a custom sign-in token, hands one over to the authentication service, and once both
// token sources (this one and the attribution service) have settled reports which of them
// delivered a token. Does nothing on launches where the app has already been launched.
class LinkTrackerService : public std::enable_shared_from_this<LinkTrackerService> {
public:
    using ResolveCall =
        std::function<foundation::Task<std::expected<foundation::JSONValue, foundation::Error>>()>;
    // All required; the app's are filled by the composition root.
    struct Dependencies {
        // The back end's "linkTracker_resolve" with no data (the app's: the default functions
        // client, with its own time limit).
        ResolveCall callResolve;
        // The application's authentication service.
        std::function<std::shared_ptr<IAuthService>()> authService;
        // The shared metrics manager.
        std::function<std::shared_ptr<MetricsManager>()> metrics;
        // The settings flag "appWasLaunching".
        std::function<bool()> appWasLaunching;
        // The attribution service's outcome.
        std::function<std::shared_ptr<LinkTrackerStatisticsSubject>()> attributionStatistics;
        // Nobody or an anonymous user is signed in (a token never replaces an account).
        std::function<bool()> mayUseCustomToken;
    };

    static std::shared_ptr<LinkTrackerService> make(Dependencies dependencies);

    // Returns at once; the work runs in a resolve task (main thread) and a report task (pool).
    void start();
    // The back end's answer: the "customToken" text when it holds one, else nothing; an answer
    // that is not a keyed object fails.
    foundation::Task<std::expected<std::optional<std::string>, foundation::Error>> resolve();

    // This launch's outcome, set once by the resolve task.
    const std::shared_ptr<LinkTrackerStatisticsSubject>& resolvingStatistics() const {
        return resolvingStatistics_;
    }

    explicit LinkTrackerService(Dependencies dependencies);

private:
    foundation::Task<void> runResolve();
    foundation::Task<void> runReport();

    Dependencies dependencies_;
    std::shared_ptr<LinkTrackerStatisticsSubject> resolvingStatistics_;
    foundation::TaskHandle<void> resolveTask_;
    foundation::TaskHandle<void> reportTask_;
};

template <>
struct LocatorEntry<LinkTrackerService> {
    static constexpr std::string_view name = "LinkTrackerService";
};

}  // namespace zova
