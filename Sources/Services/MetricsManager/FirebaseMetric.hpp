#pragma once

#include <string_view>

#include "Services/MetricsManager/IMetricsManager.hpp"

namespace zova {

// The back end's analytics sink: it keeps only whether analytics started; the user id is set
// by the identification step.
class FirebaseMetric : public IMetricsManager {
public:
    std::string_view serviceName() const override { return "firebase"; }

    bool isActive = false;
};

}  // namespace zova
