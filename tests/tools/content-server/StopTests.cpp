// SIGTERM ends zova-content-server promptly, also while clients hold connections open and one
// asks for a FIFO named like a list (which used to wedge its workers for good).
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "foundation/FileManager.hpp"

// POSIX leaves this declaration to the program. It is passed to posix_spawn so that the server
// inherits the test's environment.
extern char** environ;

namespace {

// Returns an open socket that the caller must close, or -1 when the connection fails.
int connectTo(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(socket);
        return -1;
    }
    return socket;
}

// Reads the server's "Serving … on http://127.0.0.1:<port>" line from `fd`; 0 when it never came.
int servedPort(int fd) {
    std::string text;
    // Reading single bytes stops right at the line's end. End of file or an error also ends the
    // loop.
    char c;
    while (text.find('\n') == std::string::npos && ::read(fd, &c, 1) == 1) text += c;
    const auto colon = text.rfind(':');
    return colon == std::string::npos ? 0 : std::atoi(text.c_str() + colon + 1);
}

TEST(ContentServerStop, SigtermEndsItWithinASecondWhateverClientsDo) {
    const auto folder = foundation::FileManager::dataRoot() / "stop-catalogue";
    std::filesystem::create_directories(folder);
    // Nothing here opens the FIFO for writing, so a plain blocking open for reading would wait
    // without end.
    ASSERT_EQ(::mkfifo((folder / "cards-en.json").c_str(), 0600), 0);
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The line with the port is read from the server's standard error.
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    // Kept in a variable because the argument list holds a pointer into it.
    const std::string root = folder.string();
    std::vector<char*> arguments{const_cast<char*>(ZOVA_CONTENT_SERVER),
                                 const_cast<char*>("--root"),
                                 const_cast<char*>(root.c_str()),
                                 const_cast<char*>("--port"),
                                 const_cast<char*>("0"),
                                 nullptr};
    pid_t child = 0;
    ASSERT_EQ(::posix_spawn(&child, ZOVA_CONTENT_SERVER, &actions, nullptr, arguments.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    // The parent's write end is closed by now, so a server that dies early gives end of file and
    // port 0 instead of an endless read.
    const int port = servedPort(pipeFds[0]);
    ASSERT_GT(port, 0);
    std::vector<int> sockets;
    for (int i = 0; i < 50; ++i) sockets.push_back(connectTo(port));
    const int asking = connectTo(port);
    const std::string request = "GET /api/cards?locale=en HTTP/1.0\r\n\r\n";
    (void)::write(asking, request.data(), request.size());
    // The request line is never finished, so the server is left waiting for the rest.
    const int dribbling = connectTo(port);
    (void)::write(dribbling, "GET /", 5);
    // Gives the server time to take up these connections before the signal comes.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));

    ::kill(child, SIGTERM);
    const auto signalled = std::chrono::steady_clock::now();
    int status = 0;
    pid_t ended = 0;
    // With WNOHANG, waitpid() gives 0 while the child runs, so the loop can give up after 5 s.
    while ((ended = ::waitpid(child, &status, WNOHANG)) == 0 &&
           std::chrono::steady_clock::now() - signalled < std::chrono::seconds(5))
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const auto took = std::chrono::steady_clock::now() - signalled;
    // The killed child is still reaped, and `ended` stays 0 so that the next check reports the
    // hang.
    if (ended == 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
    }
    EXPECT_EQ(ended, child) << "still running 5 s after SIGTERM";
    EXPECT_LT(took, std::chrono::milliseconds(1500));
    // Death by the signal itself would make WIFEXITED false; the server must catch SIGTERM and
    // exit with 0.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    for (int socket : sockets)
        if (socket >= 0) ::close(socket);
    ::close(asking);
    ::close(dribbling);
    ::close(pipeFds[0]);
}

}  // namespace
