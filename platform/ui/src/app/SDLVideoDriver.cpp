#include "SDLVideoDriver.hpp"

#include <SDL.h>

#include <cstdlib>
#include <string>
#include <string_view>

namespace ui::sdl {
namespace {

constexpr std::string_view waylandDriver = "wayland";

bool isAbsolutePath(const char* path) { return path != nullptr && path[0] == '/'; }

// SDL's drivers in its own order, without Wayland, as a list SDL_VIDEODRIVER takes.
std::string driversWithoutWayland() {
    std::string drivers;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const char* name = SDL_GetVideoDriver(i);
        if (name == nullptr || std::string_view(name) == waylandDriver) continue;
        if (!drivers.empty()) drivers += ',';
        drivers += name;
    }
    return drivers;
}

}  // namespace

WaylandEnvironment currentWaylandEnvironment() {
    return {std::getenv("WAYLAND_SOCKET"), std::getenv("WAYLAND_DISPLAY"), std::getenv("XDG_RUNTIME_DIR")};
}

bool waylandIsReachable(const WaylandEnvironment& environment) {
    if (environment.socket != nullptr && environment.socket[0] != '\0') return true;
    return isAbsolutePath(environment.display) || isAbsolutePath(environment.runtimeDir);
}

bool initVideoSubsystem() {
    const bool driversNamed = std::getenv("SDL_VIDEODRIVER") != nullptr;
    if (driversNamed || waylandIsReachable(currentWaylandEnvironment()))
        return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // The hint serves this start only: a later start may find a Wayland session.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, driversWithoutWayland().c_str());
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    return started;
}

}  // namespace ui::sdl
