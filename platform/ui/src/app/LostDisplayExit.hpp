#pragma once

#include <SDL.h>

#include <functional>

namespace ui {

// The exit status of a process whose window's display went away.
inline constexpr int lostDisplayExitStatus = 1;

// Ends the process in order when its X display goes away (the X server ended, the desktop
// session closed). Xlib's own handler would call exit() from whichever thread met the lost
// connection, and static destructors would then tear down what the audio, network and timer
// threads still use. Instead, while this lives (made before the video system opens the display):
// `endInOrder` runs once, on the main thread when it meets the lost display (the app saves what
// it keeps), one line goes to stderr in place of Xlib's, and the process ends with
// `lostDisplayExitStatus` without running static destructors. A thread other than the main one
// that meets it first leaves the ending to the main thread, for a bounded time.
class LostDisplayExit {
public:
    explicit LostDisplayExit(std::function<void()> endInOrder);
    ~LostDisplayExit();
    LostDisplayExit(const LostDisplayExit&) = delete;
    LostDisplayExit& operator=(const LostDisplayExit&) = delete;

    // The connection of the window's display, while it is open: an Xlib call that meets it lost
    // while the app ends just fails (Xlib would otherwise exit there). Nothing for a window on
    // another video driver.
    class WindowDisplay {
    public:
        explicit WindowDisplay(SDL_Window* window);
        ~WindowDisplay();
        WindowDisplay(const WindowDisplay&) = delete;
        WindowDisplay& operator=(const WindowDisplay&) = delete;

    private:
        void* display_ = nullptr;
    };
};

}  // namespace ui
