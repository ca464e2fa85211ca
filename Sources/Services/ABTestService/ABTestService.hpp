#pragma once

#include <memory>

#include "Services/ABTestService/AvailableNotAvailable.hpp"
#include "Services/ABTestService/IABTestService.hpp"
#include "Services/RemoteConfigService/RemoteConfigService.hpp"

namespace zova {

// Reads the tests from the app's remote-configuration service; no state of its own.
class ABTestService final : public IABTestService {
public:
    using AvailableNotAvailable = zova::AvailableNotAvailable;

    explicit ABTestService(std::shared_ptr<RemoteConfigService> remoteConfig)
        : remoteConfig_(std::move(remoteConfig)) {}

    std::string value(ABTest test) const override;
    std::map<std::string, std::string> testValues() const override;
    bool isOn(ABTest test) const override;

private:
    std::shared_ptr<RemoteConfigService> remoteConfig_;
};

}  // namespace zova
