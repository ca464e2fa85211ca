#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/UIEvent.hpp"
#include "ui/UIKey.hpp"
#include "ui/UITouch.hpp"

namespace ui {

class UIView;
class UIGestureRecognizer;

// An object that takes part in event handling: touches travel up the chain of `next()`
// responders until one handles them, key presses start at the first responder.
//
// Views that handle events (controls, text views, views of the app) derive from both UIView
// and UIResponder; their `next()` is the nearest responder among their superviews. At most one
// responder is first at a time (main thread); when a responder that takes text becomes first,
// the keyboard appears and its frame notifications are posted.
class UIResponder {
public:
    // Keyboard notifications and their user-info keys (values: `CGRect` frames in screen
    // coordinates, `double` duration in seconds, `int` curve (a UIViewAnimationCurve raw value),
    // `bool` is-local).
    static constexpr const char* keyboardWillShowNotification = "UIKeyboardWillShowNotification";
    static constexpr const char* keyboardDidShowNotification = "UIKeyboardDidShowNotification";
    static constexpr const char* keyboardWillHideNotification = "UIKeyboardWillHideNotification";
    static constexpr const char* keyboardDidHideNotification = "UIKeyboardDidHideNotification";
    static constexpr const char* keyboardWillChangeFrameNotification =
        "UIKeyboardWillChangeFrameNotification";
    static constexpr const char* keyboardDidChangeFrameNotification = "UIKeyboardDidChangeFrameNotification";
    static constexpr const char* keyboardFrameBeginUserInfoKey = "UIKeyboardFrameBeginUserInfoKey";
    static constexpr const char* keyboardFrameEndUserInfoKey = "UIKeyboardFrameEndUserInfoKey";
    static constexpr const char* keyboardAnimationDurationUserInfoKey =
        "UIKeyboardAnimationDurationUserInfoKey";
    static constexpr const char* keyboardAnimationCurveUserInfoKey = "UIKeyboardAnimationCurveUserInfoKey";
    static constexpr const char* keyboardIsLocalUserInfoKey = "UIKeyboardIsLocalUserInfoKey";

    UIResponder() = default;
    virtual ~UIResponder();
    UIResponder(const UIResponder&) = delete;
    UIResponder& operator=(const UIResponder&) = delete;

    virtual std::shared_ptr<UIResponder> next() const { return nullptr; }

    virtual bool canBecomeFirstResponder() const { return false; }
    virtual bool canResignFirstResponder() const { return true; }
    // Makes this the first responder after the current one resigned; false when either refuses.
    virtual bool becomeFirstResponder();
    // True when this is not first (nothing to do) or it gave up the role.
    virtual bool resignFirstResponder();
    bool isFirstResponder() const;
    static std::shared_ptr<UIResponder> currentFirstResponder();

    // Touches; the defaults pass them on to `next()`.
    virtual void touchesBegan(const UITouchSet& touches, const UIEvent& event);
    virtual void touchesMoved(const UITouchSet& touches, const UIEvent& event);
    virtual void touchesEnded(const UITouchSet& touches, const UIEvent& event);
    virtual void touchesCancelled(const UITouchSet& touches, const UIEvent& event);

    // Key presses from a hardware keyboard; the default passes them on. True when handled.
    virtual bool pressKey(UIKey key, UIKeyModifierFlags modifiers);

    // A view's say over a recogniser attached to it that is about to begin.
    virtual bool gestureRecognizerShouldBegin(UIGestureRecognizer& /*recognizer*/) { return true; }

    // Whether the keyboard shows while this is first (text inputs say yes).
    virtual bool showsKeyboard() const { return false; }

    // A shared pointer to this responder (the object that owns it). Views answer through
    // `shared_from_this`.
    virtual std::shared_ptr<UIResponder> responderPointer() = 0;

protected:
    friend bool endEditing(UIView& view, bool force);

    // Hooks after the role changed.
    virtual void didBecomeFirstResponder() {}
    virtual void didResignFirstResponder() {}
};

// The nearest responder at `view` or above it; nothing when no view up the tree is one.
std::shared_ptr<UIResponder> responderForView(const std::shared_ptr<UIView>& view);

// endEditing(_:): asks the first responder to resign when it is `view` or inside it; with
// `force` it resigns even when it would refuse. True when no text input inside stays first.
bool endEditing(UIView& view, bool force);

}  // namespace ui
