// zova-content-server: serves a catalogue folder as the content API does, for development.
//
//   zova-content-server [--root DIR] [--host HOST] [--port N] [--delay-ms N] [--fail-status N]
//
// Point the app at it with the user-defaults key "ContentAPIHost" (or $ZOVA_CONTENT_API_HOST)
// set to "http://127.0.0.1:<port>".
#include <pthread.h>
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "ContentServer.hpp"

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: zova-content-server [--root DIR] [--host HOST] [--port N] [--delay-ms N] "
                 "[--fail-status N]\n");
    return 2;
}

std::optional<int> number(const char* text) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < 0 || value > 1'000'000) return std::nullopt;
    return static_cast<int>(value);
}

}  // namespace

int main(int argc, char** argv) {
    std::string root = "resources/catalogue";
    std::string host = "127.0.0.1";
    int port = 8080;
    int delayMs = 0;
    std::optional<int> failStatus;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (i + 1 >= argc) return usage();
        const char* value = argv[++i];
        if (option == "--root") {
            root = value;
        } else if (option == "--host") {
            host = value;
        } else if (option == "--port" || option == "--delay-ms" || option == "--fail-status") {
            auto parsed = number(value);
            if (!parsed) return usage();
            if (option == "--port")
                port = *parsed;
            else if (option == "--delay-ms")
                delayMs = *parsed;
            else
                failStatus = *parsed;
        } else {
            return usage();
        }
    }
    // The signals are taken by sigwait below, not by handlers, so stopping runs as plain code.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    zova::contentserver::ContentServer server(root);
    server.setDelay(std::chrono::milliseconds(delayMs));
    server.setFailureStatus(failStatus);
    auto bound = server.start(host, port);
    if (!bound) {
        std::fprintf(stderr, "%s\n", bound.error().c_str());
        return 1;
    }
    std::fprintf(stderr, "Serving %s on %s\n", root.c_str(), server.origin().c_str());
    int received = 0;
    sigwait(&signals, &received);
    server.stop();
    return 0;
}
