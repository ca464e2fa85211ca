// The action sheet screen's press tracking: one recogniser across every button and row.
#include "Presentation/UserStories/28.ActionSheet/Controller/ActionSheetViewController.hpp"

namespace zova {

namespace {

// The configured flag and the superview test keep a button that is not part of the current sheet
// from catching touches at its old or default frame. The location is taken in the button's own
// coordinates, to match its bounds.
bool inside(ui::UIGestureRecognizer& recognizer, const ActionButton& button, bool configured) {
    return configured && button.superview() && button.bounds().contains(recognizer.location(&button));
}

void highlight(const std::shared_ptr<ActionButton>& button, bool on) { button->setHighlighted(on); }

}  // namespace

bool ActionSheetViewController::gestureRecognizerShouldBegin(ui::UIGestureRecognizer& recognizer) {
    return headerView_->shouldBeginTracking(recognizer);
}

// A tap outside both the card and the cancel button counts as cancelling. Without a configured
// cancel button, the whole area outside the card does so.
void ActionSheetViewController::tapActionFor(ui::UIGestureRecognizer& recognizer) {
    const bool onCancel = inside(recognizer, *cancelButton_, hasCancel_);
    const bool onCard =
        actionsContainerView_->bounds().contains(recognizer.location(actionsContainerView_.get()));
    if (!onCancel && !onCard) presenter_->cancelTapped();
}

// Resets the cell and its contained view together, since trackPress highlights both.
void ActionSheetViewController::clearHighlights() {
    for (const auto& button : {cancelButton_, preferredButton_, destructiveButton_}) highlight(button, false);
    if (highlightedCell_) {
        highlightedCell_->setHighlighted(false);
        highlightedCell_->containedView()->setHighlighted(false);
    }
    highlightedCell_ = nullptr;
}

// Returns null outside the list's visible bounds, between items, or when the item has no cell of
// the row type. In that last case the index path is still filled in, so callers test the cell as
// well.
std::shared_ptr<ActionSheetViewController::RowCell> ActionSheetViewController::cellUnder(
    ui::UIGestureRecognizer& recognizer, std::optional<foundation::IndexPath>* at) {
    const auto& list = actionsCollectionView();
    const ui::CGPoint point = recognizer.location(list.get());
    if (!list->bounds().contains(point)) return nullptr;
    *at = list->indexPathForItem(point);
    if (!*at) return nullptr;
    return std::dynamic_pointer_cast<RowCell>(list->cellForItem(**at));
}

void ActionSheetViewController::highlightActionFor(ui::UIGestureRecognizer& recognizer) {
    using State = ui::UIGestureRecognizerState;
    // Once the list scrolls, the touch is no longer a press: the highlight goes and the recogniser
    // is cancelled, so lifting the finger selects nothing.
    if (actionsScrolling_) {
        impact_ = nullptr;
        clearHighlights();
        recognizer.setState(State::cancelled);
        return;
    }
    switch (recognizer.state()) {
        case State::began:
        case State::changed:
            trackPress(recognizer);
            break;
        case State::ended:
            endPress(recognizer);
            break;
        case State::cancelled:
        case State::failed:
            impact_ = nullptr;
            clearHighlights();
            break;
        default:
            break;
    }
}

// Runs for the first touch and for each move, so one finger can slide between buttons and rows
// with the highlight following it.
void ActionSheetViewController::trackPress(ui::UIGestureRecognizer& recognizer) {
    const bool began = recognizer.state() == ui::UIGestureRecognizerState::began;
    if (began) {
        impact_ = std::make_shared<ui::UISelectionFeedbackGenerator>();
        impact_->prepare();
    }
    // Remembered before clearHighlights resets the buttons; otherwise every small move within one
    // button would look like entering it and give feedback again.
    const bool wasCancel = cancelButton_->isHighlighted(), wasPreferred = preferredButton_->isHighlighted(),
               wasDestructive = destructiveButton_->isHighlighted();
    std::optional<foundation::IndexPath> at;
    auto cell = cellUnder(recognizer, &at);
    bool moved = false;
    std::shared_ptr<ActionButton> button;
    if (inside(recognizer, *cancelButton_, hasCancel_)) {
        button = cancelButton_;
        moved = !wasCancel;
    } else if (inside(recognizer, *preferredButton_, hasPreferred_)) {
        button = preferredButton_;
        moved = !wasPreferred;
    } else if (inside(recognizer, *destructiveButton_, hasDestructive_)) {
        button = destructiveButton_;
        moved = !wasDestructive;
    }
    if (button) {
        clearHighlights();
        highlight(button, true);
    } else if (cell == highlightedCell_) {
        for (const auto& other : {cancelButton_, preferredButton_, destructiveButton_})
            highlight(other, false);
    } else {
        clearHighlights();
        if (cell) {
            cell->setHighlighted(true);
            cell->containedView()->setHighlighted(true);
        }
        highlightedCell_ = cell;
        moved = cell != nullptr;
    }
    // Feedback marks a change of target, so the first touch gives none. Sliding from a row onto
    // empty space gives none either, because moved stays false.
    if (!began && moved && impact_) impact_->selectionChanged();
}

// The target is worked out again from where the finger lifts, not from the last highlight. The
// buttons are tested in the same order as in trackPress, and lifting elsewhere triggers nothing.
void ActionSheetViewController::endPress(ui::UIGestureRecognizer& recognizer) {
    impact_ = nullptr;
    clearHighlights();
    std::optional<foundation::IndexPath> at;
    auto cell = cellUnder(recognizer, &at);
    if (inside(recognizer, *cancelButton_, hasCancel_)) {
        presenter_->cancelTapped();
    } else if (inside(recognizer, *preferredButton_, hasPreferred_)) {
        presenter_->preferredTapped();
    } else if (inside(recognizer, *destructiveButton_, hasDestructive_)) {
        presenter_->destructiveTapped();
    } else if (cell && at) {
        presenter_->didSelectAction(*at);
    }
}

}  // namespace zova
