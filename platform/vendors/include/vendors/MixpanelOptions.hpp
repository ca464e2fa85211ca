/*
 * Start-up values for one analytics instance, handed over when it is initialised; a caller has to
 * fill in only `token`, as the rest have usable defaults.
 */
#pragma once

#include <optional>
#include <string>

#include "vendors/MixpanelType.hpp"

namespace vendors {

// How the analytics service is started.
struct MixpanelOptions {
    std::string token;
    bool trackAutomaticEvents = false;
    double flushInterval = 60;
    std::optional<std::string> instanceName;
    bool optOutTrackingByDefault = false;
    bool useUniqueDistinctId = false;
    std::optional<Properties> superProperties;
    std::string serverURL = "https://api.mixpanel.invalid";
};

}  // namespace vendors
