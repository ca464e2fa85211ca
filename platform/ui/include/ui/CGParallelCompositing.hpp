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
};

}  // namespace ui
