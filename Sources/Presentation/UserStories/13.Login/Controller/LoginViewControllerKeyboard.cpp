// The login screen's moves for a keyboard that covers its lower part. The platform reports a
// keyboard only where one covers the window (not on a desktop with its own keyboard), so there
// nothing moves.
#include <algorithm>
#include <vector>

#include "Presentation/UserStories/13.Login/Controller/LoginViewController.hpp"
#include "ui/UIResponder.hpp"

namespace zova {

void LoginViewController::viewWillAppear(bool animated) {
    ZovaStyledViewController::viewWillAppear(animated);
    observeKeyboard();
}

void LoginViewController::viewWillDisappear(bool animated) {
    ZovaStyledViewController::viewWillDisappear(animated);
    keyboardObserver_.reset();
    endEditing(true);
    restoreOwed_ = true;
}

void LoginViewController::viewDidDisappear(bool animated) {
    ZovaStyledViewController::viewDidDisappear(animated);
    settleOwedRestore();
}

void LoginViewController::observeKeyboard() {
    keyboardObserver_ = std::make_unique<KeyboardObserver>();
    keyboardObserver_->onWillAppear = [weak = weakSelf()](const foundation::Notification& notification) {
        if (auto self = weak.lock()) self->keyboardWillShow(notification);
    };
    keyboardObserver_->onWillDisappear = [weak = weakSelf()](const foundation::Notification& notification) {
        if (auto self = weak.lock()) self->keyboardWillHide(notification);
    };
}

// A restore owed since the keyboard went while no form edited (or off screen) is made now;
// otherwise an asked-for end of editing.
void LoginViewController::settleOwedRestore() {
    if (restoreOwed_) {
        restoreOwed_ = false;
        keyboardUp_ = false;
        if (dependencies_.presenter) dependencies_.presenter->keyboardWillDisappear();
    } else if (shouldEndEditing_) {
        endEditing(true);
    }
    shouldEndEditing_ = false;
}

void LoginViewController::keyboardWillShow(const foundation::Notification& notification) {
    const auto end = notification.value<ui::CGRect>(ui::UIResponder::keyboardFrameEndUserInfoKey);
    if (!end || presentedViewController()) return;
    keyboardHeight_ = std::max(keyboardHeight_, end->height());
    keyboardUp_ = true;
    if (!formsView_->hasFirstResponder()) return;
    restoreOwed_ = false;
    if (dependencies_.presenter) dependencies_.presenter->keyboardWillAppear();
}

void LoginViewController::keyboardWillHide(const foundation::Notification& notification) {
    const auto end = notification.value<ui::CGRect>(ui::UIResponder::keyboardFrameEndUserInfoKey);
    if (!end || presentedViewController()) return;
    keyboardHeight_ = std::max(keyboardHeight_, end->height());
    if (!keyboardUp_) return;
    keyboardUp_ = false;
    // The field has already let the keyboard go when this comes; while the screen is shown the
    // moves are undone at once, otherwise when it shows again.
    if (!restoreOwed_ && view()->window() && dependencies_.presenter)
        dependencies_.presenter->keyboardWillDisappear();
    else
        restoreOwed_ = true;
}

void LoginViewController::adjustForKeyboardAppearance(bool hideHeader, bool moveForms) {
    if (!isViewLoaded()) return;
    view()->layoutIfNeeded();
    // Measured where the views rest (the keyboard is announced again for every field that
    // takes the focus).
    const auto safeTop = view()->safeAreaInsets().top;
    const auto formsTop = formsView_->frame().minY() - (movedForKeyboard_ ? formsShift_ : 0);
    const auto block = signInButton_->frame().maxY() - formsView_->frame().minY();
    // Centres the forms-to-button block between the safe area's top and the keyboard.
    const auto formsY = safeTop + (view()->bounds().height() - keyboardHeight_ - safeTop - block) * 0.5;
    movedForKeyboard_ = true;
    formsShift_ = moveForms ? formsY - formsTop : 0;
    formsTop_->setConstant(restingFormsTop_ + formsShift_);
    // The header goes up out of view and fades: laid out above the top, it would keep its title
    // in the safe area it then overlaps.
    if (hideHeader) headerTop_->setConstant(-headerView_->frame().height());
    std::weak_ptr<LoginViewController> weak = weakSelf();
    ui::UIView::animate(keyboardMove, [weak, hideHeader] {
        auto self = weak.lock();
        if (!self) return;
        if (hideHeader) {
            self->headerView_->setAlpha(0);
            self->modeSelector_->setAlpha(0);
        }
        self->view()->layoutIfNeeded();
        for (const auto& faded : {std::static_pointer_cast<ui::UIView>(self->termsAndPrivacyView_),
                                  self->providerRow_, std::static_pointer_cast<ui::UIView>(self->orView_),
                                  std::static_pointer_cast<ui::UIView>(self->goToView_)})
            faded->setAlpha(0);
    });
}

void LoginViewController::adjustForKeyboardDisappearance() {
    // Nothing moved (no keyboard was ever reported over this screen): nothing to undo.
    if (!isViewLoaded() || !movedForKeyboard_) return;
    movedForKeyboard_ = false;
    formsShift_ = 0;
    headerTop_->setConstant(0);
    formsTop_->setConstant(restingFormsTop_);
    const auto kind = dependencies_.presenter ? dependencies_.presenter->state.kind : LoginState::Kind::start;
    using Kind = LoginState::Kind;
    const bool entry =
        kind == Kind::logIn || kind == Kind::signUp || kind == Kind::logInPhone || kind == Kind::signUpPhone;
    std::weak_ptr<LoginViewController> weak = weakSelf();
    ui::UIView::animate(keyboardMove, [weak, entry] {
        auto self = weak.lock();
        if (!self) return;
        self->headerView_->setAlpha(1);
        self->modeSelector_->setAlpha(1);
        self->view()->layoutIfNeeded();
        if (!entry) return;
        self->providerRow_->setAlpha(1);
        self->orView_->setAlpha(1);
        self->goToView_->setAlpha(1);
    });
}

}  // namespace zova
