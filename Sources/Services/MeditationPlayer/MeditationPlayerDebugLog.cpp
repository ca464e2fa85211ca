/*
 * Looks the logger up for each line and drops the line if none is found; NDEBUG leaves the body
 * empty.
 */
#include "Services/MeditationPlayer/MeditationPlayerDebugLog.hpp"

#include "Core/Locator/Locator.hpp"
#include "Services/DebugLogsService/IDebugLogsService.hpp"

namespace zova {

void meditationPlayerDebugLog([[maybe_unused]] std::string_view line) {
#ifndef NDEBUG
    if (auto logs = Locator::shared().resolve<IDebugLogsService>()) logs->log(line);
#endif
}

}  // namespace zova
