#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Locator/LocatorEntry.hpp"
#include "reactive/ObservationRegistrar.hpp"
#include "reactive/PropertyKey.hpp"

namespace zova {

class IDebugLogsService;
class UserSettings;

// The cards the back end recommends (document ids, in its order), kept across restarts under
// "recommendedDocumentIds": a written empty list stays an empty list. Observable; main thread.
class RecommendationsStore {
public:
    static constexpr reactive::PropertyKey idsKey{"recommendedDocumentIds"};

    RecommendationsStore(std::shared_ptr<UserSettings> settings,
                         std::shared_ptr<IDebugLogsService> debugLogs = nullptr);

    const std::vector<std::string>& recommendedDocumentIds() const;
    // Notifies only when different; logged and kept on every write.
    void setRecommendedDocumentIds(std::vector<std::string> ids);

private:
    std::shared_ptr<UserSettings> settings_;
    std::shared_ptr<IDebugLogsService> debugLogs_;
    reactive::ObservationRegistrar registrar_;
    std::vector<std::string> ids_;
};

template <>
struct LocatorEntry<RecommendationsStore> {
    static constexpr std::string_view name = "RecommendationsStore";
};

}  // namespace zova
