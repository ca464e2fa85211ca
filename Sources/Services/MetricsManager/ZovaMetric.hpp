#pragma once

#include <optional>
#include <string_view>

#include "Services/MetricsManager/IMetricsManager.hpp"
#include "Services/MetricsManager/MetricsEvent.hpp"
#include "vendors/MixpanelType.hpp"

namespace zova {

// The app's own collection: it has no back end yet, so sending completes at once, does
// nothing and cannot fail.
class ZovaMetric : public IMetricsManager {
public:
    std::string_view serviceName() const override { return "zova"; }

    void send(MetricsEvent /*event*/,
              const std::optional<vendors::Properties>& /*properties*/ = std::nullopt) const {}

    bool isActive = false;
};

}  // namespace zova
