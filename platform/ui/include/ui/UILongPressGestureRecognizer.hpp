#pragma once

#include <memory>

#include "foundation/Timer.hpp"
#include "ui/UIGestureRecognizer.hpp"

namespace ui {

// A continuous gesture that begins once the fingers have been held `minimumPressDuration`
// (on the shared clock) without straying further than `allowableMovement`; it changes as they
// move and ends when they lift.
class UILongPressGestureRecognizer : public UIGestureRecognizer {
public:
    using UIGestureRecognizer::UIGestureRecognizer;
    ~UILongPressGestureRecognizer() override;

    double minimumPressDuration = 0.5;
    CGFloat allowableMovement = 10;
    int numberOfTouchesRequired = 1;

    void touchesBegan(const UITouchSet& touches, const UIEvent& event) override;
    void touchesMoved(const UITouchSet& touches, const UIEvent& event) override;
    void touchesEnded(const UITouchSet& touches, const UIEvent& event) override;
    void touchesCancelled(const UITouchSet& touches, const UIEvent& event) override;
    void reset() override;

private:
    CGPoint start_;
    std::shared_ptr<foundation::Timer> timer_;

    void pressed();
};

}  // namespace ui
