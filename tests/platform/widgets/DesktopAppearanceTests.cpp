/*
 * Checks how a change of desktop appearance is heard over a session bus and how the preference is
 * found without one. The first test starts a private dbus-daemon, sends it signals with dbus-send
 * and runs the main loop until the watcher's callback has collected them. The bus must be up
 * before any signal is sent, because dbus-send finds it through the environment variable that
 * PrivateBus sets.
 */
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "foundation/RunLoop.hpp"
#include "widgets/DesktopAppearance.hpp"
#include "widgets/DesktopAppearanceWatcher.hpp"

namespace widgets {
namespace {

// A session bus of the test's own, so the test never touches the desktop's.
class PrivateBus {
public:
    PrivateBus() {
        std::string printed;
        if (FILE* pipe =
                ::popen("dbus-daemon --session --fork --print-address=1 --print-pid=1 2>/dev/null", "r")) {
            char buffer[512];
            while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) printed += buffer;
            ::pclose(pipe);
        }
        // The address is on the first line and the pid on the second. With no output at all, both
        // members keep their defaults and isUp() is false.
        const auto newline = printed.find('\n');
        if (newline == std::string::npos) return;
        address_ = printed.substr(0, newline);
        pid_ = std::atoi(printed.c_str() + newline + 1);
        ::setenv("DBUS_SESSION_BUS_ADDRESS", address_.c_str(), 1);
    }
    ~PrivateBus() {
        ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
        // --fork detaches the daemon, so pclose() does not end it. The check matters because
        // kill(0, ...) would signal the test's own process group.
        if (pid_ > 0) ::kill(pid_, SIGTERM);
    }
    bool isUp() const { return !address_.empty() && pid_ > 0; }

private:
    std::string address_;
    int pid_ = 0;
};

// ASSERT_EQ needs a void function; a failure leaves only this helper and the calling test goes on.
void announce(const std::string& key, int scheme) {
    const auto command =
        "dbus-send --session --type=signal /org/freedesktop/portal/desktop "
        "org.freedesktop.portal.Settings.SettingChanged string:org.freedesktop.appearance string:" +
        key + " variant:uint32:" + std::to_string(scheme);
    ASSERT_EQ(std::system(command.c_str()), 0);
}

// The portal's announcements reach the main queue as appearances; other settings do not.
TEST(DesktopAppearanceWatcher, HearsThePortalsColourSchemeChanges) {
    // Declared before the watcher, so the bus outlives it.
    PrivateBus bus;
    if (!bus.isUp()) GTEST_SKIP() << "dbus-daemon could not start";
    std::vector<DesktopAppearance> heard;
    DesktopAppearanceWatcher watcher([&](DesktopAppearance appearance) { heard.push_back(appearance); });
    auto& loop = foundation::RunLoop::main();
    // Carries the same value as the next signal, so a watcher that ignored the key would add an
    // extra entry and fail the last comparison.
    announce("accent-color", 1);
    announce("color-scheme", 1);
    EXPECT_TRUE(loop.runUntil([&] { return !heard.empty(); }, std::chrono::seconds(5)));
    announce("color-scheme", 2);
    EXPECT_TRUE(loop.runUntil([&] { return heard.size() == 2; }, std::chrono::seconds(5)));
    EXPECT_EQ(heard, (std::vector<DesktopAppearance>{DesktopAppearance::dark, DesktopAppearance::light}));
}

// Without a portal to ask (no bus at all), the preference is light unless GTK says dark.
TEST(DesktopAppearance, WithoutABusFollowsTheGtkTheme) {
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    ::setenv("GTK_THEME", "Adwaita:dark", 1);
    EXPECT_EQ(desktopAppearance(), DesktopAppearance::dark);
    ::setenv("GTK_THEME", "Adwaita", 1);
    EXPECT_EQ(desktopAppearance(), DesktopAppearance::light);
    EXPECT_EQ(desktopAppearanceNamed("dark"), DesktopAppearance::dark);
    EXPECT_EQ(desktopAppearanceNamed("Dark"), std::nullopt);
}

}  // namespace
}  // namespace widgets
