#pragma once

namespace ui::sdl {

// What the Wayland client library reads to find a compositor; null where a variable is unset.
struct WaylandEnvironment {
    const char* socket = nullptr;      // WAYLAND_SOCKET: a connection handed over by a parent
    const char* display = nullptr;     // WAYLAND_DISPLAY: a socket name, or a path when absolute
    const char* runtimeDir = nullptr;  // XDG_RUNTIME_DIR: where socket names are looked for
};

WaylandEnvironment currentWaylandEnvironment();

// Whether the Wayland client library can try a compositor at all. When it cannot (no socket
// handed over, no absolute socket path, no absolute runtime folder) it fails and writes an error
// to the terminal, so SDL is better off not trying it.
bool waylandIsReachable(const WaylandEnvironment& environment);

// Starts SDL's video subsystem. Unless SDL_VIDEODRIVER names the drivers, SDL tries its drivers
// in its own order, leaving out Wayland when it cannot be reached, so a desktop without a
// Wayland session (X11 only, or no display at all) keeps the terminal quiet.
bool initVideoSubsystem();

}  // namespace ui::sdl
