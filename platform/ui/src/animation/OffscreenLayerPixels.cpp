#include "ui/OffscreenLayerPixels.hpp"

#include <unordered_map>
#include <vector>

#include "LayerRenderer.hpp"
#include "foundation/RunLoop.hpp"
#include "ui/CALayer.hpp"

namespace ui {
namespace {

struct Kept {
    std::uint64_t paintedFrame = 0;
    bool ownDrawing = false;
    bool rendererCaches = false;
    // What the drawing was made for: drawn again at another size it would not be the same
    // picture (a layer that is not redrawn when it grows shows its old drawing stretched).
    CGSize drawnSize;
    CGFloat drawnScale = 0;
};

bool drawsTheSameAgain(const CALayer& layer, const Kept& kept) {
    return layer.bounds().size == kept.drawnSize && layer.contentsScale() == kept.drawnScale;
}

// Only the main thread's layers are counted: a layer tree drawn on another thread (an image
// rendered off the main thread) is not a window's.
struct Registry {
    std::uint64_t frame = 0;
    std::unordered_map<const CALayer*, Kept> layers;  // each is forgotten as it goes
};

Registry& registry() {
    static auto* instance = new Registry();  // layers held by statics go after it otherwise
    return *instance;
}

}  // namespace

void OffscreenLayerPixels::beginFrame() { ++registry().frame; }

void OffscreenLayerPixels::contentsChanged(CALayer& layer, bool ownDrawing) {
    if (!foundation::RunLoop::isMainThread()) return;
    auto& layers = registry().layers;
    if (ownDrawing) {
        auto& kept = layers[&layer];
        kept.ownDrawing = true;
        kept.paintedFrame = registry().frame;
        kept.drawnSize = layer.bounds().size;
        kept.drawnScale = layer.contentsScale();
        return;
    }
    auto found = layers.find(&layer);
    if (found == layers.end()) return;
    found->second.ownDrawing = false;
    if (!found->second.rendererCaches) layers.erase(found);
}

void OffscreenLayerPixels::painted(CALayer& layer, bool keepsRendererCaches) {
    if (!foundation::RunLoop::isMainThread()) return;
    auto& layers = registry().layers;
    auto found = layers.find(&layer);
    if (found == layers.end()) {
        if (!keepsRendererCaches) return;
        found = layers.emplace(&layer, Kept{}).first;
    }
    found->second.paintedFrame = registry().frame;
    found->second.rendererCaches = keepsRendererCaches;
    if (!found->second.ownDrawing && !keepsRendererCaches) layers.erase(found);
}

void OffscreenLayerPixels::forget(const CALayer& layer) {
    if (!foundation::RunLoop::isMainThread()) return;
    registry().layers.erase(&layer);
}

std::size_t OffscreenLayerPixels::releaseUnpainted() {
    auto& state = registry();
    if (state.frame <= framesKept) return 0;
    const std::uint64_t oldest = state.frame - framesKept;
    std::vector<std::pair<CALayer*, bool>> unpainted;
    for (const auto& [layer, kept] : state.layers)
        if (kept.paintedFrame < oldest)
            unpainted.emplace_back(const_cast<CALayer*>(layer),
                                   kept.ownDrawing && drawsTheSameAgain(*layer, kept));
    for (const auto& [layer, ownDrawing] : unpainted) {
        state.layers.erase(layer);
        LayerRenderer::releaseRemakablePixels(*layer, ownDrawing);
    }
    return unpainted.size();
}

std::size_t OffscreenLayerPixels::retainedCount() { return registry().layers.size(); }

}  // namespace ui
