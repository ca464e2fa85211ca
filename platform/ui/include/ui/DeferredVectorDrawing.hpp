#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "ui/CGImage.hpp"

namespace ui {

// Large vector pictures drawn while a frame is made are not drawn there: a cover drawn at a
// phone's width at scale 3 costs tens of milliseconds, several frames' worth. Within a frame
// (`FrameScope`, opened by the host around laying out and composing), a view that draws
// (`Requester`) and asks for a drawing of a vector picture at a pixel size not kept yet, over
// `inLinePixels`, gets the best drawing of the picture at hand, scaled (or a small one drawn
// at once when there is none), while the sharp one is drawn on a background thread. Once it
// is kept (in the shared `VectorRasterCache`, under its budget), the view is asked to draw
// again on the main thread, which notes a change so the host draws a frame.
//
// One drawing per picture and pixel size at a time, one after another: two views asking for
// the same drawing wait for the one, and a drawing found kept for another image of the same
// picture by the time its turn comes is not drawn again. A drawing nobody waits for any more
// (its picture gone, or every view that asked gone or asking for another size) is dropped before
// it starts, and its result thrown away when it ends. Outside a frame (a host's snapshot, a view
// rendered into an image, any drawing off the main thread) everything is drawn at once, as
// before.
class DeferredVectorDrawing {
public:
    // Pictures up to this many pixels (a square of 362) are drawn in the frame: a cover drawn
    // at 362 x 362 takes 2 ms, at 512 x 512 4 ms, at a phone's width (1170 x 1170) 20 ms
    // (bench/vector-drawing, load average 11).
    static constexpr std::size_t inLinePixels = std::size_t{1} << 17;

    // Drawings made in a frame on this thread may be deferred while one lives.
    class FrameScope {
    public:
        FrameScope();
        ~FrameScope();
        FrameScope(const FrameScope&) = delete;
        FrameScope& operator=(const FrameScope&) = delete;

    private:
        bool wasDeferring_;
    };

    // Everything is drawn at once while one lives, even within a frame (an image made of a view
    // keeps what it shows: a stand-in would stay in it).
    class InLineScope {
    public:
        InLineScope();
        ~InLineScope();
        InLineScope(const InLineScope&) = delete;
        InLineScope& operator=(const InLineScope&) = delete;

    private:
        bool wasInLine_;
    };

    // Who draws now, and how it is asked to draw again: `redraw(who)` on the main thread, while
    // `who` lives.
    using Redraw = void (*)(const std::shared_ptr<void>& who);
    class Requester {
    public:
        Requester(std::weak_ptr<void> who, Redraw redraw);
        ~Requester();
        Requester(const Requester&) = delete;
        Requester& operator=(const Requester&) = delete;

        const std::weak_ptr<void>& who() const { return who_; }
        Redraw redraw() const { return redraw_; }

    private:
        std::weak_ptr<void> who_;
        Redraw redraw_;
        const Requester* outer_;
    };

    // The drawing of one picture at one pixel size, to make off the main thread. `picture`
    // stands for the picture's life: once it is gone the drawing is not wanted.
    struct Drawing {
        std::uint64_t owner = 0;
        std::size_t width = 0;
        std::size_t height = 0;
        std::weak_ptr<const void> picture;
        std::function<std::optional<CGImage>()> draw;
    };

    // Whether a drawing of `pixels` pixels asked for now should be deferred.
    static bool shouldDefer(std::size_t pixels);
    // Defers `drawing` for the current requester (see `shouldDefer`): joins a drawing of the same
    // picture and size already asked for, and leaves any other the requester waited for.
    static void request(Drawing drawing);
    // The picture is gone: its drawings not yet started are dropped, a running one is thrown away.
    static void cancel(std::uint64_t owner);

    // Main thread: waits until every deferred drawing has ended (at most `timeout` seconds),
    // then asks the views waiting for them to draw again. For the screenshot tools and tests,
    // which want the same pixels every time.
    static void settle(double timeout = 10);
    // Drawings asked for and not ended yet.
    static std::size_t pending();
    // Drawings made since the process began (dropped ones are not).
    static std::uint64_t drawingsMade();
    // For tests that look at what a frame shows while its drawings wait: while held, the worker
    // starts no drawing (one already running ends). Let go before `settle`.
    static void holdWorker(bool held);
};

}  // namespace ui
