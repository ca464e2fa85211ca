/*
 * Writes a small text report when the process receives a fatal signal, and reads such a report
 * back on a later run. Installing prepares the path, header and alternate stack in globals before
 * the signal handlers go in, so the handler finds them ready. User and breadcrumb updates are
 * formatted ahead of time and published through an atomic index, which leaves the handler to copy
 * bytes out. After writing, the handler restores the earlier action and raises the signal again.
 * The parser accepts the same line format that the handler writes.
 */
#include "cloud/CrashHandler.hpp"

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>
#include <sstream>

#include "cloud/SecureFile.hpp"

namespace cloud {

namespace {

constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGTRAP};
constexpr std::size_t kPathSize = 4096;
constexpr std::size_t kHeaderSize = 1024;
constexpr std::size_t kStateSize = 96 * 1024;
constexpr std::size_t kAlternateStackSize = 64 * 1024;

struct Buffer {
    char text[kStateSize];
    std::size_t length;
};

// Everything the handler reads. The two state buffers of each kind let the main thread fill
// one while a crash on another thread reads the other: a published index flips only after
// the buffer behind it is complete.
char gPath[kPathSize];
char gHeader[kHeaderSize];
std::size_t gHeaderLength = 0;
Buffer gUser[2];
Buffer gBreadcrumbs[2];
std::atomic<int> gUserIndex{0};
std::atomic<int> gBreadcrumbsIndex{0};
// Indexed by signal number. Holds the actions that were in place before install, for uninstall and
// for the handler to restore.
struct sigaction gPrevious[NSIG];
std::atomic<bool> gInstalled{false};
void* gAlternateStack = nullptr;
std::mutex gMutex;

const char* signalName(int signal) {
    switch (signal) {
        case SIGSEGV:
            return "SIGSEGV";
        case SIGBUS:
            return "SIGBUS";
        case SIGILL:
            return "SIGILL";
        case SIGFPE:
            return "SIGFPE";
        case SIGABRT:
            return "SIGABRT";
        case SIGTRAP:
            return "SIGTRAP";
        default:
            return "SIGNAL";
    }
}

// Continues after partial writes and retries when interrupted by a signal. Other errors, or a
// write of zero bytes, end the attempt, so a full disk cannot trap the handler in this loop.
void writeAll(int fd, const char* text, std::size_t length) {
    while (length > 0) {
        const ssize_t written = ::write(fd, text, length);
        if (written <= 0) {
            if (written < 0 && errno == EINTR) continue;
            return;
        }
        text += written;
        length -= static_cast<std::size_t>(written);
    }
}

void writeText(int fd, const char* text) { writeAll(fd, text, std::strlen(text)); }

// Formats by hand because the printf family is not async-signal-safe. Digits are produced lowest
// first and then reversed: -42 is collected as "24-" and written as "-42".
void writeNumber(int fd, long long value) {
    char digits[24];
    std::size_t count = 0;
    const bool negative = value < 0;
    // Negating in unsigned arithmetic also covers the smallest long long, whose magnitude does not
    // fit the signed type.
    unsigned long long magnitude =
        negative ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    do {
        digits[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0 && count < sizeof digits - 1);
    if (negative) digits[count++] = '-';
    char ordered[24];
    for (std::size_t i = 0; i < count; ++i) ordered[i] = digits[count - 1 - i];
    writeAll(fd, ordered, count);
}

// Runs in signal context, so it takes no lock and builds no strings. The line order matters to
// parse: the version marker must come first and the frames last, since whatever follows "frames"
// is read as a frame.
void onFatalSignal(int signal, siginfo_t*, void*) {
    const int fd = ::open(gPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd >= 0) {
        writeText(fd, "zova-crash 1\nsignal ");
        writeNumber(fd, signal);
        writeText(fd, "\nname ");
        writeText(fd, signalName(signal));
        timespec now{};
        ::clock_gettime(CLOCK_REALTIME, &now);
        writeText(fd, "\ntime ");
        writeNumber(fd, now.tv_sec);
        writeText(fd, "\n");
        writeAll(fd, gHeader, gHeaderLength);
        // The acquire load pairs with the release store in publish, so the text and length behind
        // the index are visible before they are read.
        const Buffer& user = gUser[gUserIndex.load(std::memory_order_acquire)];
        writeAll(fd, user.text, user.length);
        const Buffer& crumbs = gBreadcrumbs[gBreadcrumbsIndex.load(std::memory_order_acquire)];
        writeAll(fd, crumbs.text, crumbs.length);
        writeText(fd, "frames\n");
        void* frames[64];
        const int count = ::backtrace(frames, 64);
        ::backtrace_symbols_fd(frames, count, fd);
        ::fsync(fd);
        ::close(fd);
    }
    // Let the signal do what it would have done: the earlier handler, or the default action
    // once this handler returns (the signal stays blocked until then).
    ::sigaction(signal, &gPrevious[signal], nullptr);
    ::raise(signal);
}

// One line per entry, with line breaks inside an entry turned into blanks so that a
// breadcrumb cannot forge a line of the report.
void fill(Buffer& buffer, const std::string& prefix, const std::vector<std::string>& entries) {
    buffer.length = 0;
    for (const auto& entry : entries) {
        std::string line = prefix + entry + "\n";
        // The bound stops short of the last character, which is the line's own terminator and must
        // survive.
        for (std::size_t i = 0; i + 1 < line.size(); ++i) {
            if (line[i] == '\n' || line[i] == '\r') line[i] = ' ';
        }
        // Entries go in whole or not at all, so the report never holds a cut line. Filling stops
        // at the first entry that does not fit.
        if (buffer.length + line.size() > kStateSize) break;
        std::memcpy(buffer.text + buffer.length, line.data(), line.size());
        buffer.length += line.size();
    }
}

template <std::size_t N>
void publish(Buffer (&buffers)[N], std::atomic<int>& index, const std::string& prefix,
             const std::vector<std::string>& entries) {
    // Serialises writers, which must not fill the same spare buffer at once. The handler does not
    // take this mutex, since the crashed thread might already hold it.
    std::lock_guard lock(gMutex);
    // Picks the buffer that is not published: index 0 gives 1, and 1 gives 0.
    const int next = 1 - index.load(std::memory_order_relaxed);
    fill(buffers[next], prefix, entries);
    index.store(next, std::memory_order_release);
}

}  // namespace

void CrashHandler::install(const std::filesystem::path& directory, const std::string& appVersion) {
    std::lock_guard lock(gMutex);
    // A second call changes nothing, not even the directory. It also keeps gPrevious from being
    // overwritten with this handler itself, which would make the re-raise loop.
    if (gInstalled.load()) return;
    std::error_code ignored;
    std::filesystem::create_directories(directory, ignored);
    const auto path = (directory / (SecureFile::randomToken(9) + ".crash")).string();
    if (path.size() >= kPathSize) return;  // nowhere to write: better no handler than a broken one
    std::memcpy(gPath, path.c_str(), path.size() + 1);
    // With the 200-byte cap the header is at most 205 bytes, well inside gHeader. Line breaks
    // become blanks so the version stays on one line.
    std::string version = appVersion.substr(0, 200);
    for (auto& c : version) {
        if (c == '\r' || c == '\n') c = ' ';
    }
    const std::string header = "app " + version + "\n";
    std::memcpy(gHeader, header.data(), header.size());
    gHeaderLength = header.size();

    // backtrace loads its unwinder on first use, which may allocate: do it now, not in the handler.
    void* warmUp[4];
    ::backtrace(warmUp, 4);

    // A separate stack lets the handler run when the thread that called install has overflowed its
    // own. It is allocated once and reused if the handler is installed again after uninstall.
    if (!gAlternateStack) gAlternateStack = std::malloc(kAlternateStackSize);
    if (gAlternateStack) {
        stack_t stack{};
        stack.ss_sp = gAlternateStack;
        stack.ss_size = kAlternateStackSize;
        ::sigaltstack(&stack, nullptr);
    }
    struct sigaction action {};
    action.sa_sigaction = onFatalSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    // Comes after the path and header are set, because a signal may arrive as soon as the first
    // action is in place.
    for (int signal : kSignals) ::sigaction(signal, &action, &gPrevious[signal]);
    gInstalled.store(true);
}

void CrashHandler::uninstall() {
    std::lock_guard lock(gMutex);
    if (!gInstalled.load()) return;
    for (int signal : kSignals) ::sigaction(signal, &gPrevious[signal], nullptr);
    gInstalled.store(false);
}

bool CrashHandler::isInstalled() { return gInstalled.load(); }

void CrashHandler::updateUserID(const std::optional<std::string>& userID) {
    // Without a user the published buffer is empty, so the report has no user line. An empty ID
    // still writes one and is read back as an empty string.
    std::vector<std::string> entries;
    if (userID) entries.push_back(userID->substr(0, 1024));
    publish(gUser, gUserIndex, "user ", entries);
}

void CrashHandler::updateBreadcrumbs(const std::vector<std::string>& breadcrumbs) {
    publish(gBreadcrumbs, gBreadcrumbsIndex, "breadcrumb ", breadcrumbs);
}

std::optional<CrashHandler::Parsed> CrashHandler::parse(const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    if (!std::getline(lines, line) || line != "zova-crash 1") return std::nullopt;
    Parsed parsed;
    bool inFrames = false;
    while (std::getline(lines, line)) {
        if (inFrames) {
            if (!line.empty()) parsed.frames.push_back(line);
            continue;
        }
        // Splits at the first blank only, so "breadcrumb opened the door" keeps "opened the door"
        // as its value. Unknown keys are skipped.
        const auto space = line.find(' ');
        const std::string key = line.substr(0, space);
        const std::string value = space == std::string::npos ? std::string() : line.substr(space + 1);
        if (key == "signal")
            parsed.signal = std::atoi(value.c_str());
        else if (key == "name")
            parsed.signalName = value;
        else if (key == "time")
            parsed.time = std::atof(value.c_str());
        else if (key == "app")
            parsed.appVersion = value;
        else if (key == "user")
            parsed.userID = value;
        else if (key == "breadcrumb")
            parsed.breadcrumbs.push_back(value);
        else if (key == "frames")
            inFrames = true;
    }
    // atoi gives 0 for text that is not a number, so a report without a usable signal is refused.
    if (parsed.signal == 0) return std::nullopt;
    return parsed;
}

}  // namespace cloud
