/*
 * Forwards the user's id and data to the app-events object, which is fetched on first use; calls
 * made before consent are dropped, not queued, so they must be repeated afterwards.
 */
#include "Services/MetricsManager/FacebookMetric.hpp"

namespace zova {

const std::shared_ptr<vendors::AppEvents>& FacebookMetric::appEvents() {
    if (!appEvents_) appEvents_ = vendors::AppEvents::shared();
    return appEvents_;
}

void FacebookMetric::setUser(std::string_view id) {
    // "nil" is the default id of an account record, not a real user.
    if (id == "nil" || id.empty() || !mayShareUserData()) return;
    appEvents()->setUserID(std::string(id));
    appEvents()->setUserData(std::string(id), vendors::AppEventUserDataType::externalId);
}

void FacebookMetric::setUserData(std::string_view value, vendors::AppEventUserDataType type) {
    if (!mayShareUserData()) return;
    appEvents()->setUserData(std::string(value), type);
}

}  // namespace zova
