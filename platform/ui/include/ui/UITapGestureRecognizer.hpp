#pragma once

#include <memory>

#include "foundation/Timer.hpp"
#include "ui/UIGestureRecognizer.hpp"

namespace ui {

// Recognises `numberOfTapsRequired` taps of `numberOfTouchesRequired` fingers. It fails when a
// finger strays, or when the next tap does not start within the tap interval.
class UITapGestureRecognizer : public UIGestureRecognizer {
public:
    static constexpr CGFloat allowableMovement = 10;
    static constexpr double maximumTapInterval = 0.35;

    using UIGestureRecognizer::UIGestureRecognizer;
    ~UITapGestureRecognizer() override;

    int numberOfTapsRequired = 1;
    int numberOfTouchesRequired = 1;

    void touchesBegan(const UITouchSet& touches, const UIEvent& event) override;
    void touchesMoved(const UITouchSet& touches, const UIEvent& event) override;
    void touchesEnded(const UITouchSet& touches, const UIEvent& event) override;
    void touchesCancelled(const UITouchSet& touches, const UIEvent& event) override;
    void reset() override;

private:
    int taps_ = 0;
    int touchesThisTap_ = 0;
    CGPoint start_;
    std::shared_ptr<foundation::Timer> timer_;

    void startIntervalTimer();
    void stopTimer();
};

}  // namespace ui
