#pragma once

#include "ui/UIPanGestureRecognizer.hpp"
#include "ui/UIRectEdge.hpp"

namespace ui {

// A pan that starts within a few points of one of the window's `edges` and moves away from it.
class UIScreenEdgePanGestureRecognizer : public UIPanGestureRecognizer {
public:
    static constexpr CGFloat edgeRegion = 20;

    using UIPanGestureRecognizer::UIPanGestureRecognizer;

    UIRectEdge edges = UIRectEdge::none;

    void touchesBegan(const UITouchSet& touches, const UIEvent& event) override;

protected:
    bool mayBegin(CGPoint translationInWindow) const override;

private:
    UIRectEdge startEdge_ = UIRectEdge::none;
};

}  // namespace ui
