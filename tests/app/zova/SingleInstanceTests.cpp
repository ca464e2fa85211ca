// `zova --open` while the app runs: the running instance takes the link, and the second launch
// ends at once without a window of its own.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

#include "testsupport/RunProgram.hpp"
#include "ui/SingleInstance.hpp"
#include "vendors/VendorOutbox.hpp"

namespace {

namespace fs = std::filesystem;

// The app with a (dummy-driver) window, running until it is stopped.
struct RunningApp {
    pid_t pid = -1;
    explicit RunningApp(const fs::path& home) {
        pid = ::fork();
        if (pid == 0) {
            ::setpgid(0, 0);
            ::setenv("SDL_VIDEODRIVER", "dummy", 1);
            ::setenv("SDL_AUDIODRIVER", "dummy", 1);
            ::setenv("ZOVA_HOME", home.c_str(), 1);
            ::execl(ZOVA_PROGRAM, ZOVA_PROGRAM, static_cast<char*>(nullptr));
            ::_exit(127);
        }
    }
    ~RunningApp() {
        ::kill(-pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
};

bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

std::size_t openedLinks(const fs::path& outbox) {
    if (!fs::exists(outbox)) return 0;
    auto rows = vendors::VendorOutbox::make(outbox)->rows("attribution");
    if (!rows) return 0;
    std::size_t opened = 0;
    for (const auto& row : *rows) opened += row.kind == "openURL" ? 1 : 0;
    return opened;
}

TEST(ZovaProgram, ALinkGivenToASecondLaunchIsHandledByTheRunningApp) {
    const auto home = fs::weakly_canonical(fs::path(std::getenv("ZOVA_HOME")) / "running");
    fs::create_directories(home);
    const auto socket = ui::SingleInstance::socketPath(home.string());
    ASSERT_TRUE(socket);
    RunningApp app(home);
    ASSERT_TRUE(eventually([&] { return fs::exists(*socket); })) << "the running app listens";

    // A video driver that does not exist: had the second launch opened its own window, it would
    // have failed with exit 1.
    const auto second = testsupport::runProgram(
        ZOVA_PROGRAM, {"--open", "zovahome://open?deep_link_value=promo"},
        {{"ZOVA_HOME", home.string()}, {"SDL_VIDEODRIVER", "no-such-driver"}}, std::chrono::seconds(20));
    EXPECT_EQ(second.exitCode, 0) << second.standardError;
    const auto outbox = home / "Library/Application Support/vendors/outbox.sqlite";
    EXPECT_TRUE(eventually([&] { return openedLinks(outbox) == 1; })) << "the running app took the link";
}

TEST(ZovaProgram, AnIntentGivenToASecondLaunchGoesToTheRunningApp) {
    const auto home = fs::weakly_canonical(fs::path(std::getenv("ZOVA_HOME")) / "running-intent");
    fs::create_directories(home);
    const auto socket = ui::SingleInstance::socketPath(home.string());
    ASSERT_TRUE(socket);
    RunningApp app(home);
    ASSERT_TRUE(eventually([&] { return fs::exists(*socket); })) << "the running app listens";
    // Had the second launch opened its own window, the missing video driver would fail it.
    const auto second = testsupport::runProgram(
        ZOVA_PROGRAM, {"--intent", "PlaySleepStoryIntent"},
        {{"ZOVA_HOME", home.string()}, {"SDL_VIDEODRIVER", "no-such-driver"}}, std::chrono::seconds(20));
    EXPECT_EQ(second.exitCode, 0) << second.standardError;
}

// A second launch whose hand-over fails never starts a second app on the same data: it says why
// and ends with an error, and the running app goes on undisturbed.
TEST(ZovaProgram, ASecondLaunchWhoseHandOverFailsEndsWithAReason) {
    const auto home = fs::weakly_canonical(fs::path(std::getenv("ZOVA_HOME")) / "running-refused");
    fs::create_directories(home);
    const auto socket = ui::SingleInstance::socketPath(home.string());
    ASSERT_TRUE(socket);
    RunningApp app(home);
    ASSERT_TRUE(eventually([&] { return fs::exists(*socket); })) << "the running app listens";
    const auto longLink = "zovahome://open?deep_link_value=" + std::string(20000, 'a');
    const auto second = testsupport::runProgram(
        ZOVA_PROGRAM, {"--open", longLink},
        {{"ZOVA_HOME", home.string()}, {"SDL_VIDEODRIVER", "no-such-driver"}}, std::chrono::seconds(20));
    EXPECT_NE(second.exitCode, 0);
    EXPECT_NE(second.standardError.find("too long"), std::string::npos) << second.standardError;
    EXPECT_EQ(second.standardError.find("no-such-driver"), std::string::npos) << "no window of its own";
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_EQ(::waitpid(app.pid, nullptr, WNOHANG), 0) << "the running app still runs";
}

// An instance that listens but never confirms: the later launch does not start beside it.
TEST(ZovaProgram, ASecondLaunchThatIsNotConfirmedDoesNotStartBesideTheFirst) {
    const auto home = fs::weakly_canonical(fs::path(std::getenv("ZOVA_HOME")) / "silent");
    fs::create_directories(home);
    const auto socket = ui::SingleInstance::socketPath(home.string());
    ASSERT_TRUE(socket);
    const int silent = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(silent, 0);
    sockaddr_un where{};
    where.sun_family = AF_UNIX;
    std::strncpy(where.sun_path, socket->c_str(), sizeof where.sun_path - 1);
    ASSERT_EQ(::bind(silent, reinterpret_cast<const sockaddr*>(&where), sizeof where), 0);
    ASSERT_EQ(::listen(silent, 4), 0);
    const auto second = testsupport::runProgram(
        ZOVA_PROGRAM, {"--open", "zovahome://open"},
        {{"ZOVA_HOME", home.string()}, {"SDL_VIDEODRIVER", "no-such-driver"}}, std::chrono::seconds(20));
    ::close(silent);
    ::unlink(socket->c_str());
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_NE(second.standardError.find("did not take"), std::string::npos) << second.standardError;
}

}  // namespace
