#pragma once

#include <cstddef>
#include <cstdint>

namespace ui {

class CALayer;

// The pixels layers keep between frames that they can make again: a backing store filled by
// `display()` and the renderer's caches (blurred shadows, resampled contents). A layer that was
// not painted in the last frames is off screen (a tab not shown, a screen under another, a cell
// waiting for reuse): it lets go of them and draws them again when it is next painted, so the
// memory a window keeps follows what it shows, not every screen visited. Releasing is not a
// change: nothing on screen differs. Contents set from outside are never released. Main thread.
class OffscreenLayerPixels {
public:
    // How many frames in a row a layer may go unpainted before it lets go.
    static constexpr std::uint64_t framesKept = 4;

    // The window compositor's count of frames: a new frame starts painting.
    static void beginFrame();
    // Layers unpainted for more than `framesKept` frames let go of their pixels; how many did.
    static std::size_t releaseUnpainted();
    // How many layers keep pixels they could make again.
    static std::size_t retainedCount();

    // For the layer and its renderer: `layer`'s contents became its own drawing (made by
    // `display()`) or were set from outside; it was painted (keeping renderer caches or not);
    // it is going.
    static void contentsChanged(CALayer& layer, bool ownDrawing);
    static void painted(CALayer& layer, bool keepsRendererCaches);
    static void forget(const CALayer& layer);
};

}  // namespace ui
