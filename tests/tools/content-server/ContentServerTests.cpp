// The local content server can be stopped at any moment, also right after it started (before it
// answered anything), and it refuses nothing it serves twice in a row.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>
#include <string>
#include <vector>

#include "ContentServer.hpp"
#include "foundation/FileManager.hpp"

TEST(ContentServer, StopsRightAfterStartingWithoutWaitingForARequest) {
    const auto folder = foundation::FileManager::dataRoot() / "catalogue";
    std::filesystem::create_directories(folder);
    // Whether stop() overtakes the server's own start-up depends on thread timing, so one round
    // would prove little.
    for (int round = 0; round < 20; ++round) {
        // Runs on another thread so that this one can hold start and stop to a time limit. A
        // failed start returns false and fails the check on get().
        auto stopped = std::async(std::launch::async, [&folder] {
            zova::contentserver::ContentServer server(folder);
            auto port = server.start("127.0.0.1", 0);
            if (!port) return false;
            server.stop();
            return true;
        });
        ASSERT_EQ(stopped.wait_for(std::chrono::seconds(20)), std::future_status::ready) << "round " << round;
        EXPECT_TRUE(stopped.get());
    }
}

namespace {

// The status line of a plain HTTP/1.0 GET to 127.0.0.1:`port`.
std::string statusOf(int port, const std::string& target) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(socket);
        return "no connection";
    }
    // The empty line ends the request. The read loop below relies on the server closing the
    // connection after an HTTP/1.0 answer.
    const std::string request = "GET " + target + " HTTP/1.0\r\n\r\n";
    (void)::write(socket, request.data(), request.size());
    std::string answer;
    char buffer[4096];
    // One read may return only part of the answer, so pieces are joined until read() gives 0 at
    // the close or -1 on an error.
    for (ssize_t n; (n = ::read(socket, buffer, sizeof buffer)) > 0;) answer.append(buffer, std::size_t(n));
    ::close(socket);
    // Without a line break find() gives npos and the whole answer is returned, so an empty answer
    // stays empty.
    return answer.substr(0, answer.find("\r\n"));
}

}  // namespace

// With SO_REUSEPORT a second server bound the same port and silently took some of the requests.
TEST(ContentServer, ASecondServerCannotShareAPort) {
    const auto folder = foundation::FileManager::dataRoot();
    zova::contentserver::ContentServer first(folder);
    // Port 0 lets the system pick a free port, and start() returns the one chosen. The first
    // server stays alive to the end of the test, which keeps that port taken for the second.
    auto port = first.start("127.0.0.1", 0);
    ASSERT_TRUE(port) << port.error();
    zova::contentserver::ContentServer second(folder);
    auto again = second.start("127.0.0.1", *port);
    EXPECT_FALSE(again) << "both listen on " << *port;
    // Cut down to 16 bits, 99999 would become 99999 - 65536 = 34463, a valid port nobody asked
    // for.
    EXPECT_FALSE(second.start("127.0.0.1", 99999)) << "no port above 65535";
}

TEST(ContentServer, LogsEveryAnsweredRequest) {
    const auto folder = foundation::FileManager::dataRoot() / "catalogue";
    std::filesystem::create_directories(folder);
    // Only the English list exists, so the same route answers 200 for en and 404 for xx.
    std::ofstream(folder / "cards-en.json") << "[]";
    zova::contentserver::ContentServer server(folder);
    std::mutex mutex;
    std::vector<std::string> lines;
    server.setRequestLog([&](const std::string& line) {
        // The callback can run on a thread other than the test's, so both sides take the lock
        // before touching the lines.
        std::lock_guard lock(mutex);
        lines.push_back(line);
    });
    auto port = server.start("127.0.0.1", 0);
    ASSERT_TRUE(port) << port.error();
    EXPECT_EQ(statusOf(*port, "/api/cards?locale=en"), "HTTP/1.1 200 OK");
    EXPECT_EQ(statusOf(*port, "/api/cards?locale=xx"), "HTTP/1.1 404 Not Found");
    EXPECT_EQ(statusOf(*port, "/missing.png"), "HTTP/1.1 404 Not Found");
    // The lines are read only after stop(), because the close that ends statusOf() does not show
    // that the request was logged. The requests ran one after another, which fixes the expected
    // order.
    server.stop();
    std::lock_guard lock(mutex);
    EXPECT_EQ(lines, (std::vector<std::string>{"GET /api/cards?locale=en 200", "GET /api/cards?locale=xx 404",
                                               "GET /missing.png 404"}));
}
