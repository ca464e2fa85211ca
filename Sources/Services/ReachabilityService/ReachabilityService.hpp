#pragma once

#include <string>
#include <string_view>

#include "Services/ReachabilityService/IReachabilityService.hpp"

namespace zova {

// Probes with a HEAD request that ignores every cache. The probe address is a setting:
// $ZOVA_REACHABILITY_PROBE_URL, else the user-defaults key "ReachabilityProbeURL", else
// "https://www.wikipedia.org/".
class ReachabilityService final : public IReachabilityService {
public:
    static constexpr std::string_view kProbeURLKey = "ReachabilityProbeURL";
    static constexpr std::string_view kDefaultProbeURL = "https://www.wikipedia.org/";

    static std::string probeURL();

    void check(bool defaultResult, double timeout, Completion completion) override;
};

}  // namespace zova
