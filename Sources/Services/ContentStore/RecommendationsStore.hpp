#pragma once

#include <memory>
#include <string>
#include <vector>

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

    static const std::shared_ptr<RecommendationsStore>& shared();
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

}  // namespace zova
