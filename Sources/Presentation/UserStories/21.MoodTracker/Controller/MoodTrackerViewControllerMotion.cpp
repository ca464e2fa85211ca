// The moving parts of the mood tracker screen: the flying emoji copy, the way back to the
// picker, and the keyboard.
#include <algorithm>

#include "Presentation/SharedElements/ScrollStack/ScrollStackRow.hpp"
#include "Presentation/SharedElements/Views/Tags/TagView.hpp"
#include "Presentation/UserStories/17.Rate/Controller/Children/RateComment/RateCommentViewController.hpp"
#include "Presentation/UserStories/21.MoodTracker/Controller/MoodTrackerLayout.hpp"
#include "Presentation/UserStories/21.MoodTracker/Controller/MoodTrackerViewController.hpp"
#include "foundation/DispatchQueue.hpp"
#include "ui/UINavigationController.hpp"

namespace zova {

// Keyboard observers live from here until viewDidDisappear() clears them, so a screen covered by
// another one doesn't react to that screen's keyboard.
void MoodTrackerViewController::viewWillAppear(bool animated) {
    ZovaViewController::viewWillAppear(animated);
    auto center = foundation::NotificationCenter::defaultCenter();
    std::weak_ptr<MoodTrackerViewController> weak = self();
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
    presenter_->viewWillAppear();
}

void MoodTrackerViewController::viewWillDisappear(bool animated) {
    ZovaViewController::viewWillDisappear(animated);
    // Only the tags step cleans up. Leaving the picker step keeps the copy and its frames.
    if (presenter_->state().kind != MoodTrackerState::Kind::tagsComment) return;
    if (auto copy = tagViewCopy_.lock()) {
        copy->setHidden(true);
        // The copy may sit in the navigation controller's view, which outlives this screen, so it
        // would otherwise stay above the next one.
        copy->removeFromSuperview();
    }
    // Without a start frame, a later runBackTransition() skips the flight and finishes directly.
    originalTargetViewCopyFrame_.reset();
    finalTargetViewCopyFrame_.reset();
    setRowHidden(MoodTrackerRow::selectedEmoji, false, false, {});
}

void MoodTrackerViewController::viewDidDisappear(bool animated) {
    ZovaViewController::viewDidDisappear(animated);
    keyboardWillShow_ = {};
    keyboardWillHide_ = {};
}

void MoodTrackerViewController::viewDidLayoutSubviews() {
    ZovaViewController::viewDidLayoutSubviews();
    std::weak_ptr<MoodTrackerViewController> weak = self();
    // Changing the comment height can trigger another layout pass, so it waits for the next turn
    // of the main queue, when the row frames read there have settled.
    foundation::DispatchQueue::main()->async([weak] {
        if (auto screen = weak.lock()) screen->updateCommentHeight();
    });
}

// The navigation controller's view lets the chip fly above the bar and the rows; without one the
// screen's own view serves. The pointer doesn't own the view and is null when neither is there.
ui::UIView* MoodTrackerViewController::overlayView() const {
    auto navigation = navigationController();
    return navigation ? navigation->view().get() : viewIfLoaded().get();
}

ui::CGRect MoodTrackerViewController::overlayFrame(ui::CGRect pickerFrame) const {
    auto picker = rowController(MoodTrackerRow::picker);
    auto* overlay = overlayView();
    // With no loaded picker or no overlay there is nothing to convert between, so the frame comes
    // back unchanged.
    if (!picker || !picker->viewIfLoaded() || !overlay) return pickerFrame;
    return picker->view()->convert(pickerFrame, overlay);
}

void MoodTrackerViewController::flyEmojiCopy(const std::shared_ptr<TagView>& copy, ui::CGRect frame,
                                             ui::CGRect target) {
    auto* overlay = overlayView();
    if (!overlay || !copy) return;
    tagViewCopy_ = copy;
    if (copy->superview().get() != overlay) overlay->addSubview(copy);
    // Stored in overlay coordinates because runBackTransition() flies the chip back to this very
    // frame.
    originalTargetViewCopyFrame_ = overlayFrame(frame);
    copy->setFrame(*originalTargetViewCopyFrame_);
    // On the tags step the header row (with the gap under it) is gone, so the chip lands that
    // much higher than the picker's place for it.
    auto header = rowController(MoodTrackerRow::header);
    const ui::CGFloat headerHeight = header && header->viewIfLoaded() && !isRowHidden(MoodTrackerRow::header)
                                         ? header->view()->frame().height()
                                         : 0;
    // With a visible header 60 high and a spacing of 40, the rise is 100, so a target at y 400
    // lands at 300.
    const ui::CGFloat rise = headerHeight + MoodTrackerLayout::rowSpacing();
    auto landing = overlayFrame(target);
    landing.origin.y -= rise;
    finalTargetViewCopyFrame_ = landing;
    moveCopy(landing, {});
}

// Moves whatever tagViewCopy_ holds, so that must be set first. If the copy is gone, nothing moves
// but the completion still runs.
void MoodTrackerViewController::moveCopy(ui::CGRect to, std::function<void()> completion) {
    const auto& stack = stackViewController()->scrollStack();
    // Blocks scrolling and taps in the rows during the flight; the animation's completion turns
    // them on again before calling the caller's.
    stack->isUserInteractionEnabled = false;
    std::weak_ptr<MoodTrackerViewController> weak = self();
    std::weak_ptr<TagView> copy = tagViewCopy_;
    ui::UIView::animate(
        flightDuration, 0, flightDamping, 0,
        ui::UIViewAnimationOptions::allowUserInteraction | ui::UIViewAnimationOptions::beginFromCurrentState |
            ui::UIViewAnimationOptions::curveLinear,
        [copy, to] {
            if (auto view = copy.lock()) view->setFrame(to);
        },
        [weak, completion = std::move(completion)](bool) {
            if (auto screen = weak.lock())
                screen->stackViewController()->scrollStack()->isUserInteractionEnabled = true;
            if (completion) completion();
        });
}

// Undoes the tags step: its three rows close together, then the chip flies back to where it
// started, then the screen is popped.
void MoodTrackerViewController::runBackTransition() {
    // Stays off until finish runs, so a second tap on the rows or the save button can't interfere
    // with the transition.
    view()->isUserInteractionEnabled = false;
    std::weak_ptr<MoodTrackerViewController> weak = self();
    auto finish = [weak] {
        auto screen = weak.lock();
        if (!screen) return;
        if (auto copy = screen->tagViewCopy_.lock()) copy->removeFromSuperview();
        screen->view()->isUserInteractionEnabled = true;
        // Popped without animation, because the closing rows and the flying chip already serve as
        // the transition.
        if (auto navigation = screen->navigationController()) navigation->popViewController(false);
    };
    if (auto copy = tagViewCopy_.lock()) copy->setHidden(false);
    setRowHidden(MoodTrackerRow::comment, true, true, {});
    setRowHidden(MoodTrackerRow::tags, true, true, {});
    setRowHidden(MoodTrackerRow::selectedEmoji, true, true, [weak, finish] {
        auto screen = weak.lock();
        if (!screen) return;
        // The flight needs both the stored start frame and a living copy; if either is missing,
        // the screen is popped straight away.
        if (screen->originalTargetViewCopyFrame_ && !screen->tagViewCopy_.expired())
            screen->moveCopy(*screen->originalTargetViewCopyFrame_, finish);
        else
            finish();
    });
}

void MoodTrackerViewController::keyboardWillAppear(const foundation::Notification& notification) {
    // On a pad, the keyboard of another app sharing the screen is announced too. A missing key
    // counts as not local.
    if (!notification.value<bool>(ui::UIResponder::keyboardIsLocalUserInfoKey).value_or(false)) return;
    const auto end = notification.value<ui::CGRect>(ui::UIResponder::keyboardFrameEndUserInfoKey);
    isKeyboardShown_ = true;
    keyboardHeight_ = end ? end->height() : 0;
    const auto& stack = stackViewController()->scrollStack();
    auto inset = stack->contentInset();
    // Must be set before maximumContentOffset() is read, so the scroll target includes the new
    // space. A keyboard of 300 with a phone's gap of 32 gives an inset of 332, and the save button
    // moves to -332.
    inset.bottom = keyboardHeight_ + MoodTrackerLayout::keyboardGap();
    stack->setContentInset(inset);
    const auto bottom = stack->maximumContentOffset();
    if (bottom != stack->contentOffset())
        ui::UIView::animate(0.25, [stack, bottom] { stack->setContentOffset(bottom); });
    if (saveButtonBottomConstraint_)
        saveButtonBottomConstraint_->setConstant(-(keyboardHeight_ + MoodTrackerLayout::keyboardGap()));
    view()->layoutIfNeeded();
    updateCommentHeight();
}

void MoodTrackerViewController::keyboardWillDisappear(const foundation::Notification& notification) {
    if (!notification.value<bool>(ui::UIResponder::keyboardIsLocalUserInfoKey).value_or(false)) return;
    // keyboardHeight_ keeps its last value; this flag decides whether updateCommentHeight() uses
    // it.
    isKeyboardShown_ = false;
    const auto& stack = stackViewController()->scrollStack();
    auto inset = stack->contentInset();
    inset.bottom = MoodTrackerLayout::bottomInset();
    stack->setContentInset(inset);
    if (saveButtonBottomConstraint_)
        saveButtonBottomConstraint_->setConstant(-MoodTrackerLayout::bottomInset());
    // Layout runs first so that the row frames measured next are up to date.
    view()->layoutIfNeeded();
    updateCommentHeight();
}

// The comment box may grow into what is left of the screen under the other rows of the step.
void MoodTrackerViewController::updateCommentHeight() {
    auto comment =
        std::dynamic_pointer_cast<RateCommentViewController>(rowController(MoodTrackerRow::comment));
    // Layout can happen before the presenter has set the rows, and then there is nothing to size.
    if (!comment) return;
    const ui::CGFloat height = view()->bounds().height();
    const ui::CGFloat spacing = MoodTrackerLayout::rowSpacing();
    const ui::CGFloat top = MoodTrackerLayout::topInset();
    const ui::CGFloat bottom = MoodTrackerLayout::bottomInset();
    ui::CGFloat available = 0;
    if (isKeyboardShown_) {
        // With a height of 844, a top of 72, a bottom of 48, a keyboard of 336 and a spacing of
        // 40, this leaves 844 - 144 - 336 - 40 = 324.
        available = height - (top + 24 + bottom) - keyboardHeight_ - spacing;
    } else {
        // A row that is missing or not yet loaded counts as 0, and measuring never forces its view
        // to load.
        auto rowHeight = [this](MoodTrackerRow row) {
            auto controller = rowController(row);
            return controller && controller->viewIfLoaded() ? controller->view()->frame().height() : 0.0;
        };
        // With the same screen, tags 200 high and a selected mood 150 high, this leaves 844 - 470
        // - 40 = 334.
        available =
            height -
            (rowHeight(MoodTrackerRow::tags) + rowHeight(MoodTrackerRow::selectedEmoji) + top + bottom) -
            spacing;
    }
    // On small screens the remainder can be tiny or negative, so the box never gets a limit below
    // its default height.
    comment->setCommentMaxHeight(std::max(RateCommentViewController::defaultHeight, available));
}

}  // namespace zova
