#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>

#include <cairo.h>

namespace ui {

// The pixel memory of large bitmaps, kept once a bitmap lets it go and handed, cleared, to the
// next bitmap of about its size (at most half as large again as needed). Memory fresh from the
// system costs a page fault on every page its first drawing touches: a screen-wide raster at
// scale 3 (several megabytes) spends longer faulting its pages in than painting them, and more
// so while other threads fault at the same time. Fresh memory is therefore mapped with its
// pages put in place at once, and clearing memory already in use costs a fraction of either.
// At most `keptBytesLimit` stays kept; the longest-kept memory goes first, and memory nobody
// took for `keptIdleLimit` goes back to the system, so a screen at rest after a transition does
// not hold it.
class PixelMemoryRecycler {
public:
    // Bitmaps smaller than this are made as usual (the allocator keeps such memory anyway).
    static constexpr std::size_t minBytes = std::size_t{1} << 20;
    // Room for every raster of a card growing into its screen at scale 3 (the screen's 11 MB,
    // two covers' 5 MB each, the column fading in at 14 MB): under 32 MB the column's memory
    // went when the others were let go, and its raster faulted fresh pages in on each reveal.
    static constexpr std::size_t keptBytesLimit = std::size_t{48} << 20;
    static constexpr std::chrono::seconds keptIdleLimit{10};

    // A cleared ARGB surface of `width` x `height` whose memory goes back to the recycler when
    // the surface is destroyed; nullptr when it is too small to recycle or there is no memory.
    // Main thread: it also plans the look, on the main queue, for memory kept too long.
    static cairo_surface_t* makeSurface(int width, int height);
    // The memory kept for the next bitmaps now.
    static std::size_t keptBytes();
    // Lets all kept memory go (when memory runs short). Main thread.
    static void releaseKept();
};

}  // namespace ui
