/*
 * Simulates the on-screen keyboard: it tracks whether one is showing and where, and announces
 * changes through notifications. Focus changes in UIResponder drive it through the two detail
 * functions, and showing happens only while coversScreen is set. Text and key input go to the
 * current first responder, whether or not the keyboard is visible.
 */
#include "ui/UIKeyboard.hpp"

#include "KeyboardPresenter.hpp"
#include "foundation/NotificationCenter.hpp"
#include "foundation/ProcessState.hpp"
#include "ui/UIKeyInput.hpp"
#include "ui/UIResponder.hpp"
#include "ui/UIWindow.hpp"

namespace ui {
namespace {

// The screen the keyboard belongs to when the input has no window: the simulated phone.
constexpr CGRect kDefaultScreen{0, 0, 390, 844};
constexpr CGFloat kDefaultBottomInset = 34;

struct KeyboardState {
    bool coversScreen = false;
    bool visible = false;
    CGRect frame;
};

// The first call also registers a handler that puts the state back to its defaults when the
// process state is forgotten.
KeyboardState& keyboard() {
    static KeyboardState instance = [] {
        foundation::ProcessState::onForget([] { keyboard() = KeyboardState{}; });
        return KeyboardState{};
    }();
    return instance;
}

// The keyboard sits on the bottom edge and extends through the safe area. If heightAboveSafeArea
// were 300, an inset of 34 on an 844 high screen would give height 334 and y = 510.
CGRect shownFrame(CGRect screen, CGFloat bottomInset) {
    const CGFloat height = UIKeyboard::heightAboveSafeArea + bottomInset;
    return {screen.minX(), screen.maxY() - height, screen.width(), height};
}

void post(const char* name, CGRect begin, CGRect end) {
    foundation::Notification::UserInfo info;
    info[UIResponder::keyboardFrameBeginUserInfoKey] = begin;
    info[UIResponder::keyboardFrameEndUserInfoKey] = end;
    info[UIResponder::keyboardAnimationDurationUserInfoKey] = UIKeyboard::animationDuration;
    info[UIResponder::keyboardAnimationCurveUserInfoKey] = UIKeyboard::animationCurve;
    info[UIResponder::keyboardIsLocalUserInfoKey] = true;
    foundation::NotificationCenter::defaultCenter()->post(name, nullptr, std::move(info));
}

// One keyboard height lower, so its top edge lies where the shown frame ended.
CGRect hiddenFrame(CGRect shown) { return shown.offsetBy(0, shown.height()); }

}  // namespace

void UIKeyboard::setCoversScreen(bool covers) {
    // Turning this off hides a visible keyboard, with its notifications. Turning it on shows
    // nothing until the next focus change.
    if (!covers) detail::keyboardFocusLost();
    keyboard().coversScreen = covers;
}

bool UIKeyboard::coversScreen() { return keyboard().coversScreen; }

bool UIKeyboard::isVisible() { return keyboard().visible; }

CGRect UIKeyboard::frame() { return keyboard().frame; }

CGRect UIKeyboard::frameIn(const UIWindow& window) {
    return shownFrame(window.bounds(), window.windowSafeAreaInsets().bottom);
}

bool UIKeyboard::sendText(std::string_view text) {
    auto first = UIResponder::currentFirstResponder();
    // Text needs a first responder that is a UIKeyInput; unlike a key press it is not passed up
    // the responder chain.
    auto* input = dynamic_cast<UIKeyInput*>(first.get());
    if (!input) return false;
    input->insertText(text);
    return true;
}

bool UIKeyboard::sendKey(UIKey key, UIKeyModifierFlags modifiers) {
    auto first = UIResponder::currentFirstResponder();
    if (!first) return false;
    // The result tells whether some responder handled the key.
    return first->pressKey(key, modifiers);
}

namespace detail {

void keyboardFocusMoved(const UIWindow* window) {
    if (!keyboard().coversScreen) return;
    const CGRect end =
        window ? UIKeyboard::frameIn(*window) : shownFrame(kDefaultScreen, kDefaultBottomInset);
    auto& state = keyboard();
    // A keyboard already up starts from its present frame, a hidden one from below the screen.
    const CGRect begin = state.visible ? state.frame : hiddenFrame(end);
    // The state is updated before posting, so observers that ask isVisible or frame get the new
    // answer.
    state.visible = true;
    state.frame = end;
    // The platform announces the keyboard again for every input that takes focus, even when
    // it stays where it is, so observers can scroll the new input into view.
    post(UIResponder::keyboardWillShowNotification, begin, end);
    post(UIResponder::keyboardWillChangeFrameNotification, begin, end);
    post(UIResponder::keyboardDidShowNotification, begin, end);
    post(UIResponder::keyboardDidChangeFrameNotification, begin, end);
}

void keyboardFocusLost() {
    auto& state = keyboard();
    // Losing focus twice posts nothing the second time.
    if (!state.visible) return;
    state.visible = false;
    const CGRect begin = state.frame;
    const CGRect end = hiddenFrame(begin);
    post(UIResponder::keyboardWillHideNotification, begin, end);
    post(UIResponder::keyboardWillChangeFrameNotification, begin, end);
    post(UIResponder::keyboardDidHideNotification, begin, end);
    post(UIResponder::keyboardDidChangeFrameNotification, begin, end);
}

}  // namespace detail
}  // namespace ui
