// zova-content-server: serves a catalogue folder as the content API does, for development.
//
//   zova-content-server [--root DIR] [--host HOST] [--port N] [--delay-ms N] [--fail-status N]
//
// Point the app at it with the user-defaults key "ContentAPIHost" (or $ZOVA_CONTENT_API_HOST)
// set to "http://127.0.0.1:<port>".
#include <pthread.h>
#include <signal.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <variant>

#include "ContentServer.hpp"

namespace {

constexpr const char* kUsage =
    "usage: zova-content-server [--root DIR] [--host HOST] [--port N] [--delay-ms N] [--fail-status N]\n";

constexpr const char* kHelp =
    "\n"
    "Serves a catalogue folder at the content API's paths: GET /api/cards?locale=en answers\n"
    "<root>/cards-en.json (likewise daily-practices, pages, people), and every other path a file\n"
    "of the folder, with byte ranges. Each request is logged on standard error. Stop it with\n"
    "Ctrl-C (SIGINT) or SIGTERM.\n"
    "\n"
    "Options:\n"
    "  --root DIR          the catalogue folder (default: the source tree's resources/catalogue)\n"
    "  --host HOST         the address to listen on (default 127.0.0.1)\n"
    "  --port N            the port, 1 to 65535, or 0 for any free one (default 8080)\n"
    "  --delay-ms N        answers every request N milliseconds late\n"
    "  --fail-status N     answers every request with HTTP status N (100 to 599)\n"
    "  -h, --help          shows this text\n"
    "\n"
    "Point the app at it with ZOVA_CONTENT_API_HOST=http://127.0.0.1:<port> (or the setting\n"
    "ContentAPIHost).\n";

constexpr int kLargestPort = 65535;
// Ten minutes.
constexpr int kLongestDelayMs = 600'000;
// A signal ends the program within this, whatever a connection is doing.
constexpr auto kStopDeadline = std::chrono::milliseconds(800);

// Returns the exit status for a bad command line, so that `parse` can report and return in one
// statement.
int usage(const char* why) {
    std::fprintf(stderr, "zova-content-server: %s\n%s(see --help)\n", why, kUsage);
    return 2;
}

// Takes the whole text or nothing: "80x" stops at the x, an empty text has no digits, and a number
// too long for `long` sets errno, which is why errno is cleared first. The bounds are inclusive
// and are ints themselves, so the cast loses nothing.
std::optional<int> number(const char* text, int low, int high) {
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || errno != 0 || value < low || value > high) return std::nullopt;
    return static_cast<int>(value);
}

struct Options {
    std::string root = ZOVA_DEFAULT_CATALOGUE;
    std::string host = "127.0.0.1";
    int port = 8080;
    int delayMs = 0;
    std::optional<int> failStatus;
};

// The options, or the exit status after saying what is wrong (or showing the help).
std::variant<Options, int> parse(int argc, char** argv) {
    Options options;
    // Help is looked for first because it is the one option without a value. Any other option
    // takes the next argument whatever it looks like: "--port --help" tries "--help" as a port and
    // ends with a usage error. An option given twice keeps its last value.
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option == "--help" || option == "-h") {
            std::fputs(kUsage, stdout);
            std::fputs(kHelp, stdout);
            return 0;
        }
        if (i + 1 >= argc) return usage((std::string(argv[i]) + " wants a value").c_str());
        const char* value = argv[++i];
        // Stays empty when a numeric option rejects its value, which the check at the end of the
        // loop reports. The text options `continue` before that check, since they never fill it.
        std::optional<int> parsed;
        if (option == "--root") {
            options.root = value;
            continue;
        }
        if (option == "--host") {
            options.host = value;
            continue;
        }
        if (option == "--port") {
            parsed = number(value, 0, kLargestPort);
            if (parsed) options.port = *parsed;
        } else if (option == "--delay-ms") {
            parsed = number(value, 0, kLongestDelayMs);
            if (parsed) options.delayMs = *parsed;
        } else if (option == "--fail-status") {
            parsed = number(value, 100, 599);
            if (parsed) options.failStatus = *parsed;
        } else {
            return usage(("unknown option " + std::string(option)).c_str());
        }
        if (!parsed) return usage((std::string(option) + " does not take " + value).c_str());
    }
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    auto parsed = parse(argc, argv);
    // `parse` has already printed what there is to say: the status is 0 after the help and 2 after
    // a usage error.
    if (const int* status = std::get_if<int>(&parsed)) return *status;
    const auto& options = std::get<Options>(parsed);
    std::error_code error;
    // With `error` passed, a path that cannot be examined gives false instead of an exception.
    if (!std::filesystem::is_directory(options.root, error)) {
        std::fprintf(stderr,
                     "zova-content-server: %s is not a folder; every answer would be 404 (give "
                     "--root DIR)\n",
                     options.root.c_str());
        return 1;
    }
    // The signals are taken by sigwait below, not by handlers, so stopping runs as plain code.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // Must come before the server starts its threads, since a thread inherits the mask of the one
    // that creates it. A thread with these signals unblocked could take one, and its default
    // action would end the process before `sigwait` saw it.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    zova::contentserver::ContentServer server(options.root);
    // The settings go in before `start`, so the very first request already meets the delay, the
    // failure status and the log.
    server.setDelay(std::chrono::milliseconds(options.delayMs));
    server.setFailureStatus(options.failStatus);
    server.setRequestLog([](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });
    auto bound = server.start(options.host, options.port);
    if (!bound) {
        std::fprintf(stderr, "zova-content-server: %s\n", bound.error().c_str());
        return 1;
    }
    // The origin carries the port that was really bound, so with "--port 0" this line is where the
    // user learns it.
    std::fprintf(stderr, "Serving %s on %s\n", options.root.c_str(), server.origin().c_str());
    int received = 0;
    // The main thread sleeps here while the server works on its own threads. Which of the two
    // signals came makes no difference to what follows.
    sigwait(&signals, &received);
    // `stop` joins the serving thread and may take as long as an open connection does. A thread's
    // `join` has no time limit but a future's wait has, so stopping runs on a helper thread that
    // reports through this promise.
    std::promise<void> stopping;
    auto stopped = stopping.get_future();
    std::thread stopper([&server, &stopping] {
        server.stop();
        stopping.set_value();
    });
    if (stopped.wait_for(kStopDeadline) != std::future_status::ready) {
        // A client still holds a connection open; it is cut as the process ends.
        std::fflush(stderr);
        // Ends the process without running destructors. A plain return would destroy `stopper`
        // while it is still joinable, which calls std::terminate.
        std::_Exit(0);
    }
    // The promise is set just before the helper ends, so this join is short. The server's
    // destructor then calls `stop` again and finds its thread already joined.
    stopper.join();
    return 0;
}
