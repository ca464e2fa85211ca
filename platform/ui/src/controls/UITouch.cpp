/*
 * Keeps a touch's current and previous points in the coordinates that a null view stands for, and
 * converts them only when a caller names a view.
 */
#include "ui/UITouch.hpp"

#include "ui/UIGestureRecognizer.hpp"
#include "ui/UIView.hpp"
#include "ui/UIWindow.hpp"

namespace ui {

UITouch::UITouch(std::uint64_t identifier, const std::shared_ptr<UIWindow>& window, CGPoint location,
                 double timestamp)
    : identifier_(identifier),
      window_(window),
      location_(location),
      previous_(location),
      timestamp_(timestamp) {}

CGPoint UITouch::location(const UIView* view) const {
    return view ? view->convertFrom(location_, nullptr) : location_;
}

CGPoint UITouch::previousLocation(const UIView* view) const {
    return view ? view->convertFrom(previous_, nullptr) : previous_;
}

std::vector<std::shared_ptr<UIGestureRecognizer>> UITouch::gestureRecognizers() const {
    std::vector<std::shared_ptr<UIGestureRecognizer>> found;
    for (const auto& weak : recognizers_) {
        // The recognizers are held weakly, so those already destroyed are left out.
        if (auto recognizer = weak.lock()) found.push_back(recognizer);
    }
    return found;
}

void UITouch::update(UITouchPhase phase, CGPoint location, double timestamp) {
    phase_ = phase;
    // Has to come before location_ is overwritten: at (10, 10), an update to (14, 10) leaves
    // previous_ at (10, 10).
    previous_ = location_;
    location_ = location;
    timestamp_ = timestamp;
}

}  // namespace ui
