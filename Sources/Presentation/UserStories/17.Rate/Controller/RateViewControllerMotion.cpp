// The rating sheet's moving parts: showing and hiding rows, the keyboard, the comment's room.
#include <algorithm>

#include "Presentation/AppShell/Base/Navigation/NavigationBarAppearance.hpp"
#include "Presentation/SharedElements/ScrollStack/ScrollStackRow.hpp"
#include "Presentation/SharedElements/Views/BottomButton/BottomButton.hpp"
#include "Presentation/SharedElements/Views/Headers/HeaderViewController.hpp"
#include "Presentation/UserStories/17.Rate/Controller/Children/RateComment/RateCommentViewController.hpp"
#include "Presentation/UserStories/17.Rate/Controller/Children/RateTags/RateTagsViewController.hpp"
#include "Presentation/UserStories/17.Rate/Controller/RateLayout.hpp"
#include "Presentation/UserStories/17.Rate/Controller/RateViewController.hpp"
#include "foundation/DispatchQueue.hpp"
#include "ui/UIResponder.hpp"

namespace zova {

namespace {
// Seconds the animated scroll to the bottom takes.
constexpr double scrollDuration = 0.25;
}

// Shown means that the stack holds a row for the controller and that row is not hidden. A null
// controller or a stack not made yet gives false. The field is read instead of the lazy accessor,
// so that asking does not create the stack.
bool RateViewController::isRowShown(const std::shared_ptr<ui::UIViewController>& controller) const {
    if (!controller || !stackViewController_) return false;
    const auto& stack = stackViewController_->scrollStack();
    auto found = stack->rowForController(*controller);
    return found && !stack->isRowHidden(found->index);
}

bool RateViewController::areTagsShown() const { return isRowShown(rateTagsViewController_); }
bool RateViewController::isCommentShown() const { return isRowShown(rateCommentViewController_); }

// Shared by the tags and the comment. A null controller or one without a row in the stack is
// ignored, which lets the presenter ask to hide tags on a sheet that has no tag row.
void RateViewController::setRowHidden(const std::shared_ptr<ui::UIViewController>& controller, bool hidden,
                                      bool animated) {
    if (!controller) return;
    const auto& stack = stackViewController()->scrollStack();
    auto found = stack->rowForController(*controller);
    // A row already in the wanted state ends the call here, so moving from 2 to 3 stars, which
    // asks again for visible tags, causes no second animation or scroll.
    if (!found || stack->isRowHidden(found->index) == hidden) return;
    stack->setRowHidden(found->index, hidden, animated);
    // The inset goes first because the scroll then reads the stack's maximum offset.
    updateBottomInset();
    scrollToBottomIfKeyboardShown();
}

void RateViewController::setTagsHidden(bool hidden, bool animated) {
    setRowHidden(rateTagsViewController_, hidden, animated);
}

void RateViewController::setCommentHidden(bool hidden, bool animated) {
    setRowHidden(rateCommentViewController_, hidden, animated);
}

void RateViewController::viewWillAppear(bool animated) {
    ZovaViewController::viewWillAppear(animated);
    auto center = foundation::NotificationCenter::defaultCenter();
    // The observer blocks hold the screen weakly: it stores the observers itself, and a strong
    // capture would keep it alive through its own fields.
    std::weak_ptr<RateViewController> weak = self();
    keyboardWillShow_ = center->addObserver(ui::UIResponder::keyboardWillShowNotification,
                                            [weak](const foundation::Notification& notification) {
                                                if (auto screen = weak.lock())
                                                    screen->keyboardWillAppear(notification);
                                            });
    keyboardWillHide_ = center->addObserver(ui::UIResponder::keyboardWillHideNotification,
                                            [weak](const foundation::Notification& notification) {
                                                if (auto screen = weak.lock())
                                                    screen->keyboardWillDisappear(notification);
                                            });
    updateBottomInset();
}

void RateViewController::viewDidAppear(bool animated) {
    ZovaViewController::viewDidAppear(animated);
    applyTransparentNavigationBarAppearance(*this);
    // Covers a keyboard that came up between viewWillAppear, where observing starts, and this
    // point. Without a keyboard the call does nothing.
    scrollToBottomIfKeyboardShown();
}

void RateViewController::viewDidDisappear(bool animated) {
    ZovaViewController::viewDidDisappear(animated);
    // Replacing both observers with empty ones drops the registrations. viewWillAppear makes new
    // ones if the sheet comes back.
    keyboardWillShow_ = {};
    keyboardWillHide_ = {};
}

void RateViewController::viewDidLayoutSubviews() {
    ZovaViewController::viewDidLayoutSubviews();
    std::weak_ptr<RateViewController> weak = self();
    // Put off to a later turn of the main queue, so that the row frames are read after this layout
    // pass and the new comment limit is not set from inside it. The screen may be gone by then,
    // hence the weak pointer.
    foundation::DispatchQueue::main()->async([weak] {
        if (auto screen = weak.lock()) screen->updateCommentHeight();
    });
}

void RateViewController::keyboardWillAppear(const foundation::Notification& notification) {
    // A notification without the local flag counts as coming from another app's keyboard and is
    // ignored.
    if (!notification.value<bool>(ui::UIResponder::keyboardIsLocalUserInfoKey).value_or(false)) return;
    const auto end = notification.value<ui::CGRect>(ui::UIResponder::keyboardFrameEndUserInfoKey);
    // Without an end frame there is no height to work with, so the state is left untouched.
    if (!end) return;
    isKeyboardShown_ = true;
    // Stored before updateBottomInset, which reads both the flag and the height. A keyboard that
    // changes size while shown comes through here again and simply replaces the height.
    keyboardHeight_ = end->height();
    updateBottomInset();
    scrollToBottomIfKeyboardShown();
    if (saveButtonBottomConstraint_)
        saveButtonBottomConstraint_->setConstant(-keyboardHeight_ - RateLayout::keyboardGap());
    // Applies the new constant to the frames now instead of at the next layout pass.
    view()->layoutIfNeeded();
}

// Undoes keyboardWillAppear for the inset and the button. keyboardHeight_ keeps its old value,
// which is harmless because it is read only while isKeyboardShown_ is true.
void RateViewController::keyboardWillDisappear(const foundation::Notification& notification) {
    if (!notification.value<bool>(ui::UIResponder::keyboardIsLocalUserInfoKey).value_or(false)) return;
    isKeyboardShown_ = false;
    updateBottomInset();
    if (saveButtonBottomConstraint_) saveButtonBottomConstraint_->setConstant(-RateLayout::bottomInset());
    view()->layoutIfNeeded();
}

// Keeps the end of the stack clear of the send button and, when shown, the keyboard. With a
// keyboard of 300, a button of 50 and a gap of 10, the bottom inset would be 360. Nothing happens
// until both the stack and the button exist.
void RateViewController::updateBottomInset() {
    if (!stackViewController_ || !sendButton_) return;
    const auto& stack = stackViewController_->scrollStack();
    // Starts from the current inset so that the other three sides keep their values.
    auto inset = stack->contentInset();
    const ui::CGFloat button = BottomButton::regularHeight;
    inset.bottom = isKeyboardShown_ ? keyboardHeight_ + button + RateLayout::keyboardGap()
                                    : button + RateLayout::bottomInset();
    stack->setContentInset(inset);
}

void RateViewController::scrollToBottomIfKeyboardShown() {
    if (!isKeyboardShown_ || !stackViewController_) return;
    const auto& stack = stackViewController_->scrollStack();
    const auto bottom = stack->maximumContentOffset();
    // Already at the bottom means no animation is started.
    if (bottom != stack->contentOffset())
        ui::UIView::animate(scrollDuration, [stack, bottom] { stack->setContentOffset(bottom); });
}

// The comment box may grow into what is left of the screen under the other rows.
void RateViewController::updateCommentHeight() {
    if (!rateCommentViewController_ || !viewIfLoaded()) return;
    const ui::CGFloat height = view()->bounds().height();
    const ui::CGFloat button = BottomButton::regularHeight + RateLayout::bottomInset();
    ui::CGFloat available = 0;
    if (isKeyboardShown_) {
        // With the keyboard up, a fixed allowance stands in for the rows above the comment. A
        // height of 800, an allowance with button of 200 and a keyboard of 300 leave 300.
        available = height - (RateLayout::keyboardCommentTop() + button) - keyboardHeight_;
    } else {
        auto rowHeight = [](const std::shared_ptr<ui::UIViewController>& controller) {
            auto shown = controller ? controller->viewIfLoaded() : nullptr;
            // A row takes no room if its controller is null, its view is not loaded, or its alpha
            // is below 1, as for a view that is partly faded out.
            return shown && shown->alpha() >= 1 ? shown->frame().height() : 0.0;
        };
        available = height - (rowHeight(rateTagsViewController_) + rowHeight(headerViewController_) +
                              RateLayout::topInset() + button);
    }
    // The default height is the floor, so a small or even negative remainder cannot shrink the
    // comment below it.
    rateCommentViewController_->setCommentMaxHeight(
        std::max(RateCommentViewController::defaultHeight, available - RateLayout::rowSpacing()));
}

}  // namespace zova
