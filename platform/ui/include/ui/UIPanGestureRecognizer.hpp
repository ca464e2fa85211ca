#pragma once

#include <deque>

#include "ui/UIGestureRecognizer.hpp"

namespace ui {

// A continuous drag: it begins once the fingers' centroid has moved `hysteresis` points from
// where they went down. Translation is measured from there; velocity from the last tenth of
// a second of samples, in points per second.
class UIPanGestureRecognizer : public UIGestureRecognizer {
public:
    static constexpr CGFloat hysteresis = 10;
    static constexpr double velocityWindow = 0.1;

    using UIGestureRecognizer::UIGestureRecognizer;

    std::size_t minimumNumberOfTouches = 1;
    std::size_t maximumNumberOfTouches = static_cast<std::size_t>(-1);

    CGPoint translation(const UIView* view) const;
    void setTranslation(CGPoint translation, const UIView* view);
    CGPoint velocity(const UIView* view) const;

    void touchesBegan(const UITouchSet& touches, const UIEvent& event) override;
    void touchesMoved(const UITouchSet& touches, const UIEvent& event) override;
    void touchesEnded(const UITouchSet& touches, const UIEvent& event) override;
    void touchesCancelled(const UITouchSet& touches, const UIEvent& event) override;
    void reset() override;

protected:
    // Whether the gesture may begin at this movement (screen-edge pans add their condition).
    virtual bool mayBegin(CGPoint /*translationInWindow*/) const { return true; }
    CGPoint startInWindow() const { return start_; }

private:
    struct Sample {
        double time;
        CGPoint location;
    };
    CGPoint start_;
    // The window point that counts as zero translation (moved by setTranslation).
    CGPoint origin_;
    std::deque<Sample> samples_;
    bool tracking_ = false;

    void record(double time);
    CGPoint centroid() const { return location(nullptr); }
};

}  // namespace ui
