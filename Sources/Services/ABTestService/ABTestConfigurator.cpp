/*
 * Composes one diagnostic line, such as: configureABTests remoteConfigLoaded: true
 * sticky_banner="true".
 */
#include "Services/ABTestService/ABTestConfigurator.hpp"

#include <string>

namespace zova {

void ABTestConfigurator::configureABTests(bool remoteConfigLoaded) {
    std::string line =
        std::string("configureABTests remoteConfigLoaded: ") + (remoteConfigLoaded ? "true" : "false");
    for (const auto& [key, value] : abTestService_->testValues()) line += " " + key + "=\"" + value + "\"";
    // The log service may be null; the line is then dropped.
    if (debugLogsService_) debugLogsService_->log(line);
}

}  // namespace zova
