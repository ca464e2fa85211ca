// What the content server serves of its folder, and how it holds up against clients and files
// that misbehave: symlinks out of the folder, FIFOs, NUL bytes, idle connections, large lists.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "ContentServer.hpp"
#include "foundation/FileManager.hpp"

namespace {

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

// The whole answer to a GET of `target` with the extra header lines `headers`.
std::string answerTo(int port, const std::string& target, const std::string& headers = "") {
    const int socket = connectTo(port);
    if (socket < 0) return "no connection";
    // Generous: a large body is compressed first, which a loaded machine or a sanitizer build slows.
    timeval limit{.tv_sec = 60, .tv_usec = 0};
    ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    const std::string request = "GET " + target + " HTTP/1.0\r\n" + headers + "\r\n";
    (void)::write(socket, request.data(), request.size());
    std::string answer;
    char buffer[65536];
    for (ssize_t n; (n = ::read(socket, buffer, sizeof buffer)) > 0;) answer.append(buffer, std::size_t(n));
    ::close(socket);
    return answer;
}

std::string statusCode(const std::string& answer) { return answer.substr(9, 3); }

std::string headerValue(const std::string& answer, const std::string& name) {
    const auto at = answer.find("\r\n" + name + ": ");
    if (at == std::string::npos) return "";
    const auto start = at + name.size() + 4;
    return answer.substr(start, answer.find("\r\n", start) - start);
}

class FolderServing : public ::testing::Test {
protected:
    void SetUp() override {
        const auto base = foundation::FileManager::dataRoot() / "serving";
        std::filesystem::remove_all(base);
        folder_ = base / "catalogue";
        outside_ = base / "outside";
        std::filesystem::create_directories(folder_ / "covers");
        std::filesystem::create_directories(outside_);
        std::ofstream(outside_ / "secret.txt") << "secret";
        std::ofstream(folder_ / "cards-en.json") << "[1]";
        std::ofstream(folder_ / "covers" / "a.txt") << "cover";
        std::filesystem::create_directory_symlink(outside_, folder_ / "escape");
        std::filesystem::create_symlink(folder_ / "covers" / "a.txt", folder_ / "inside-link.txt");
        ASSERT_EQ(::mkfifo((folder_ / "pages-en.json").c_str(), 0600), 0);
        ASSERT_EQ(::mkfifo((folder_ / "stuck.txt").c_str(), 0600), 0);
    }

    std::filesystem::path folder_;
    std::filesystem::path outside_;
};

TEST_F(FolderServing, ServesOnlyRegularFilesInsideTheFolder) {
    zova::contentserver::ContentServer server(folder_);
    auto port = server.start();
    ASSERT_TRUE(port) << port.error();
    const struct {
        const char* target;
        const char* status;
        const char* body;
    } cases[] = {
        {"/covers/a.txt", "200", "cover"},
        {"/inside-link.txt", "200", "cover"},  // a symlink that stays inside is followed
        {"/api/cards?locale=en", "200", "[1]"},
        {"/escape/secret.txt", "400", nullptr},  // a symlink out of the folder
        {"/covers/../../outside/secret.txt", "400", nullptr},
        {"/covers/a.txt%00.json", "400", nullptr},  // the NUL byte is not a place to cut the path
        {"/stuck.txt", "403", nullptr},             // a FIFO holds no worker
        {"/api/pages?locale=en", "403", nullptr},
        {"/covers", "403", nullptr},
        {"/nothing.txt", "404", nullptr},
    };
    for (const auto& c : cases) {
        const auto answer = answerTo(*port, c.target);
        EXPECT_EQ(statusCode(answer), c.status) << c.target;
        if (c.body) {
            EXPECT_TRUE(answer.ends_with(std::string("\r\n\r\n") + c.body)) << c.target;
        }
        EXPECT_EQ(answer.find("secret"), std::string::npos) << c.target;
    }
}

// With a fixed pool of workers, each idle connection held one until it timed out, and a request
// behind a few hundred of them waited minutes.
TEST_F(FolderServing, IdleConnectionsDoNotHoldUpARequest) {
    zova::contentserver::ContentServer server(folder_);
    auto port = server.start();
    ASSERT_TRUE(port) << port.error();
    std::vector<int> idle;
    for (int i = 0; i < 200; ++i) idle.push_back(connectTo(*port));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const auto asked = std::chrono::steady_clock::now();
    EXPECT_EQ(statusCode(answerTo(*port, "/covers/a.txt")), "200");
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(3));
    for (int socket : idle)
        if (socket >= 0) ::close(socket);
}

TEST_F(FolderServing, ALargeListGoesOutAsTheSameGzipBodyEachTime) {
    std::string list = "[";
    for (int i = 0; i < 200'000; ++i) list += "{\"id\":\"card-" + std::to_string(i) + "\"},";
    list += "{}]";
    std::ofstream(folder_ / "people-en.json") << list;
    zova::contentserver::ContentServer server(folder_);
    auto port = server.start();
    ASSERT_TRUE(port) << port.error();
    const std::string accepts = "Accept-Encoding: br, gzip\r\n";
    const auto first = answerTo(*port, "/api/people?locale=en", accepts);
    const auto second = answerTo(*port, "/api/people?locale=en", accepts);
    EXPECT_EQ(statusCode(first), "200");
    EXPECT_EQ(headerValue(first, "Content-Encoding"), "gzip");
    EXPECT_EQ(first, second);
    const auto plain = answerTo(*port, "/api/people?locale=en");
    EXPECT_EQ(headerValue(plain, "Content-Encoding"), "");
    EXPECT_TRUE(plain.ends_with(list));
}

}  // namespace
