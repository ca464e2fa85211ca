#pragma once

#include "ui/CGPoint.hpp"
#include "ui/UIGestureRecognizer.hpp"

namespace zova {

// Begins on touch-down and cancels once the finger has moved more than `verticalSlop` points
// vertically (window coordinates); horizontal movement is ignored and no changed state is
// reported. Only the first finger of a sequence counts. It never prevents scrolling.
class TouchDownRecognizer : public ui::UIGestureRecognizer {
public:
    static constexpr ui::CGFloat verticalSlop = 10;

    TouchDownRecognizer() = default;
    explicit TouchDownRecognizer(Action action) : UIGestureRecognizer(std::move(action)) {}

    ui::CGPoint beginPoint() const { return beginPoint_; }

    bool canPrevent(const ui::UIGestureRecognizer& /*other*/) const override { return false; }
    void touchesBegan(const ui::UITouchSet& touches, const ui::UIEvent& event) override;
    void touchesMoved(const ui::UITouchSet& touches, const ui::UIEvent& event) override;
    void touchesEnded(const ui::UITouchSet& touches, const ui::UIEvent& event) override;
    void touchesCancelled(const ui::UITouchSet& touches, const ui::UIEvent& event) override;

private:
    ui::CGPoint beginPoint_{};
};

}  // namespace zova
