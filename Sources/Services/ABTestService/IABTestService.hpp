#pragma once

#include <map>
#include <string>

#include "Core/Locator/LocatorEntry.hpp"
#include "Services/ABTestService/ABTest.hpp"

namespace zova {

// The A/B tests as the app reads them. Values are read at the moment of the call, so a later
// activation of the remote configuration changes what the next call sees.
class IABTestService {
public:
    virtual ~IABTestService() = default;

    // The test's text; "" when the active data has no value for its key.
    virtual std::string value(ABTest test) const = 0;
    // One entry per test, remote key to text ("" included), for the "ab_" super properties.
    virtual std::map<std::string, std::string> testValues() const = 0;
    // On exactly when the text is "true".
    virtual bool isOn(ABTest test) const = 0;
};

template <>
struct LocatorEntry<IABTestService> {
    static constexpr std::string_view name = "IABTestService";
};

}  // namespace zova
