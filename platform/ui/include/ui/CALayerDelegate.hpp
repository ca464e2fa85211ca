#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "ui/CGImage.hpp"

namespace ui {

class CAAnimation;
class CALayer;
class CGContext;

// What a layer asks of the object that manages it (a view manages its backing layer).
class CALayerDelegate {
public:
    virtual ~CALayerDelegate() = default;
    // Fills the layer's contents itself; true when it did (then `draw` is not asked).
    virtual bool display(CALayer& /*layer*/) { return false; }
    // Draws the layer's contents into `context` (sized to the bounds, at the contents scale).
    virtual void draw(CALayer& /*layer*/, CGContext& /*context*/) {}
    // Pixels holding exactly what `draw` would paint into a cleared `width × height` bitmap
    // (the bounds at the contents scale), taken as the contents as they are instead of a
    // painted copy; or pixels of another size that `draw` would scale onto the whole bitmap
    // (a stand-in for a picture not drawn yet), taken as they are when the layer scales its
    // contents onto its bounds; nothing to draw as usual.
    virtual std::optional<CGImage> contentsAsDrawn(CALayer& /*layer*/, std::size_t /*width*/,
                                                   std::size_t /*height*/) {
        return std::nullopt;
    }
    virtual void layoutSublayers(CALayer& /*layer*/) {}
    // The action for a change of `key`: nothing to keep looking (the layer's actions, then its
    // default), a null animation for "no action", or the animation to run.
    virtual std::optional<std::shared_ptr<CAAnimation>> action(CALayer& /*layer*/, std::string_view /*key*/) {
        return std::nullopt;
    }
};

}  // namespace ui
