#pragma once

#include <string_view>

namespace zova {

// Hands a line of the streaming player to the debug logger, in debug builds only.
void streamingDebugLog(std::string_view line);

}  // namespace zova
