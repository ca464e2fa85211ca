/*
 * Checks when a Wayland compositor counts as reachable, and what starting SDL's video subsystem
 * leaves behind. The first test passes its environment values in a table, so the process's own
 * variables play no part. The second changes the real environment through a scoped guard, starts
 * and stops the subsystem, and then looks at stderr, the chosen driver and the driver hint.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "SDLVideoDriver.hpp"

namespace {

using ui::sdl::WaylandEnvironment;

TEST(SDLVideoDriver, WaylandIsTriedWheneverTheClientLibraryCouldFindACompositor) {
    struct Case {
        const char* name;
        WaylandEnvironment environment;
        bool reachable;
    };
    // The inner braces hold a handed-over connection, a display name or socket path, and the
    // runtime folder, in that order. A null pointer is an unset variable, and the last case shows
    // that empty values count for no more than unset ones.
    const Case cases[] = {
        {"a desktop session", {nullptr, "wayland-0", "/run/user/1000"}, true},
        {"the default socket name in the runtime folder", {nullptr, nullptr, "/run/user/1000"}, true},
        {"a socket path needs no runtime folder", {nullptr, "/tmp/compositor.sock", nullptr}, true},
        {"a connection handed over", {"5", nullptr, nullptr}, true},
        {"nothing set (X11 only, or no display)", {nullptr, nullptr, nullptr}, false},
        {"a socket name without a runtime folder", {nullptr, "wayland-1", nullptr}, false},
        {"a relative runtime folder", {nullptr, nullptr, "run/user"}, false},
        {"empty values", {"", "", ""}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(ui::sdl::waylandIsReachable(c.environment), c.reachable) << c.name;
}

// Unsets environment variables for the length of a test and puts back those that were set.
class ScopedUnset {
public:
    // The old value is copied into a string before unsetenv, which may invalidate the pointer from
    // getenv. Names that were not set are not saved, so the destructor leaves them unset.
    explicit ScopedUnset(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            if (const char* old = std::getenv(name)) saved_.emplace_back(name, old);
            ::unsetenv(name);
        }
    }
    ~ScopedUnset() {
        for (const auto& [name, value] : saved_) ::setenv(name.c_str(), value.c_str(), 1);
    }
    ScopedUnset(const ScopedUnset&) = delete;
    ScopedUnset& operator=(const ScopedUnset&) = delete;

private:
    std::vector<std::pair<std::string, std::string>> saved_;
};

TEST(SDLVideoDriver, WithoutAnyDisplayTheVideoSystemStartsWithoutWritingToTheTerminal) {
    // It needs a name: an unnamed temporary would put the variables back at the end of this
    // statement, before SDL starts.
    const ScopedUnset noDisplay{"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_RUNTIME_DIR",
                                "SDL_VIDEODRIVER"};
    ::testing::internal::CaptureStderr();
    const bool started = ui::sdl::initVideoSubsystem();
    // The name is copied while the subsystem runs, as it is asked for again after the quit by no
    // one. A failed start leaves it empty, which the test accepts.
    const std::string driver = started && SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // Quitting comes before the captured text is read, so anything written while shutting down is
    // caught too.
    if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_NE(driver, "wayland");
    EXPECT_EQ(SDL_GetHint(SDL_HINT_VIDEODRIVER), nullptr) << "the driver list served that start only";
}

}  // namespace
