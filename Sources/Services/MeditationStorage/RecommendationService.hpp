#pragma once

#include <memory>
#include <string_view>

#include "Core/Locator/LocatorEntry.hpp"
#include "reactive/CurrentValueSubject.hpp"

namespace cloud {
class Functions;
}

namespace zova {

class IDebugLogsService;
class RecommendationsStore;
class UserSettings;

// Asks the back end's function "mainTab_recommendations" for the recommended cards and hands
// the answer to the recommendations store. `isRecommendedLoaded` turns true when a request is
// over, whatever its outcome; an answer that is no list of texts changes nothing.
class RecommendationService : public std::enable_shared_from_this<RecommendationService> {
public:
    static constexpr const char* kFunctionName = "mainTab_recommendations";
    static constexpr double kTimeout = 15;

    struct Dependencies {
        std::shared_ptr<cloud::Functions> functions;
        std::shared_ptr<UserSettings> settings;
        std::shared_ptr<RecommendationsStore> store;
        std::shared_ptr<IDebugLogsService> debugLogs;  // none: the lines go nowhere
    };

    explicit RecommendationService(Dependencies dependencies);

    reactive::CurrentValueSubject<bool>& isRecommendedLoaded() { return loaded_; }
    // `reset`: forgets the kept list (the store shows its list until the answer) and the loaded flag.
    void fetchRecommendations(bool reset);

private:
    Dependencies dependencies_;
    reactive::CurrentValueSubject<bool> loaded_{false};
};

template <>
struct LocatorEntry<RecommendationService> {
    static constexpr std::string_view name = "RecommendationService";
};

}  // namespace zova
