#pragma once

#include <memory>

#include "Services/ABTestService/IABTestConfigurator.hpp"
#include "Services/ABTestService/IABTestService.hpp"
#include "Services/DebugLogsService/IDebugLogsService.hpp"

namespace zova {

// Today no feature needs more than the tests' values, read where they are used; configuring
// records in the debug log which values the app starts with, for diagnosis.
class ABTestConfigurator final : public IABTestConfigurator {
public:
    ABTestConfigurator(std::shared_ptr<IABTestService> abTestService,
                       std::shared_ptr<IDebugLogsService> debugLogsService)
        : abTestService_(std::move(abTestService)), debugLogsService_(std::move(debugLogsService)) {}

    void configureABTests(bool remoteConfigLoaded) override;

private:
    std::shared_ptr<IABTestService> abTestService_;
    std::shared_ptr<IDebugLogsService> debugLogsService_;
};

}  // namespace zova
