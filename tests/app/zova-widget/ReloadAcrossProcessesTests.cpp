#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "foundation/UserDefaults.hpp"
#include "widgets/WidgetCenter.hpp"

namespace {

using namespace std::chrono_literals;

constexpr const char* kSuite = "group.app.zovahome.zova.transferred.shared";

// Waits, re-reading the suite another process writes, until `key` holds `value`.
bool waitForValue(const char* key, const char* value, std::chrono::seconds limit) {
    const auto suite = foundation::UserDefaults::suite(kSuite);
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        suite->synchronize();
        if (suite->string(key) == value) return true;
        std::this_thread::sleep_for(50ms);
    }
    return false;
}

// The host in a window of SDL's dummy driver over this test's data root, as the app's widget:
// when the app switches to Japanese and reloads the timelines, the running host asks again and
// the day's affirmation is chosen anew in Japanese.
TEST(WidgetHostReload, TheRunningHostFollowsTheAppsLanguageSwitch) {
    const pid_t host = ::fork();
    if (host == 0) {
        ::setpgid(0, 0);
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::unsetenv("ZOVA_RESOURCES");
        ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
        const char* program = ZOVA_BUILD_DIR "/app/zova-widget/zova-widget";
        ::execl(program, program, "--family", "small", "--appearance", "light", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    EXPECT_TRUE(waitForValue("affirmationOfTheDayLanguage", "en", 20s));
    foundation::UserDefaults::suite(kSuite)->set("SharedLanguage", std::string("ja"));
    widgets::WidgetCenter::shared().reloadAllTimelines();
    EXPECT_TRUE(waitForValue("affirmationOfTheDayLanguage", "ja", 20s));
    ::kill(-host, SIGTERM);
    int status = 0;
    ::waitpid(host, &status, 0);
}

}  // namespace
