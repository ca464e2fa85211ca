#pragma once

#include <memory>

#include "ui/UIPanGestureRecognizer.hpp"

namespace ui {
class UIScrollView;
}

namespace ui::scroll {

// A scroll view's drag recogniser. It tells the scroll view when a finger lands (to catch a
// moving content) and lifts, and begins only along an axis the scroll view can scroll, so a
// horizontal scroll view inside a vertical one leaves vertical drags to the outer one.
class ScrollPanGestureRecognizer : public UIPanGestureRecognizer {
public:
    explicit ScrollPanGestureRecognizer(std::weak_ptr<UIScrollView> scrollView);

    void touchesBegan(const UITouchSet& touches, const UIEvent& event) override;
    void touchesMoved(const UITouchSet& touches, const UIEvent& event) override;
    void touchesEnded(const UITouchSet& touches, const UIEvent& event) override;
    void touchesCancelled(const UITouchSet& touches, const UIEvent& event) override;
    void reset() override;

    // Seconds on the shared clock when the fingers last moved.
    double lastMoveTime() const { return lastMove_; }

protected:
    bool mayBegin(CGPoint translationInWindow) const override;

private:
    std::weak_ptr<UIScrollView> scrollView_;
    double lastMove_ = 0;
    bool touching_ = false;
    void lifted();
};

}  // namespace ui::scroll
