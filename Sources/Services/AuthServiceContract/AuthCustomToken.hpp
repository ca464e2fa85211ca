#pragma once

#include <string>

#include "Services/MetricsManager/MetricsLabels.hpp"

namespace zova {

// A custom sign-in token and the source it came from (which names the sign-up event).
struct AuthCustomToken {
    std::string token;
    MetricsDeeplinkHost tracker = MetricsDeeplinkHost::linkTracker;

    friend bool operator==(const AuthCustomToken&, const AuthCustomToken&) = default;
};

}  // namespace zova
