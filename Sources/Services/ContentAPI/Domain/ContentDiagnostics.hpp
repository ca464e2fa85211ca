#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/Error.hpp"

namespace zova {

// Development diagnostics of the content client ("NetworkClient - Start fetching data from …",
// "StrapiCache parsing error: …"). Without a sink they go nowhere (the terminal stays quiet);
// the app hands them to the debug log's trace, which --verbose echoes. Tests may listen in.
struct ContentDiagnostics {
    using Sink = std::function<void(std::string_view line)>;

    static void write(std::string_view line);
    // Replaces where lines go (nothing restores the default).
    static void setSink(Sink sink);

    // Why the content server's answer for a list could not be used and the saved catalogue was
    // shown instead: none for a device that is simply offline.
    static std::optional<std::string> serverProblem(const foundation::Error& error);
    // Says so, in a build of any kind: once per kind of problem and process, to the warning sink
    // (standard error without one).
    static void warnServerFailure(const foundation::Error& error, std::string_view list);
    static void setWarningSink(Sink sink);
    // Forgets which problems were told (tests).
    static void resetWarningsForTesting();
};

}  // namespace zova
