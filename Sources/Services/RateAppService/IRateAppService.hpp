#pragma once

#include <string_view>

#include "Core/Locator/LocatorEntry.hpp"

namespace zova {

// Asks for a store rating at a good moment, leaving the spacing between requests to the service.
class IRateAppService {
public:
    virtual ~IRateAppService() = default;
    // Checks, `delaySeconds` from now on the main queue, whether to ask; calls never cancel each other.
    virtual void requestReviewIfNeeded(double delaySeconds) = 0;
};

template <>
struct LocatorEntry<IRateAppService> {
    static constexpr std::string_view name = "IRateAppService";
};

}  // namespace zova
