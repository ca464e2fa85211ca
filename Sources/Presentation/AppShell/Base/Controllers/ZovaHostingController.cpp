/*
 * Formats and writes the release line outside the template; the pointer is only printed as an
 * address, never dereferenced.
 */
#include "Presentation/AppShell/Base/Controllers/ZovaHostingController.hpp"

#include <fmt/format.h>

#include "Services/DebugLogsService/IDebugLogsService.hpp"

namespace zova {

void logHostingControllerRelease(IDebugLogsService* logs, const void* controller) {
    if (logs)
        logs->log(fmt::format("ZovaHostingController deinit - <ZovaHostingController: {}>", controller));
}

}  // namespace zova
