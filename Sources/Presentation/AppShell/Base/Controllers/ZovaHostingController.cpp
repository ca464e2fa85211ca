#include "Presentation/AppShell/Base/Controllers/ZovaHostingController.hpp"

#include <fmt/format.h>

#include "Core/Locator/Locator.hpp"
#include "Services/DebugLogsService/IDebugLogsService.hpp"

namespace zova {

void logHostingControllerRelease(const void* controller) {
    if (auto logs = Locator::shared().resolve<IDebugLogsService>())
        logs->log(fmt::format("ZovaHostingController deinit - <ZovaHostingController: {}>", controller));
}

}  // namespace zova
