#pragma once

#include <cstddef>

namespace ui {

// Large composites (an image, a faded group or a filled box over many device pixels) are split
// into full-width strips of rows painted side by side on a few threads. Each pixel is computed
// exactly as one composite computes it, so the pixels are the same either way; composites whose
// clip or path could not be laid again exactly on a strip are painted whole.
struct CGParallelCompositing {
    // Below this many device pixels a composite is painted whole: the threads' hand-over, and
    // pixels that then sit in other cores' caches, cost more than the threads save.
    static constexpr std::size_t defaultMinimumPixels = 500'000;

    // The device pixels from which a composite is split (0: never split). Process-wide.
    static void setMinimumPixels(std::size_t pixels);
    static std::size_t minimumPixels();
    // The strips a split composite is cut into (at least 2), spread over the threads; 0 (the
    // default) chooses by the composite's size.
    static void setStripCount(std::size_t strips);
    static std::size_t stripCount();
    // How many composites have been painted in strips so far, process-wide.
    static std::size_t splitComposites();

    // Composites too small to split, of what moves with an animation (see CGDrawingInMotion.hpp)
    // and drawn on the main thread, are handed whole to other threads from this many device
    // pixels and the drawing goes on at once (0: never). Each is painted
    // by the same calls on the same pixels, and only while it overlaps none still being
    // painted, so the pixels are those of painting in order; whatever else touches the pixels
    // (or reads them) waits for those painted ahead first. Smaller ones are painted at once:
    // handing them over costs more than painting them.
    static constexpr std::size_t defaultAheadMinimumPixels = 4'000;
    static void setAheadMinimumPixels(std::size_t pixels);
    static std::size_t aheadMinimumPixels();
    // How many composites have been painted ahead so far, process-wide.
    static std::size_t aheadComposites();
    // While held, the threads leave the composites handed to them alone: each is painted by the
    // drawing thread when something first needs it (for tests of what waits for them).
    static void holdAheadWorkers(bool held);
};

}  // namespace ui
