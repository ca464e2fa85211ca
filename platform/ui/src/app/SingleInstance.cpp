/*
 * Keeps one running instance per key through a Unix domain socket whose file name is derived from
 * the key. A launch connects, sends one line and waits for "ok"; when nothing listens there, it
 * can bind the socket itself and serve later callers one at a time on a background thread. The
 * receive callback runs on that thread, so work meant for another thread has to be passed on by
 * the callback. Both ends check the other's user id before text is exchanged. Destruction wakes
 * the thread through a pipe and joins it before closing what it uses.
 */
#include "ui/SingleInstance.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace ui {
namespace {

// How long the instance waits for a caller's line, and a caller for the answer: the caller
// waits longer, so one caller that says nothing never makes the next one give up.
constexpr int requestTimeoutMs = 1000;
constexpr int answerTimeoutMs = 5000;

// A folder only this user may write in.
bool isPrivateFolder(const std::filesystem::path& folder) {
    struct stat info {};
    // lstat does not follow a symbolic link, so a link to a folder fails the directory test below.
    if (::lstat(folder.c_str(), &info) != 0) return false;
    // 022 holds the write bits of group and others: mode 0755 passes, 0775 leaves 020 and fails.
    return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 022) == 0;
}

std::optional<std::filesystem::path> runtimeFolder() {
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime == '/') {
        if (isPrivateFolder(runtime)) return std::filesystem::path(runtime);
    }
    std::filesystem::path fallback = "/tmp/zova-" + std::to_string(::geteuid());
    ::mkdir(fallback.c_str(), 0700);
    // The result of mkdir is not needed: the folder usually exists from an earlier launch, and
    // this check decides whoever made it.
    if (isPrivateFolder(fallback)) return fallback;
    return std::nullopt;
}

// FNV-1a: the same name for the same key in every build.
std::string digest(std::string_view key) {
    std::uint64_t hash = 1469598103934665603ULL;
    for (unsigned char c : key) hash = (hash ^ c) * 1099511628211ULL;
    static constexpr char hex[] = "0123456789abcdef";
    std::string text(16, '0');
    // Filled from the last digit backwards, so leading zeros stay and the text is 16 characters
    // long: 0x2f ends in "2f" after fourteen zeros.
    for (int i = 15; i >= 0; --i, hash >>= 4) text[static_cast<std::size_t>(i)] = hex[hash & 0xf];
    return text;
}

std::optional<sockaddr_un> address(const std::filesystem::path& socket) {
    sockaddr_un where{};
    where.sun_family = AF_UNIX;
    const auto& text = socket.native();
    // The copy below includes the terminating zero, so a path exactly as long as sun_path is
    // already too long.
    if (text.size() >= sizeof(where.sun_path)) return std::nullopt;
    std::memcpy(where.sun_path, text.c_str(), text.size() + 1);
    return where;
}

// Asks the kernel who is at the other end, so nothing the peer sends matters; a failed query
// counts as another user.
bool peerIsThisUser(int connection) {
    ucred credentials{};
    socklen_t length = sizeof credentials;
    if (::getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0) return false;
    return credentials.uid == ::geteuid();
}

// Reads one line (without its break) within the timeout and the size bound.
std::optional<std::string> readLine(int connection, int timeoutMs) {
    std::string line;
    char buffer[1024];
    // A message of exactly the maximum size still gets one more read, which brings its line break.
    while (line.size() <= SingleInstance::maximumMessageSize) {
        pollfd ready{connection, POLLIN, 0};
        if (::poll(&ready, 1, timeoutMs) <= 0) return std::nullopt;
        const auto got = ::read(connection, buffer, sizeof buffer);
        // A peer that closes before sending a line break gives no line, even if part of one
        // arrived.
        if (got <= 0) return std::nullopt;
        line.append(buffer, static_cast<std::size_t>(got));
        if (const auto end = line.find('\n'); end != std::string::npos) return line.substr(0, end);
    }
    return std::nullopt;
}

bool writeAll(int connection, std::string_view text) {
    while (!text.empty()) {
        // send may take only part of the text, hence the loop. MSG_NOSIGNAL turns a peer that hung
        // up into an error here instead of a SIGPIPE that would end the process.
        const auto sent = ::send(connection, text.data(), text.size(), MSG_NOSIGNAL);
        if (sent <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

// Closes its descriptor on every way out of a scope. It must not be copied, or the same number
// would be closed twice.
struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

std::optional<std::filesystem::path> SingleInstance::socketPath(std::string_view key) {
    auto folder = runtimeFolder();
    if (!folder) return std::nullopt;
    auto path = *folder / ("zova-" + digest(key) + ".socket");
    // Used only as a length test, so callers never get a path that cannot be bound.
    if (!address(path)) return std::nullopt;
    return path;
}

SingleInstance::HandOff SingleInstance::handOff(const std::filesystem::path& socket,
                                                std::string_view message) {
    const auto where = address(socket);
    if (!where) return HandOff::noInstance;  // no instance can listen at a path it cannot bind
    Descriptor connection{::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)};
    if (connection.fd < 0) return HandOff::noInstance;
    // Fails both when the file is missing and when a crashed instance left it behind; either way
    // the caller may go on to listen.
    if (::connect(connection.fd, reinterpret_cast<const sockaddr*>(&*where), sizeof *where) != 0)
        return HandOff::noInstance;
    // From here on something is listening, so failures are no longer noInstance, which would let
    // the caller start a second app.
    if (!peerIsThisUser(connection.fd)) return HandOff::refused;
    // Checked once an instance is known to listen: without one the launch itself takes the line.
    if (message.size() > maximumMessageSize || message.find('\n') != std::string_view::npos)
        return HandOff::tooLong;
    if (!writeAll(connection.fd, std::string(message) + "\n")) return HandOff::refused;
    const auto reply = readLine(connection.fd, answerTimeoutMs);
    // A missing reply is an empty optional, which never equals "ok", so a timeout counts as
    // refused.
    return reply == "ok" ? HandOff::delivered : HandOff::refused;
}

namespace {

// A socket file nobody listens on any more (left by an instance that crashed) and that is ours.
bool isStaleSocket(const std::filesystem::path& socket, const sockaddr_un& where) {
    struct stat info {};
    if (::lstat(socket.c_str(), &info) != 0 || !S_ISSOCK(info.st_mode) || info.st_uid != ::geteuid())
        return false;
    Descriptor probe{::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)};
    if (probe.fd < 0) return false;
    // Only a refused connection proves that nobody listens; after any other error the file is left
    // alone.
    return ::connect(probe.fd, reinterpret_cast<const sockaddr*>(&where), sizeof where) != 0 &&
           errno == ECONNREFUSED;
}

// Returns a listening descriptor or -1. The second attempt exists only for the case where the
// first met a stale file and removed it.
int bindListening(const std::filesystem::path& socket) {
    const auto where = address(socket);
    if (!where) return -1;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) return -1;
        if (::bind(fd, reinterpret_cast<const sockaddr*>(&*where), sizeof *where) == 0) {
            ::chmod(socket.c_str(), 0600);
            if (::listen(fd, 8) == 0) return fd;
            ::close(fd);
            return -1;
        }
        // Saved at once, because close may overwrite errno.
        const int why = errno;
        ::close(fd);
        if (why != EADDRINUSE || attempt > 0 || !isStaleSocket(socket, *where)) return -1;
        ::unlink(socket.c_str());
    }
    return -1;
}

}  // namespace

// Returns null when the socket could not be taken, which includes another instance having bound it
// first.
std::unique_ptr<SingleInstance> SingleInstance::listen(const std::filesystem::path& socket,
                                                       std::function<void(std::string)> receive) {
    const int listening = bindListening(socket);
    if (listening < 0) return nullptr;
    int wake[2];
    if (::pipe2(wake, O_CLOEXEC) != 0) {
        ::close(listening);
        ::unlink(socket.c_str());
        return nullptr;
    }
    return std::unique_ptr<SingleInstance>(
        new SingleInstance(socket, listening, wake[0], wake[1], std::move(receive)));
}

// The thread starts serving inside the initializer list, so thread_ has to be declared after the
// members serve() uses; members are initialized in declaration order.
SingleInstance::SingleInstance(std::filesystem::path socket, int listening, int wakeRead, int wakeWrite,
                               std::function<void(std::string)> receive)
    : socket_(std::move(socket)),
      listening_(listening),
      wakeRead_(wakeRead),
      wakeWrite_(wakeWrite),
      receive_(std::move(receive)),
      thread_([this] { serve(); }) {}

// Must not run on the serving thread, which cannot join itself, nor while the callback waits for
// the destroying thread: join waits for a running callback to return.
SingleInstance::~SingleInstance() {
    const char stop = 'x';
    (void)!::write(wakeWrite_, &stop, 1);
    thread_.join();
    ::close(listening_);
    ::close(wakeRead_);
    ::close(wakeWrite_);
    ::unlink(socket_.c_str());
}

void SingleInstance::serve() {
    for (;;) {
        pollfd ready[2] = {{listening_, POLLIN, 0}, {wakeRead_, POLLIN, 0}};
        if (::poll(ready, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        // Looked at before the listening socket, so a stop wins over a caller that is already
        // waiting.
        if (ready[1].revents != 0) return;
        if ((ready[0].revents & POLLIN) == 0) continue;
        Descriptor connection{::accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC)};
        if (connection.fd >= 0) answer(connection.fd);
    }
}

void SingleInstance::answer(int connection) {
    // Another account's process may reach the socket only through a mistake in the folder's
    // rights; it is not heard either way.
    if (!peerIsThisUser(connection)) return;
    auto line = readLine(connection, requestTimeoutMs);
    // The connection closes without an answer, which the caller reads as refused. A stale-socket
    // probe, which connects and sends nothing, also ends here.
    if (!line) return;
    // Runs before "ok" is sent, so a slow callback uses up the caller's answer timeout.
    if (receive_) receive_(std::move(*line));
    (void)writeAll(connection, "ok\n");
}

}  // namespace ui
