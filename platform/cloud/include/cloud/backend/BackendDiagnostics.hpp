#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/Error.hpp"

namespace cloud::backend {

// Says why the embedded back end's file cannot be used, instead of every service that needs it
// falling back in silence: one line per cause and process, naming the file. A locked file has
// had the busy wait (five seconds) by the time it is named.
class BackendDiagnostics {
public:
    enum class Cause { damaged, unreadable, locked };
    using Sink = std::function<void(Cause, std::string_view line)>;

    // The cause of an SQLite failure worth telling, or none (a failure of one statement).
    static std::optional<Cause> classify(const foundation::Error& sqliteError);
    static std::string line(Cause cause, const std::filesystem::path& file, std::string_view detail);

    // Tells `sink` (standard error without one) of the failure's cause, the first time the
    // cause comes up in this process; anything else is left alone.
    static void report(const foundation::Error& sqliteError, const std::filesystem::path& file);
    // Where the lines go from now on (the app adds its debug log).
    static void setSink(Sink sink);
    // Forgets which causes were told (tests).
    static void resetForTesting();
};

}  // namespace cloud::backend
