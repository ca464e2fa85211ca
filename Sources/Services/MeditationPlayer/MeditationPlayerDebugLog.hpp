#pragma once

#include <string_view>

namespace zova {

// Hands a line of the session player to the debug logger, in debug builds only.
void meditationPlayerDebugLog(std::string_view line);

}  // namespace zova
