// One instance per key: a later launch's line reaches the listening one, a stale socket is
// taken over, and links from outside are continued as user activities on the app's own hosts.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>

#include "AppTestSupport.hpp"
#include "foundation/FileManager.hpp"
#include "testsupport/ManualTime.hpp"
#include "ui/SingleInstance.hpp"
#include "ui/UIScreen.hpp"

namespace {

using namespace ui;

// Collects the lines an instance receives. The lock guards them because the handler may run on
// another thread than the test that reads them.
struct Inbox {
    std::mutex mutex;
    std::condition_variable arrived;
    std::vector<std::string> lines;

    void add(std::string line) {
        std::lock_guard lock(mutex);
        lines.push_back(std::move(line));
        arrived.notify_all();
    }
};

// ASSERT cannot be used in a function that returns a value, so a failure is noted with EXPECT and
// the caller gets an empty path.
std::filesystem::path freshSocket(const char* name) {
    auto key = std::string(name) + std::to_string(::getpid());
    auto path = SingleInstance::socketPath(key);
    EXPECT_TRUE(path);
    return path.value_or("");
}

TEST(SingleInstance, ALaterLaunchHandsItsLineToTheListeningInstance) {
    const auto socket = freshSocket("hand-off");
    // Nobody has listened on this path yet, so the hand-off reports that no instance runs.
    EXPECT_EQ(SingleInstance::handOff(socket, "activate"), SingleInstance::HandOff::noInstance);
    Inbox inbox;
    // The handler refers to the inbox, which is declared first and therefore outlives the
    // instance.
    auto instance = SingleInstance::listen(socket, [&](std::string line) { inbox.add(std::move(line)); });
    ASSERT_TRUE(instance);
    EXPECT_FALSE(SingleInstance::listen(socket, {})) << "a second listener never takes the socket";

    EXPECT_EQ(SingleInstance::handOff(socket, "open zovahome://x?a=1"), SingleInstance::HandOff::delivered);
    // Lines it cannot take are refused as such, so the later launch can say so.
    EXPECT_EQ(SingleInstance::handOff(socket, "two\nlines"), SingleInstance::HandOff::tooLong);
    // One byte over the limit is the shortest line that must be refused for its size. The short
    // line with a break in it gets the same answer.
    EXPECT_EQ(SingleInstance::handOff(socket, std::string(SingleInstance::maximumMessageSize + 1, 'x')),
              SingleInstance::HandOff::tooLong);
    {
        // Read with no wait after the hand-off, so delivered has to mean that the handler has
        // already had the line. The refused lines must have left nothing.
        std::lock_guard lock(inbox.mutex);
        EXPECT_EQ(inbox.lines, std::vector<std::string>{"open zovahome://x?a=1"});
    }
    instance.reset();
    EXPECT_FALSE(std::filesystem::exists(socket)) << "the socket goes with its instance";
    EXPECT_EQ(SingleInstance::handOff(socket, "activate"), SingleInstance::HandOff::noInstance);
}

TEST(SingleInstance, AStaleSocketIsTakenOverAndASilentPeerTimesOut) {
    const auto socket = freshSocket("stale");
    // A socket file left behind by an instance that ended without cleaning up.
    {
        // Binding creates the socket file and closing the descriptor does not remove it. The path
        // then exists with nobody listening behind it.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un where{};
        where.sun_family = AF_UNIX;
        std::strcpy(where.sun_path, socket.c_str());
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&where), sizeof where), 0);
        ::close(fd);
    }
    ASSERT_TRUE(std::filesystem::exists(socket));
    Inbox inbox;
    // The file exists as it did for the refused second listener above, but no one answers on it,
    // so here listen has to replace it instead of giving up.
    auto instance = SingleInstance::listen(socket, [&](std::string line) { inbox.add(std::move(line)); });
    ASSERT_TRUE(instance);
    EXPECT_EQ(SingleInstance::handOff(socket, "activate"), SingleInstance::HandOff::delivered);

    // A client that connects and says nothing is dropped; the instance still serves the next.
    const int silent = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un where{};
    where.sun_family = AF_UNIX;
    std::strcpy(where.sun_path, socket.c_str());
    ASSERT_EQ(::connect(silent, reinterpret_cast<sockaddr*>(&where), sizeof where), 0);
    // The silent connection is still open at this point and is closed only afterwards, so the
    // instance must get past it by itself to take this line.
    EXPECT_EQ(SingleInstance::handOff(socket, "again"), SingleInstance::HandOff::delivered);
    ::close(silent);
    // The silent client adds no line, and the two real ones stand in the order they were handed
    // over.
    std::lock_guard lock(inbox.mutex);
    EXPECT_EQ(inbox.lines, (std::vector<std::string>{"activate", "again"}));
}

TEST(IncomingLinks, TheAppsOwnHostsAreContinuedAsUserActivitiesAndTheRestIsOpened) {
    testsupport::ManualTime time;
    ui::testing::Journal journal;
    auto app = std::make_shared<UIApplication>(UIScreen::make(), [](const foundation::URL&) { return true; });
    auto delegate = std::make_shared<ui::testing::RecordingDelegate>(journal);
    app->setDelegate(delegate);
    app->setUniversalLinkHosts({"zovahome.app"});
    app->launch();
    // Drops what the launch itself recorded, so the comparison below sees the links alone.
    journal.clear();
    // The host is compared without regard to case and as a whole: zovahome.app.evil.example merely
    // begins with the listed host and is opened. A listed host over http is opened too, as is the
    // app's own scheme.
    for (const char* link : {"https://zovahome.app/?link=x", "https://ZovaHome.app/a", "http://zovahome.app/",
                             "https://zovahome.app.evil.example/", "zovahome://open"})
        (void)app->openIncomingURL(*foundation::URL::make(link));
    // The entries follow the order of the links and keep each link's spelling, capitals included.
    EXPECT_EQ(journal,
              (ui::testing::Journal{
                  "continue https://zovahome.app/?link=x (active)",
                  "continue https://ZovaHome.app/a (active)", "open http://zovahome.app/ (active)",
                  "open https://zovahome.app.evil.example/ (active)", "open zovahome://open (active)"}));
}

}  // namespace
