#pragma once

#include <chrono>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <memory>
#include <optional>

#include "foundation/Clock.hpp"
#include "foundation/Error.hpp"
#include "ui/CGContext.hpp"
#include "ui/CGImage.hpp"
#include "ui/CGSize.hpp"

namespace ui {

class UIApplication;
class UIWindowScene;

// What shows the app's windows: a desktop window (`SDLHost`) or nothing at all
// (`HeadlessHost`). Both draw the same way: once per turn of the main run loop, after layout,
// a host that is showing checks whether anything drawable changed (a layer property, a
// pending display, a running animation or display link) and, at most once per display
// refresh on the shared clock, draws the scene's visible windows back to front by level into
// one frame and presents it. Main thread only.
class Host : public std::enable_shared_from_this<Host> {
public:
    // One refresh of the simulated display.
    static constexpr double frameInterval = 1.0 / 60.0;

    virtual ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    const std::shared_ptr<UIApplication>& application() const { return application_; }
    std::shared_ptr<UIWindowScene> scene() const;
    virtual bool hasWindow() const = 0;
    // Brings the window to the front (another launch handed this instance its link).
    virtual void raise() {}

    // Starts and stops drawing frames as things change.
    void start();
    void stop();
    bool isStarted() const { return observer_.has_value(); }
    // Frames drawn and presented since the host was made.
    std::uint64_t framesPresented() const { return frames_; }
    // Wall time spent composing and presenting those frames (after their layout), so that a
    // caller timing a stretch of the loop can tell the drawing from the rest.
    std::chrono::steady_clock::duration composingTime() const { return composing_; }
    // Draws a frame at the next refresh even when nothing drawable changed (a resized window,
    // or a caller that wants to know when the scene as it is now has been presented).
    void setNeedsFrame() { forced_ = true; }

    // The visible windows as they look once the loop has settled (queued work run, layout
    // done, pending displays drawn), at the screen's scale.
    std::expected<CGImage, foundation::Error> snapshot();
    // `snapshot` written as a PNG (written beside, then renamed into place).
    std::expected<void, foundation::Error> screenshot(const std::filesystem::path& path);

protected:
    explicit Host(std::shared_ptr<UIApplication> application);

    // The frame's size in pixels and the pixels per point it is drawn at.
    virtual CGSize framePixelSize() const = 0;
    virtual void present(CGContext& frame) = 0;
    // Whether frames are drawn into pixels. When not, a frame still lays out, counts and keeps
    // its refresh timing, but draws nothing, and `presentWithoutPixels` stands in for `present`.
    virtual bool drawsFramePixels() const { return true; }
    virtual void presentWithoutPixels() {}
    // Runs once per loop turn before the frame decision (input state, text input).
    virtual void beforeFrame() {}

private:
    std::shared_ptr<UIApplication> application_;
    std::optional<std::size_t> observer_;
    std::optional<CGContext> frame_;
    std::optional<foundation::Duration> lastFrameTime_;
    std::optional<std::uint64_t> presentedChange_;
    std::optional<foundation::Clock::Token> pendingWake_;
    std::weak_ptr<foundation::Clock> wakeClock_;
    std::uint64_t frames_ = 0;
    std::chrono::steady_clock::duration composing_{};
    bool forced_ = true;

    void turn();
    void drawFrame();
    bool composeFrame(const UIWindowScene& scene);
    void cancelWake();
};

}  // namespace ui
