#pragma once

#include <string_view>

#include "Core/Locator/Locator.hpp"
#include "Services/DebugLogsService/IDebugLogsService.hpp"

namespace zova {

// Hands a line to the app's debug logger (the one the locator answers), in debug builds only;
// release builds drop it. For the players' and sounds' traces, which are noise for support.
inline void debugLog([[maybe_unused]] std::string_view line) {
#ifndef NDEBUG
    if (auto logs = Locator::shared().resolve<IDebugLogsService>()) logs->log(line);
#endif
}

}  // namespace zova
