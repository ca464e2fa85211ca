#pragma once

#include <string_view>

namespace zova {

// Hands a line to the debug logger, in debug builds only.
void soundDebugLog(std::string_view line);

}  // namespace zova
