/*
 * Finds the mail programs installed on a desktop and starts the chosen one. `current` gathers the
 * folders of desktop entries and the system's mailto handler, `installed` turns these into a list
 * of named programs, and `open` launches one of them. Handler ids and built-in ids pass the same
 * check before they become part of a path. Child processes get an argument vector, with no shell
 * between, and are reaped on detached threads so that no caller waits for their exit.
 */
#include "ui/DesktopMailPrograms.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <sstream>
#include <thread>

#include "foundation/FileManager.hpp"

extern char** environ;

namespace ui {
namespace {

// Mail clients a Debian desktop may have, by their desktop ids.
constexpr std::array knownClients{
    "thunderbird.desktop",
    "org.mozilla.Thunderbird.desktop",
    "net.thunderbird.Thunderbird.desktop",
    "org.gnome.Evolution.desktop",
    "org.gnome.Geary.desktop",
    "org.kde.kmail2.desktop",
    "claws-mail.desktop",
    "sylpheed.desktop",
    "mailspring.desktop",
    "org.kde.kontact.desktop",
};
constexpr std::size_t maximumEntryBytes = 256 * 1024;
// Tested before each read, so the answer can end up longer: with 1023 bytes held, one more read of
// 256 brings it to 1279.
constexpr std::size_t maximumHandlerAnswer = 1024;
constexpr auto handlerTimeout = std::chrono::seconds(2);

// The pointers lead into the strings of `arguments`, which must stay alive and unchanged until the
// spawn call has returned. The null pointer ends the list.
std::vector<char*> argumentVector(std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    return argv;
}

// `waitpid` blocks until the child exits, hence the thread of its own. A signal can interrupt the
// wait, which is then repeated; without a completed wait the child would stay a zombie.
void reapInBackground(pid_t pid) {
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

// The first line `arguments` print within the time limit, or nothing.
std::optional<std::string> firstLineOf(std::vector<std::string> arguments) {
    int pipeEnds[2];
    // Close-on-exec keeps both pipe ends out of the child, apart from the copy that dup2 makes as
    // its standard output. This process closes its own write end after the spawn, or the read
    // would never see the end of the output.
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    auto argv = argumentVector(arguments);
    pid_t pid = 0;
    const bool started = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    std::string answer;
    // One deadline covers all the reads. Each poll waits only for what is left of it, so a child
    // that prints a byte at a time cannot stretch the limit.
    const auto deadline = std::chrono::steady_clock::now() + handlerTimeout;
    while (started && answer.size() < maximumHandlerAnswer) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd readable{pipeEnds[0], POLLIN, 0};
        if (left.count() <= 0 || ::poll(&readable, 1, static_cast<int>(left.count())) <= 0) break;
        char buffer[256];
        const auto got = ::read(pipeEnds[0], buffer, sizeof buffer);
        if (got <= 0) break;
        answer.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(pipeEnds[0]);
    if (!started) return std::nullopt;
    ::kill(pid, SIGKILL);  // done or out of time: it has nothing more to say
    // Reaping comes after the kill: until the child is waited for, its process id cannot pass to
    // another process.
    reapInBackground(pid);
    // A line counts only once its newline has arrived, so an answer cut short by the time or size
    // limit is not mistaken for a whole id.
    const auto end = answer.find('\n');
    if (end == std::string::npos) return std::nullopt;
    return answer.substr(0, end);
}

// The order is the precedence, as `entryOf` takes the first match: a user's entry hides the
// system's entry of the same id. Relative folders are dropped. With only HOME=/home/u set, the
// result is /home/u/.local/share/applications, /usr/local/share/applications and
// /usr/share/applications.
std::vector<std::filesystem::path> applicationFolders() {
    std::vector<std::filesystem::path> folders;
    const auto add = [&folders](const std::filesystem::path& data) {
        if (data.is_absolute()) folders.push_back(data / "applications");
    };
    if (const char* home = std::getenv("XDG_DATA_HOME"); home && *home) {
        add(home);
    } else if (const char* user = std::getenv("HOME"); user && *user) {
        add(std::filesystem::path(user) / ".local" / "share");
    }
    const char* dirs = std::getenv("XDG_DATA_DIRS");
    std::stringstream list(dirs && *dirs ? dirs : "/usr/local/share:/usr/share");
    for (std::string folder; std::getline(list, folder, ':');)
        if (!folder.empty()) add(folder);
    return folders;
}

std::optional<std::filesystem::path> entryOf(const std::string& id,
                                             const DesktopMailPrograms::Environment& environment) {
    for (const auto& folder : environment.applicationFolders) {
        std::error_code error;
        // With the error code overload, a folder that cannot be examined counts as no match
        // instead of throwing.
        if (auto path = folder / id; std::filesystem::is_regular_file(path, error)) return path;
    }
    return std::nullopt;
}

}  // namespace

// The allowed characters leave out the slash, so an id joined to a folder names a file directly
// inside it. A leading dash could read as an option, and the bare suffix ".desktop" is too short
// to pass.
bool DesktopMailPrograms::isDesktopId(const std::string& id) {
    constexpr std::string_view suffix = ".desktop";
    if (id.size() <= suffix.size() || id.size() > 255 || !id.ends_with(suffix) || id.front() == '.' ||
        id.front() == '-')
        return false;
    return std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
               c == '_' || c == '-';
    });
}

std::optional<std::string> DesktopMailPrograms::applicationName(const std::filesystem::path& entry) {
    const auto data = foundation::FileManager::defaultManager().contents(entry, maximumEntryBytes);
    if (!data) return std::nullopt;
    std::stringstream lines(std::string(data->begin(), data->end()));
    bool inMainGroup = false;
    std::optional<std::string> name;
    bool application = false;
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.starts_with('[')) {
            // Other groups, such as those for extra actions, may have a Name of their own, so only
            // lines of the main group count. A later group header switches reading off again.
            inMainGroup = line == "[Desktop Entry]";
            continue;
        }
        if (!inMainGroup) continue;
        if (line.starts_with("Name=")) name = line.substr(5);
        if (line == "Type=Application") application = true;
        if (line == "Hidden=true") return std::nullopt;
    }
    if (!application || !name) return std::nullopt;
    // The name is shown on a button: nothing unprintable, and not empty.
    std::erase_if(*name, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
    // Bytes from 0x80 up were kept, so UTF-8 names survive; the cast to unsigned stops them from
    // comparing as negative and being erased as control characters.
    if (name->empty()) return std::nullopt;
    return name;
}

// Blocks the caller while xdg-mime runs, for about two seconds at worst. No answer, or one that is
// not a desktop id, leaves `mailtoHandler` empty.
DesktopMailPrograms::Environment DesktopMailPrograms::current() {
    Environment environment;
    environment.applicationFolders = applicationFolders();
    auto handler = firstLineOf({"xdg-mime", "query", "default", "x-scheme-handler/mailto"});
    if (handler && isDesktopId(*handler)) environment.mailtoHandler = std::move(handler);
    return environment;
}

std::vector<DesktopMailProgram> DesktopMailPrograms::installed(const Environment& environment) {
    std::vector<DesktopMailProgram> programs;
    const auto add = [&](const std::string& id, bool handlesMailto) {
        if (!isDesktopId(id)) return;
        // The handler is added first, so when it is also a known client the second attempt ends
        // here and the entry keeps its `handlesMailto` flag. Ids without a readable, named
        // application entry are left out further down.
        if (std::ranges::any_of(programs, [&](const auto& known) { return known.desktopId == id; })) return;
        const auto entry = entryOf(id, environment);
        const auto name = entry ? applicationName(*entry) : std::nullopt;
        if (!name) return;
        programs.push_back({*name, id, *entry, handlesMailto});
    };
    if (environment.mailtoHandler) add(*environment.mailtoHandler, true);
    for (const auto* id : knownClients) add(id, false);
    return programs;
}

// An absolute entry path wins, even for the mailto handler; `xdg-email` serves a handler without
// one. An empty command means there is no way to start the program, and `open` then returns false.
std::vector<std::string> DesktopMailPrograms::launchCommand(const DesktopMailProgram& program) {
    if (program.entry.is_absolute()) return {"gio", "launch", program.entry.string()};
    if (program.handlesMailto) return {"xdg-email"};
    return {};
}

bool DesktopMailPrograms::open(const DesktopMailProgram& program) {
    auto arguments = launchCommand(program);
    if (arguments.empty()) return false;
    auto argv = argumentVector(arguments);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The program's own messages are not the app's: the terminal stays quiet.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // Success means that the launcher was started, not that the mail program has appeared.
    const bool started = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (started) reapInBackground(pid);
    return started;
}

}  // namespace ui
