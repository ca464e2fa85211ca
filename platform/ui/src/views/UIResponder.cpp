/*
 * Keeps the single first responder and passes unhandled touches and keys up the chain given by
 * next(). Taking the role makes the previous holder resign first, and each change of role tells
 * the keyboard to show, move or hide. The role is held weakly, so it never keeps a responder
 * alive.
 */
#include "ui/UIResponder.hpp"

#include "KeyboardPresenter.hpp"
#include "ui/UIWindow.hpp"

namespace ui {
namespace {

struct FirstResponderState {
    std::weak_ptr<UIResponder> current;
    // Compared by address only, because `current` has already expired when the holder's destructor
    // runs.
    const UIResponder* raw = nullptr;
    // Set while one responder hands the role to another, so the keyboard does not fall and
    // rise again in between.
    bool transferring = false;
};

FirstResponderState& state() {
    static FirstResponderState instance;
    return instance;
}

}  // namespace

UIResponder::~UIResponder() {
    auto& s = state();
    if (s.raw == this) {
        s.raw = nullptr;
        s.current.reset();
    }
}

bool UIResponder::isFirstResponder() const {
    auto& s = state();
    return s.raw == this && !s.current.expired();
}

std::shared_ptr<UIResponder> UIResponder::currentFirstResponder() { return state().current.lock(); }

bool UIResponder::becomeFirstResponder() {
    // Asking again succeeds without repeating the hooks or the keyboard notifications.
    if (isFirstResponder()) return true;
    // Only a responder held by a shared pointer can be first (the role is held weakly).
    if (!canBecomeFirstResponder() || weak_from_this().expired()) return false;
    auto& s = state();
    if (auto previous = s.current.lock()) {
        s.transferring = true;
        const bool resigned = previous->resignFirstResponder();
        s.transferring = false;
        // A holder that refuses keeps the role, and nothing has changed for the new one.
        if (!resigned) return false;
    }
    s.current = weak_from_this();
    s.raw = this;
    didBecomeFirstResponder();
    if (showsKeyboard()) {
        detail::keyboardFocusMoved(keyboardWindow().get());
    } else {
        // Covers the keyboard that the previous holder left up because of the transferring flag.
        detail::keyboardFocusLost();
    }
    return true;
}

bool UIResponder::resignFirstResponder() {
    // Not being first counts as success, so callers need not check.
    if (!isFirstResponder()) return true;
    if (!canResignFirstResponder()) return false;
    auto& s = state();
    // The role is cleared before the hook, so isFirstResponder is already false inside it.
    s.current.reset();
    s.raw = nullptr;
    didResignFirstResponder();
    if (!s.transferring) detail::keyboardFocusLost();
    return true;
}

// The default only forwards; a responder that overrides this ends the climb, and at the end of the
// chain the touch is dropped.
void UIResponder::touchesBegan(const UITouchSet& touches, const UIEvent& event) {
    if (auto next = this->next()) next->touchesBegan(touches, event);
}

void UIResponder::touchesMoved(const UITouchSet& touches, const UIEvent& event) {
    if (auto next = this->next()) next->touchesMoved(touches, event);
}

void UIResponder::touchesEnded(const UITouchSet& touches, const UIEvent& event) {
    if (auto next = this->next()) next->touchesEnded(touches, event);
}

void UIResponder::touchesCancelled(const UITouchSet& touches, const UIEvent& event) {
    if (auto next = this->next()) next->touchesCancelled(touches, event);
}

bool UIResponder::pressKey(UIKey key, UIKeyModifierFlags modifiers) {
    if (auto next = this->next()) return next->pressKey(key, modifiers);
    // The chain ended and nobody took the key.
    return false;
}

// Does what resignFirstResponder does but without asking canResignFirstResponder, for cases where
// the role must go, such as a view leaving its window.
void UIResponder::relinquishFirstResponder() {
    if (!isFirstResponder()) return;
    auto& s = state();
    s.current.reset();
    s.raw = nullptr;
    didResignFirstResponder();
    if (!s.transferring) detail::keyboardFocusLost();
}

}  // namespace ui
