/*
 * Looks the log service up anew for each line, so a service registered later is picked up as well.
 */
#include "Transitions/Engine/HeroLog.hpp"

#include "Core/Locator/Locator.hpp"
#include "Services/DebugLogsService/IDebugLogsService.hpp"

namespace zova {

void heroTrace(std::string_view line) {
    auto& locator = Locator::shared();
    if (!locator.isRegistered<IDebugLogsService>()) return;
    if (auto logs = locator.resolve<IDebugLogsService>()) logs->trace(line);
}

}  // namespace zova
