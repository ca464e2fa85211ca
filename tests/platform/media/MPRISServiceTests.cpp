/*
 * Drives media::MPRISService over a real D-Bus connection: a helper launches a throwaway session
 * bus, dbus-send plays the part of the desktop, and the tests look at what arrives. Commands
 * travel from the bus through the service to the targets registered on the shared
 * MPRemoteCommandCenter, while state travels the other way, from the shared MPNowPlayingInfoCenter
 * to D-Bus properties. The bus has to be up before the service starts, and the main run loop has
 * to turn while a call is in flight.
 */
#include "media/MPNowPlayingInfoCenter.hpp"
#include "media/MPRISService.hpp"
#include "media/MPRemoteCommandCenter.hpp"

#include "foundation/RunLoop.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <string>

using namespace media;
using namespace std::chrono_literals;

namespace {

// Collects what the command writes to standard output. The result is empty when the pipe cannot be
// opened, and standard error is not captured unless the command itself redirects it.
std::string run(const std::string& command) {
    std::string output;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
        ::pclose(pipe);
    }
    return output;
}

// A session bus of the test's own, so the test never touches the desktop's.
class PrivateBus {
public:
    PrivateBus() {
        // Both values go to file descriptor 1, address on the first line and process id on the
        // second. With --fork the launching command ends while the daemon lives on, so reading to
        // the end of the pipe does not hang.
        const auto printed = run("dbus-daemon --session --fork --print-address=1 --print-pid=1 2>/dev/null");
        const auto newline = printed.find('\n');
        if (newline == std::string::npos) return;
        address_ = printed.substr(0, newline);
        pid_ = std::atoi(printed.c_str() + newline + 1);
        ::setenv("DBUS_SESSION_BUS_ADDRESS", address_.c_str(), 1);
    }
    ~PrivateBus() {
        // The check matters because kill with a pid of 0 would signal the test's whole process
        // group.
        if (pid_ > 0) ::kill(pid_, SIGTERM);
    }
    bool isUp() const { return !address_.empty() && pid_ > 0; }

private:
    std::string address_;
    int pid_ = 0;
};

// Calls the player on the bus from another thread (the main loop must keep running meanwhile).
std::string call(const std::string& arguments) {
    // The arguments are captured by value, so the worker thread has its own copy of the string.
    auto reply = std::async(std::launch::async, [arguments] {
        return run(
            "dbus-send --session --print-reply --dest=org.mpris.MediaPlayer2.zovatest "
            "/org/mpris/MediaPlayer2 " +
            arguments + " 2>&1");
    });
    // Stops as soon as the worker is done, or after 10 s. The later get() still waits for
    // dbus-send to end, whichever came first.
    foundation::RunLoop::main().runUntil([&] { return reply.wait_for(0s) == std::future_status::ready; },
                                         10s);
    // Lets work the call left queued on the main loop finish before the caller checks its effects.
    foundation::RunLoop::main().runUntilIdle();
    return reply.get();
}

}  // namespace

TEST(MPRISService, WithoutASessionBusItStaysOff) {
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    EXPECT_FALSE(MPRISService::startIfAvailable("zovatest"));
    EXPECT_FALSE(MPRISService::isRunning());
}

TEST(MPRISService, DesktopControlsReachTheRemoteCommands) {
    PrivateBus bus;
    ASSERT_TRUE(bus.isUp()) << "no dbus-daemon here (scripts/bootstrap installs it)";
    ASSERT_TRUE(MPRISService::startIfAvailable("zovatest", "Zova"));
    auto& center = MPRemoteCommandCenter::shared();
    std::vector<std::string> heard;
    auto play = center.playCommand().addTarget([&](const MPRemoteCommandEvent&) {
        heard.push_back("play");
        return MPRemoteCommandHandlerStatus::success;
    });
    auto skip = center.skipForwardCommand().addTarget([&](const MPRemoteCommandEvent& event) {
        // The cast is to a reference, so an event of another type would throw std::bad_cast
        // instead of recording a wrong entry.
        heard.push_back("skip " + std::to_string(static_cast<int>(
                                      dynamic_cast<const MPSkipIntervalCommandEvent&>(event).interval())));
        return MPRemoteCommandHandlerStatus::success;
    });
    auto position = center.changePlaybackPositionCommand().addTarget([&](const MPRemoteCommandEvent& event) {
        heard.push_back(
            "position " +
            std::to_string(static_cast<int>(
                dynamic_cast<const MPChangePlaybackPositionCommandEvent&>(event).positionTime())));
        return MPRemoteCommandHandlerStatus::success;
    });

    call("org.mpris.MediaPlayer2.Player.Play");
    // MPRIS counts in microseconds, so 15000000 becomes a skip of 15 s and 42000000 in the next
    // call becomes position 42.
    call("org.mpris.MediaPlayer2.Player.Seek int64:15000000");
    call("org.mpris.MediaPlayer2.Player.SetPosition objpath:/org/zova/track/current int64:42000000");
    // Names a track other than the current one, so it must leave no entry: the list below ends at
    // "position 42".
    call("org.mpris.MediaPlayer2.Player.SetPosition objpath:/org/zova/track/other int64:1000000");
    EXPECT_EQ(heard, (std::vector<std::string>{"play", "skip 15", "position 42"}));

    MPNowPlayingInfoCenter::defaultCenter().setNowPlayingInfo(
        MPNowPlayingInfo{{MPMediaItemPropertyTitle, std::string("Evening calm")},
                         {MPMediaItemPropertyPlaybackDuration, 600.0}});
    MPNowPlayingInfoCenter::defaultCenter().setPlaybackState(MPNowPlayingPlaybackState::playing);
    EXPECT_NE(
        call("org.freedesktop.DBus.Properties.Get string:org.mpris.MediaPlayer2.Player string:PlaybackStatus")
            .find("\"Playing\""),
        std::string::npos);
    const auto metadata =
        call("org.freedesktop.DBus.Properties.Get string:org.mpris.MediaPlayer2.Player string:Metadata");
    EXPECT_NE(metadata.find("Evening calm"), std::string::npos) << metadata;
    // The 600.0 s duration goes out in microseconds: 600 * 1000000 = 600000000.
    EXPECT_NE(metadata.find("600000000"), std::string::npos) << metadata;
    MPRISService::stop();
    EXPECT_FALSE(MPRISService::isRunning());
    // The center outlives this test: its targets must not reach `heard` once it is gone.
    center.playCommand().removeTarget(play);
    center.skipForwardCommand().removeTarget(skip);
    center.changePlaybackPositionCommand().removeTarget(position);
}
