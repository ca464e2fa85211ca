#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "foundation/Notification.hpp"
#include "foundation/NotificationCenter.hpp"
#include "ui/UIScrollView.hpp"
#include "ui/UITextField.hpp"

namespace zova {

// What a keyboard-avoiding scroll view remembers while the keyboard covers it.
struct TPKeyboardAvoidingState {
    ui::UIEdgeInsets priorInset;
    ui::UIEdgeInsets priorScrollIndicatorInsets;
    bool keyboardVisible = false;
    ui::CGRect keyboardRect;
    ui::CGSize priorContentSize;
    bool priorPagingEnabled = false;
};

// The keyboard avoidance one scroll view carries (held by the view, pointing back at it):
// room at the bottom for the keyboard with the focused input scrolled into view, the insets
// back when it goes, and the return key moving on to the next input.
class TPKeyboardAvoiding {
public:
    // `plain`: a plain scroll view, whose content size is also recorded and restored.
    TPKeyboardAvoiding(ui::UIScrollView& view, bool plain) : view_(view), plain_(plain) {}

    // Registers for the keyboard (and, with `followEditing`, for inputs starting to edit).
    void observe(const std::weak_ptr<ui::UIScrollView>& weak, bool followEditing);

    // While this answers true the keyboard is left to someone else (a table-view controller).
    std::function<bool()> standsAside;

    TPKeyboardAvoidingState& avoidanceState() { return state_; }
    const TPKeyboardAvoidingState& avoidanceState() const { return state_; }

    void keyboardWillShow(const foundation::Notification& notification);
    void keyboardWillHide(const foundation::Notification& notification);
    static std::shared_ptr<ui::UIView> firstResponder(const ui::UIView& beneath);
    ui::UIEdgeInsets keyboardContentInset() const;
    ui::CGFloat idealOffset(const ui::UIView* view, ui::CGFloat viewingHeight) const;
    std::shared_ptr<ui::UIView> nextInputView(const ui::UIView& after, const ui::UIView& beneath) const;
    ui::CGSize contentSizeFromSubviews() const;
    void scrollToActiveTextField();
    // The return key: focus moves to the next input, or the field resigns. Always true.
    bool moveFocusToNextField(ui::UITextField& field);
    // A touch that ends on the scroll view itself closes the keyboard.
    void touchesEnded();
    // Re-applies the keyboard inset while the keyboard is up.
    void reapplyInset();

private:
    ui::UIScrollView& view_;
    bool plain_;
    TPKeyboardAvoidingState state_;
    std::vector<foundation::NotificationObserver> observers_;
    std::weak_ptr<ui::UIScrollView> weak_;

    std::optional<ui::CGRect> keyboardFrame(const foundation::Notification& notification) const;
    void animate(const foundation::Notification& notification, std::function<void()> changes);
    struct Best;
    void searchNext(const ui::UIView& view, const ui::CGRect& current, const ui::UIView& after,
                    Best& best) const;
};

}  // namespace zova
