#include "LayerAnimationEngine.hpp"

#include <algorithm>
#include <cmath>

#include "FrameTicker.hpp"
#include "LayerAnimationEntry.hpp"
#include "MovingLayerRaster.hpp"
#include "ui/CALayer.hpp"

namespace ui {

LayerAnimationEngine& LayerAnimationEngine::shared() {
    static LayerAnimationEngine engine;
    return engine;
}

void LayerAnimationEngine::track(const std::shared_ptr<CALayer>& layer) {
    if (known_.insert(layer).second) layers_.push_back(layer);
    if (!token_) token_ = FrameTicker::shared().addListener([this](double, bool) { tick(); });
    // Wake up exactly when the earliest animation of this layer ends, where that is known.
    const double now = layer->localTime();
    for (const auto& entry : layer->animations_) {
        const CAAnimation& a = *entry->animation;
        const double end = a.beginTime + (a.activeDuration() - a.timeOffset) / (a.speed != 0 ? a.speed : 1);
        if (std::isfinite(end) && a.speed > 0 && layer->speed_ == 1 && end > now) {
            // The layer's time runs with media time here, so the end is as far off in both.
            FrameTicker::shared().requestDeadline(foundation::toSeconds(foundation::Clock::shared()->now()) +
                                                  end - now);
        }
    }
}

void LayerAnimationEngine::advance(CALayer& layer) {
    const double now = layer.localTime();
    auto entries = layer.animations_;  // callbacks may add or remove animations
    for (const auto& entry : entries) {
        if (entry->ended) continue;
        CAAnimation& a = *entry->animation;
        const double elapsed = now - a.beginTime;
        if (!entry->started && elapsed >= 0) {
            entry->started = true;
            if (a.delegate) a.delegate->animationDidStart(a);
        }
        if (!a.isFinished(elapsed)) continue;
        auto it = std::find(layer.animations_.begin(), layer.animations_.end(), entry);
        if (it == layer.animations_.end()) continue;
        layer.finishEntry(std::size_t(it - layer.animations_.begin()), true);
    }
}

void LayerAnimationEngine::tick() {
    auto layers = layers_;
    for (const auto& weak : layers)
        if (auto layer = weak.lock()) advance(*layer);
    std::erase_if(layers_, [this](const std::weak_ptr<CALayer>& w) {
        auto layer = w.lock();
        const bool done = !layer || std::none_of(layer->animations_.begin(), layer->animations_.end(),
                                                 [](const auto& e) { return !e->ended; });
        if (done) known_.erase(w);
        return done;
    });
    CALayer::noteChange();
    // Nothing moves any more: the rasters of moving layers are of no further use.
    if (layers_.empty()) MovingLayerRaster::releaseAll();
    if (layers_.empty() && token_) {
        FrameTicker::shared().removeListener(*token_);
        token_.reset();
    }
}

}  // namespace ui
