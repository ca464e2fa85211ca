#pragma once

#include <optional>

#include "ui/CGFloat.hpp"
#include "ui/CGImage.hpp"

namespace ui {

class CALayer;
class CGContext;

// Paints a layer tree as it looks now (presentation values) into a context: shadow,
// background, contents, the class's own drawing, sublayers by z position, border; opacity
// as a group, masks and rounded clipping, 3-D transforms flattened to the affine transform
// that best matches their projection (enough for card flips and perspective tilts).
class LayerRenderer {
public:
    // `layer` in its superlayer's coordinates.
    static void render(CALayer& layer, CGContext& context);
    // The layer's look in its own bounds (without its own transform, opacity or shadow), as
    // transitions capture it; nothing for an empty layer.
    static std::optional<CGImage> snapshot(CALayer& layer, CGFloat scale);
    static CGFloat snapshotScale();
    // Lets go of what `layer` can make again: the renderer's caches and, with `ownDrawing`, its
    // contents (drawn again by `display()` when it is next painted). Notes no change.
    static void releaseRemakablePixels(CALayer& layer, bool ownDrawing);
};

}  // namespace ui
