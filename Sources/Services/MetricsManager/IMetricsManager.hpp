#pragma once

#include <string_view>

namespace zova {

// Adopted by the metrics manager and each of its analytics sinks. Callers use the concrete
// classes; the one method only names the service a sink speaks to (for diagnostics).
class IMetricsManager {
public:
    virtual ~IMetricsManager() = default;
    virtual std::string_view serviceName() const = 0;
};

}  // namespace zova
