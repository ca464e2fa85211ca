#pragma once

#include <functional>
#include <string_view>

namespace zova {

// Lines for the console, written in every build (unlike the debug logger, which keeps its
// entries for support). Tests swap the sink to read what was printed; main thread only.
using DebugPrintSink = std::function<void(std::string_view line)>;

void debugPrint(std::string_view line);
// Installs `sink` (none restores standard error) and returns the previous one.
DebugPrintSink setDebugPrintSink(DebugPrintSink sink);

}  // namespace zova
