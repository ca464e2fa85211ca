#pragma once

#include <cstddef>

namespace ui {

// While a layer is drawn under a scale that an animation changes every frame (a screen growing
// out of a card, a view resized by a transition), the compositor paints what the layer holds
// once, into a raster at the size it comes to rest at, and lays that raster over scaled on
// every frame instead of drawing its gradients, clips and text again. Only a layer whose
// content does not change underneath is drawn so. A raster goes when its layer comes to rest or
// stops being painted; all of them together stay within a budget of bytes.
struct MovingLayerRasters {
    // One raster at most (a phone screen at scale 3 is about 12 MB), and all together.
    static constexpr std::size_t maxRasterBytes = 16u << 20;
    static constexpr std::size_t budgetBytes = 32u << 20;
    // A raster is painted again larger once it would be magnified past this.
    static constexpr double maxMagnification = 1.25;

    // The bytes all rasters of moving layers hold now, together.
    static std::size_t totalBytes();
};

}  // namespace ui
