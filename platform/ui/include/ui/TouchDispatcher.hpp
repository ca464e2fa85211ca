#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/CGPoint.hpp"
#include "ui/UIGestureRecognizer.hpp"
#include "ui/UITouch.hpp"

namespace ui {

class UIWindow;

// One finger's change, as a host (the SDL window, the scripted driver) reports it, in the
// window's coordinates.
struct TouchSample {
    std::uint64_t identifier = 0;
    UITouchPhase phase = UITouchPhase::began;
    CGPoint location;
};

// Delivers touches the way the platform does: a new touch goes to the view hit-tested under
// it and to the recognisers of that view and its superviews; recognisers hear every change
// first, then the view itself (unless a recogniser delays or cancels its touches), which
// passes what it does not handle up its responder chain. The dispatcher also arbitrates
// between recognisers (see UIGestureRecognizer). Main thread only.
class TouchDispatcher {
public:
    // Taps closer together than this (in time and distance) count up `tapCount`.
    static constexpr double multipleTapInterval = 0.35;
    static constexpr CGFloat multipleTapDistance = 45;

    static TouchDispatcher& shared();

    // One event: the changes of several fingers at once (a pinch moves two).
    void send(const std::shared_ptr<UIWindow>& window, const std::vector<TouchSample>& samples);
    // Cancels every touch that is down (the window went away, the app was interrupted).
    void cancelAllTouches();
    std::size_t activeTouchCount() const;

    // A recogniser asks for a new state (UIGestureRecognizer::setState).
    void requestState(UIGestureRecognizer& recognizer, UIGestureRecognizerState state);

    TouchDispatcher();
    ~TouchDispatcher();
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;

private:
    struct State;
    std::unique_ptr<State> state_;

    void recognize(UIGestureRecognizer& recognizer, UIGestureRecognizerState state);
    void recognizerDidFail();
    // Hands views the touch changes that recognisers no longer hold back.
    void flushHeld();
    // Once every finger has lifted: resets finished recognisers and forgets idle ones.
    void settle();
};

}  // namespace ui
