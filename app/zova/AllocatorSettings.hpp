#pragma once

// How the app sets up its memory allocator, in one place: the app calls it first thing, and
// the benches that measure what users see call it too, so they time the same allocator.
#include <malloc.h>

namespace zova::app {

// Blocks from this size on are mapped on their own (a bitmap of 256 × 256 pixels and up).
inline constexpr int bitmapMmapThreshold = 256 * 1024;

inline void useAppAllocatorSettings() {
    // At most twelve malloc arenas instead of eight per processor: the worker threads that decode
    // and draw images each kept their own arena of freed blocks (~20 MB of the launch's peak
    // memory with one per thread). Twelve, not fewer: a long catalogue list is read on up to
    // twelve threads at once, which otherwise wait for each other's arena lock.
    ::mallopt(M_ARENA_MAX, 12);
    // Bitmaps (a layer's backing store, a decoded cover, a frame) come from mmap and go back to
    // the system when freed. Left to itself, malloc raises this threshold to the largest block
    // freed so far, and later bitmaps of up to that size are carved from the heap, whose freed
    // holes stay resident (a 10-minute walk through the screens kept ~150 MB of them).
    ::mallopt(M_MMAP_THRESHOLD, bitmapMmapThreshold);
}

}  // namespace zova::app
