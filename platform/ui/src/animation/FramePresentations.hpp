#pragma once

#include <memory>

namespace ui {

class CALayer;

// The presentation copies of one frame's painting. Telling what opaque layers hide and painting
// ask for the same layers' looks; a copy applies every animation of its layer, so each layer's
// is made once while the frame is painted and nothing in the trees changes (any change lets go
// of them all).
class FramePresentations {
public:
    // Open while a frame is painted; nested ones share the outermost one's copies, which go
    // when it closes.
    class Scope {
    public:
        Scope();
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

    // The layer as it looks now; nullptr without animations (it looks as the model does).
    static std::shared_ptr<CALayer> of(const CALayer& model);
};

}  // namespace ui
