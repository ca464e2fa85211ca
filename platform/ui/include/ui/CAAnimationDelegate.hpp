#pragma once

namespace ui {

class CAAnimation;

// Told when an animation starts and when it stops: `finished` is false when it was removed
// (or replaced under its key) before running to its end.
class CAAnimationDelegate {
public:
    virtual ~CAAnimationDelegate() = default;
    virtual void animationDidStart(CAAnimation& /*animation*/) {}
    virtual void animationDidStop(CAAnimation& /*animation*/, bool /*finished*/) {}
};

}  // namespace ui
