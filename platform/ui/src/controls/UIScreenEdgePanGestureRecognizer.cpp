/*
 * Limits a pan gesture to touches that start close to a window edge. The first touch records in
 * startEdge_ which edges it was near, the base class then handles the touch, and the recognizer
 * fails at once if none of those edges is among the wanted ones. mayBegin reads the same recorded
 * edges and accepts a movement only when it heads inward.
 */
#include "ui/UIScreenEdgePanGestureRecognizer.hpp"

#include <cmath>

#include "ui/UIWindow.hpp"

namespace ui {

void UIScreenEdgePanGestureRecognizer::touchesBegan(const UITouchSet& touches, const UIEvent& event) {
    if (numberOfTouches() == 0 && !touches.empty()) {
        startEdge_ = UIRectEdge::none;
        if (auto window = touches.front()->window()) {
            const CGPoint point = touches.front()->locationInWindow();
            const CGRect bounds = window->bounds();
            // The four tests are independent, so a touch in a corner records two edges and can
            // start the pan from either.
            if (point.x - bounds.minX() <= edgeRegion) startEdge_ |= UIRectEdge::left;
            if (bounds.maxX() - point.x <= edgeRegion) startEdge_ |= UIRectEdge::right;
            if (point.y - bounds.minY() <= edgeRegion) startEdge_ |= UIRectEdge::top;
            if (bounds.maxY() - point.y <= edgeRegion) startEdge_ |= UIRectEdge::bottom;
        }
    }
    UIPanGestureRecognizer::touchesBegan(touches, event);
    if (state() == UIGestureRecognizerState::possible && (startEdge_ & edges) == UIRectEdge::none)
        setState(UIGestureRecognizerState::failed);
}

bool UIScreenEdgePanGestureRecognizer::mayBegin(CGPoint moved) const {
    const UIRectEdge from = startEdge_ & edges;
    // Away from the edge, and more across it than along it.
    if (contains(from, UIRectEdge::left) && moved.x > std::abs(moved.y)) return true;
    if (contains(from, UIRectEdge::right) && -moved.x > std::abs(moved.y)) return true;
    if (contains(from, UIRectEdge::top) && moved.y > std::abs(moved.x)) return true;
    if (contains(from, UIRectEdge::bottom) && -moved.y > std::abs(moved.x)) return true;
    return false;
}

}  // namespace ui
