#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace ui {

class CALayer;

// Keeps the layers that have animations and, on each frame tick, starts and ends their
// animations at the frame's time: delegates hear of starts and stops, finished animations
// leave their layers, transactions learn their animations are done.
class LayerAnimationEngine {
public:
    static LayerAnimationEngine& shared();

    void track(const std::shared_ptr<CALayer>& layer);
    // Starts and ends `layer`'s animations as of now.
    static void advance(CALayer& layer);
    // Whether some layer has an animation that has not ended: something on screen moves.
    bool animates() const { return !layers_.empty(); }

private:
    LayerAnimationEngine() = default;
    void tick();

    // In the order first tracked (their animations start and end in that order each tick), and
    // the same layers by owner, to tell a known one without locking every other: an interactive
    // transition adds its animations again every frame.
    std::vector<std::weak_ptr<CALayer>> layers_;
    std::set<std::weak_ptr<CALayer>, std::owner_less<>> known_;
    std::optional<std::size_t> token_;
};

}  // namespace ui
