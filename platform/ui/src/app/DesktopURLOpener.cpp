#include "DesktopURLOpener.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace ui {

bool DesktopURLOpener::isAcceptable(const foundation::URL& url) {
    const auto& scheme = url.scheme();
    if (scheme != "http" && scheme != "https") return false;
    const auto host = url.host();
    if (!host || host->empty()) return false;
    const auto& text = url.absoluteString();
    // A link starting with a dash could read as an option to the opener; the scheme rules
    // that out, and nothing unprintable goes on a command line.
    return std::none_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7f;
    });
}

bool DesktopURLOpener::open(const foundation::URL& url) {
    if (!isAcceptable(url)) return false;
    std::string program = "xdg-open";
    std::string argument = url.absoluteString();
    std::vector<char*> argv{program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return false;
    // The opener returns once the browser has the link; reap it so no zombie is left.
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

}  // namespace ui
