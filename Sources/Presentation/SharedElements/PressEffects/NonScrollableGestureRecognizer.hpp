#pragma once

#include <optional>

#include "ui/CGPoint.hpp"
#include "ui/UIGestureRecognizer.hpp"

namespace zova {

// A press that gives way to vertical scrolling: it begins on touch-down and ends on lift, but
// cancels itself once the finger has moved more than `verticalSlop` points up or down from
// where it began. It never prevents other recognisers.
class NonScrollableGestureRecognizer : public ui::UIGestureRecognizer {
public:
    static constexpr ui::CGFloat verticalSlop = 10;

    NonScrollableGestureRecognizer() = default;
    explicit NonScrollableGestureRecognizer(Action action) : UIGestureRecognizer(std::move(action)) {}

    const std::optional<ui::CGPoint>& initialTouchPoint() const { return initialTouchPoint_; }

    bool canPrevent(const ui::UIGestureRecognizer& /*other*/) const override { return false; }
    void touchesBegan(const ui::UITouchSet& touches, const ui::UIEvent& event) override;
    void touchesMoved(const ui::UITouchSet& touches, const ui::UIEvent& event) override;
    void touchesEnded(const ui::UITouchSet& touches, const ui::UIEvent& event) override;
    void touchesCancelled(const ui::UITouchSet& touches, const ui::UIEvent& event) override;
    void reset() override;

private:
    std::optional<ui::CGPoint> initialTouchPoint_;
};

}  // namespace zova
