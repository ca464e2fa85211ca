#pragma once

#include "Core/Locator/LocatorEntry.hpp"

namespace zova {

// Sets up what depends on the A/B tests once the app's data has loaded. Called from the app's
// data-loaded handler only, so that the tests are read after the remote configuration had its
// chance to activate.
class IABTestConfigurator {
public:
    virtual ~IABTestConfigurator() = default;
    virtual void configureABTests(bool remoteConfigLoaded) = 0;
};

template <>
struct LocatorEntry<IABTestConfigurator> {
    static constexpr std::string_view name = "IABTestConfigurator";
};

}  // namespace zova
