#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Services/MetricsManager/IMetricsManager.hpp"
#include "vendors/AppEvents.hpp"

namespace zova {

// The Facebook app-events sink. It receives no events: only user data and the user id, and
// only once the tracking question is settled (`initialized`) with tracking allowed
// (`trackingAuthorized`) — user data is advertiser tracking and never leaves the device
// without the user's consent.
class FacebookMetric : public IMetricsManager {
public:
    FacebookMetric() = default;

    std::string_view serviceName() const override { return "facebook"; }

    // The SDK's shared app-events object, taken on first read and kept.
    const std::shared_ptr<vendors::AppEvents>& appEvents();

    bool isActive = false;
    // Set by the tracking set-up once the tracking-authorisation question is settled.
    bool initialized = false;
    // Whether the user allowed tracking; set by the tracking set-up with `initialized`.
    bool trackingAuthorized = false;

    // Whether user data may be sent now.
    bool mayShareUserData() const { return initialized && trackingAuthorized; }

    // User id and external id; the placeholder "nil" and calls before consent change nothing.
    void setUser(std::string_view id);
    // One kind of user data, under the same consent rule; empty values are not sent.
    void setUserData(std::string_view value, vendors::AppEventUserDataType type);

private:
    std::shared_ptr<vendors::AppEvents> appEvents_;
};

}  // namespace zova
