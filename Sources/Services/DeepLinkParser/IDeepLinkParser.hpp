#pragma once

#include <map>
#include <memory>
#include <string>

#include "Services/MetricsManager/LinkTrackerStatisticsSubject.hpp"
#include "Services/MetricsManager/MetricsLabels.hpp"

namespace zova {

// Turns the parameters of a resolved deep link into the app's reaction.
class IDeepLinkParser {
public:
    virtual ~IDeepLinkParser() = default;
    // `statistics`, when given, is set to the link's outcome as a sign-in-token source.
    virtual void handle(const std::map<std::string, std::string>& parameters, MetricsDeeplinkHost source,
                        const std::shared_ptr<LinkTrackerStatisticsSubject>& statistics) = 0;
};

}  // namespace zova
