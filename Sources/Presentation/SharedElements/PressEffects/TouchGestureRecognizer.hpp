#pragma once

#include "ui/UIGestureRecognizer.hpp"

namespace zova {

// Reports raw touch phases: begins on touch-down, changes while the finger moves inside the
// view, ends on lift, and (with `cancelWhenOutside`) cancels once the finger leaves the view's
// bounds. It never prevents another recogniser, so scrolling and buttons underneath still work.
class TouchGestureRecognizer : public ui::UIGestureRecognizer {
public:
    TouchGestureRecognizer() = default;
    explicit TouchGestureRecognizer(Action action) : UIGestureRecognizer(std::move(action)) {}

    bool cancelWhenOutside = true;

    bool canPrevent(const ui::UIGestureRecognizer& /*other*/) const override { return false; }
    void touchesBegan(const ui::UITouchSet& touches, const ui::UIEvent& event) override;
    void touchesMoved(const ui::UITouchSet& touches, const ui::UIEvent& event) override;
    void touchesEnded(const ui::UITouchSet& touches, const ui::UIEvent& event) override;
    void touchesCancelled(const ui::UITouchSet& touches, const ui::UIEvent& event) override;
};

}  // namespace zova
