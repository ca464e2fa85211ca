#pragma once

#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "foundation/Error.hpp"
#include "ui/Host.hpp"

union SDL_Event;

namespace ui {

class HostInputRouter;

struct SDLHostOptions {
    std::string title = "Zova";
    // The window's size in points; the screen's size when absent. The screen follows the
    // window when it is resized.
    std::optional<CGSize> size;
    // A window without the desktop's frame and title bar, not resizable, moved by dragging
    // anywhere in it (a widget's, which takes no taps).
    bool borderless = false;
    // Draws with SDL's software renderer where the desktop offers it (else through the graphics
    // driver): the frames are drawn by the CPU and shown pixel for pixel, and it keeps the
    // graphics driver (tens of megabytes) out of the process.
    bool softwareRenderer = true;
    // Runs when the window's display goes away (the X server ended): on the main thread when it
    // meets the lost display, else on the thread that did once the main thread has not for a few
    // seconds. The process then ends with status 1 and one line on stderr, without its static
    // destructors: what must be saved is saved here.
    std::function<void()> whenDisplayIsLost = {};
};

// A desktop window on SDL2, with the real clock: the frame is drawn at the window's pixel
// density (HiDPI) and streamed to a texture. The mouse's left button is one finger, touch
// screens give fingers, the wheel scrolls (see `UIScrollEvent`), keys and text go to the first
// responder (text input is on while a text input is first). Focus, minimising and closing
// drive the application's lifecycle: closing terminates the app and stops the main run loop.
//
// While it lives, the main run loop waits in SDL's event queue. Works with SDL's dummy and
// offscreen video drivers too (SDL_VIDEODRIVER).
class SDLHost final : public Host {
public:
    static std::expected<std::shared_ptr<SDLHost>, foundation::Error> make(
        std::shared_ptr<UIApplication> application, SDLHostOptions options = {});
    ~SDLHost() override;

    bool hasWindow() const override { return true; }
    void raise() override;
    // The window's size in points and in pixels.
    CGSize windowSize() const;
    CGSize drawableSize() const;
    HostInputRouter& input();

    struct Impl;
    SDLHost(std::shared_ptr<UIApplication> application, std::unique_ptr<Impl> impl);

protected:
    CGSize framePixelSize() const override;
    void present(CGContext& frame) override;
    void beforeFrame() override;

private:
    std::unique_ptr<Impl> impl_;
    void handle(const SDL_Event& event);
    void windowEvent(const SDL_Event& event);
    void resized();
};

}  // namespace ui
