#pragma once

#include <memory>

#include "ui/CGPoint.hpp"
#include "ui/CGVector.hpp"

namespace ui {

class UIWindow;

enum class UIScrollEventPhase { began, changed, ended };

// A scroll from a mouse wheel or a trackpad, as the window host reports it.
//
// The host hit-tests the view under the pointer and offers the event to it and then to each
// superview in turn that implements `UIScrollEventHandling`, until one takes it. A gesture
// starts with `began` (whose delta is already the first movement), carries on with `changed`
// and ends with `ended` (delta zero) once the wheel has been still for `quietInterval`.
struct UIScrollEvent {
    // How long a wheel must rest before the gesture ends.
    static constexpr double quietInterval = 0.15;
    // Points one wheel notch scrolls.
    static constexpr double pointsPerLine = 40;

    UIScrollEventPhase phase = UIScrollEventPhase::changed;
    // Where the pointer is, in the window's coordinates.
    CGPoint location;
    // How far the content should move under the viewport, in points: positive `dy` shows
    // what lies further down (a content offset grows by it), positive `dx` what lies right.
    CGVector delta;
    // True for a trackpad's fine-grained deltas, false for wheel notches.
    bool isPrecise = false;
    // Seconds on the shared clock.
    double timestamp = 0;
    std::weak_ptr<UIWindow> window;
};

// Implemented by views that scroll (a scroll view); answers whether it used the event.
class UIScrollEventHandling {
public:
    virtual ~UIScrollEventHandling() = default;
    virtual bool handleScrollEvent(const UIScrollEvent& event) = 0;
};

}  // namespace ui
