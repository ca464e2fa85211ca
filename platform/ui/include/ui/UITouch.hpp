#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/CGPoint.hpp"

namespace ui {

class UIView;
class UIWindow;
class UIGestureRecognizer;

enum class UITouchPhase { began, moved, stationary, ended, cancelled };

// One finger on the screen, from touch-down to lift-off. Locations are kept in the window's
// coordinates and converted on request, so a touch stays meaningful while views move.
// The touch dispatcher creates and updates touches; everyone else reads them.
class UITouch {
public:
    UITouch(std::uint64_t identifier, const std::shared_ptr<UIWindow>& window, CGPoint location,
            double timestamp);

    std::uint64_t identifier() const { return identifier_; }
    UITouchPhase phase() const { return phase_; }
    // In `view`'s coordinates; nullptr: the window's.
    CGPoint location(const UIView* view) const;
    CGPoint previousLocation(const UIView* view) const;
    CGPoint locationInWindow() const { return location_; }
    int tapCount() const { return tapCount_; }
    // Seconds on the shared clock when the touch last changed.
    double timestamp() const { return timestamp_; }
    std::shared_ptr<UIView> view() const { return view_.lock(); }
    std::shared_ptr<UIWindow> window() const { return window_.lock(); }
    // The recognisers that receive this touch (fixed when it begins).
    std::vector<std::shared_ptr<UIGestureRecognizer>> gestureRecognizers() const;

    // The dispatcher's side.
    void update(UITouchPhase phase, CGPoint location, double timestamp);
    void setView(const std::shared_ptr<UIView>& view) { view_ = view; }
    void setTapCount(int count) { tapCount_ = count; }
    void setGestureRecognizers(std::vector<std::weak_ptr<UIGestureRecognizer>> recognizers) {
        recognizers_ = std::move(recognizers);
    }

private:
    std::uint64_t identifier_;
    std::weak_ptr<UIWindow> window_;
    std::weak_ptr<UIView> view_;
    std::vector<std::weak_ptr<UIGestureRecognizer>> recognizers_;
    UITouchPhase phase_ = UITouchPhase::began;
    CGPoint location_;
    CGPoint previous_;
    double timestamp_;
    int tapCount_ = 1;
};

// The touches of one delivery (the platform's set of touches).
using UITouchSet = std::vector<std::shared_ptr<UITouch>>;

}  // namespace ui
