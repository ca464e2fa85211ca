#pragma once

#include <memory>
#include <string_view>

#include "ui/CGFloat.hpp"
#include "ui/CGRect.hpp"
#include "ui/UIKey.hpp"

namespace ui {

class UIWindow;

// The keyboard. On the desktop it lies beside the screen: nothing rises over the window and no
// keyboard frame is ever reported, so keyboard-avoiding code moves nothing. With the on-screen
// keyboard of a phone turned on (`setCoversScreen`, as tests of keyboard avoiding do), it rises
// when a responder that shows the keyboard becomes first and falls when none is, posting the
// keyboard notifications of UIResponder with its frame in the window's (screen) coordinates.
// Either way hosts hand typed text and editing keys to `sendText` / `sendKey`, which deliver
// them to the first responder.
class UIKeyboard {
public:
    // The keys' height above the bottom safe-area inset: a phone keyboard of 336 points on a
    // 390 × 844 screen with a 34-point home-indicator inset.
    static constexpr CGFloat heightAboveSafeArea = 302;
    static constexpr double animationDuration = 0.25;
    // UIViewAnimationCurve's raw value for the keyboard's own curve.
    static constexpr int animationCurve = 7;

    // Whether an on-screen keyboard covers part of the screen while text is edited (off: the
    // desktop's own keyboard). Turning it off lowers a keyboard that is up.
    static void setCoversScreen(bool covers);
    static bool coversScreen();

    static bool isVisible();
    // The frame while visible (or where it was last shown); the empty rectangle before that.
    static CGRect frame();
    // Where the keyboard sits in `window` when shown.
    static CGRect frameIn(const UIWindow& window);

    // Typed text and editing keys, to the first responder. False when nothing took them.
    static bool sendText(std::string_view text);
    static bool sendKey(UIKey key, UIKeyModifierFlags modifiers = UIKeyModifierFlags::none);
};

}  // namespace ui
