#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace zova {

// Development diagnostics of the content client ("NetworkClient - Start fetching data from …",
// "StrapiCache parsing error: …"). Debug builds write them to the console; release builds make
// them and write them nowhere. Tests may listen in.
struct ContentDiagnostics {
    using Sink = std::function<void(std::string_view line)>;

    static void write(std::string_view line);
    // Replaces where lines go (nothing restores the default).
    static void setSink(Sink sink);
};

}  // namespace zova
