#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace cloud {

// Writes a report when the process dies of a fatal signal (SIGSEGV, SIGBUS, SIGILL, SIGFPE,
// SIGABRT, SIGTRAP), then lets the signal end the process as it would have. The handler is
// async-signal-safe: everything it writes (the file name, the header, the user id and the
// breadcrumbs) is formatted beforehand into fixed buffers, and at the crash it only calls
// open(2), write(2), close(2), clock_gettime(2), backtrace and sigaction, on its own stack (so
// a stack overflow is reported too). The next launch turns the file into a pending report
// (`Crashlytics`). The report is "<directory>/<launch id>.crash", created 0600.
class CrashHandler {
public:
    static void install(const std::filesystem::path& directory, const std::string& appVersion);
    // Restores the handlers that were there before.
    static void uninstall();
    static bool isInstalled();

    // The state a crash report carries, kept preformatted for the signal handler.
    static void updateUserID(const std::optional<std::string>& userID);
    static void updateBreadcrumbs(const std::vector<std::string>& breadcrumbs);

    // Reads a file the handler wrote.
    struct Parsed {
        int signal = 0;
        std::string signalName;
        double time = 0;
        std::string appVersion;
        std::optional<std::string> userID;
        std::vector<std::string> breadcrumbs;
        std::vector<std::string> frames;
    };
    static std::optional<Parsed> parse(const std::string& text);
};

}  // namespace cloud
