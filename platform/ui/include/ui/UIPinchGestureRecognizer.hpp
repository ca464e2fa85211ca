#pragma once

#include "ui/UIGestureRecognizer.hpp"

namespace ui {

// Two fingers moving apart or together: begins once their distance changed by `hysteresis`
// points; `scale` is the distance now over the distance when they went down.
class UIPinchGestureRecognizer : public UIGestureRecognizer {
public:
    static constexpr CGFloat hysteresis = 8;

    using UIGestureRecognizer::UIGestureRecognizer;

    CGFloat scale() const { return scale_; }
    void setScale(CGFloat scale);
    // Scale per second, from the last two changes.
    CGFloat velocity() const { return velocity_; }

    void touchesBegan(const UITouchSet& touches, const UIEvent& event) override;
    void touchesMoved(const UITouchSet& touches, const UIEvent& event) override;
    void touchesEnded(const UITouchSet& touches, const UIEvent& event) override;
    void touchesCancelled(const UITouchSet& touches, const UIEvent& event) override;
    void reset() override;

private:
    CGFloat startDistance_ = 0;
    CGFloat scaleBase_ = 1;
    CGFloat scale_ = 1;
    CGFloat velocity_ = 0;
    double lastTime_ = 0;

    CGFloat distance() const;
};

}  // namespace ui
