#pragma once

#include <memory>

#include "ui/UIEvent.hpp"
#include "ui/UIKey.hpp"
#include "ui/UITouch.hpp"

namespace ui {

class UIWindow;

// An object that takes part in event handling: touches travel up the chain of `next()`
// responders until one handles them, key presses start at the first responder.
//
// Views, view controllers and the application are responders. The chain runs from a view to
// the controller whose root view it is (if any), else to its superview; from a controller to
// the controller that presented it, else to its view's superview; from a window to the
// application. At most one responder is first at a time (main thread); when a responder that
// takes text becomes first, the keyboard appears and its frame notifications are posted.
//
// Always held by `std::shared_ptr` (the chain and the first-responder role hand out shared
// pointers to it); the subclasses' `shared_from_this` answer their own type.
class UIResponder : public std::enable_shared_from_this<UIResponder> {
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

    // The next responder in the chain; nothing at its end.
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

    // Whether the keyboard shows while this is first (text inputs say yes).
    virtual bool showsKeyboard() const { return false; }

protected:
    // Hooks after the role changed.
    virtual void didBecomeFirstResponder() {}
    virtual void didResignFirstResponder() {}
    // The window the keyboard rises in while this is first (a view's own window).
    virtual std::shared_ptr<UIWindow> keyboardWindow() const { return nullptr; }
    // Takes the role away even from a responder that refuses to give it up (a forced
    // `endEditing`, a view leaving its window). Nothing happens when this is not first.
    void relinquishFirstResponder();
};

}  // namespace ui
