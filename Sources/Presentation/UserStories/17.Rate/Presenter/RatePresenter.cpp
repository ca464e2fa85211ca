/*
 * Turns the events of the sheet and its rows into edits of the held rating, then into view state
 * and a fresh copy for the delegate. The view and the delegate are both weak and are locked at
 * each use, so an edit still reaches the delegate when the screen is gone.
 */
#include "Presentation/UserStories/17.Rate/Presenter/RatePresenter.hpp"

#include "foundation/DispatchQueue.hpp"

namespace zova {

void RatePresenter::viewDidLoad() {
    auto screen = view.lock();
    if (!screen) return;
    // The rows must exist first, since hiding the tags looks up their row.
    screen->setupChildren(!allTags_.empty());
    const double rating = rateModel_.rating;
    if (rating < lowestRating) {
        screen->setTagsHidden(true, false);
    } else if (rating <= highestRating) {
        // Opened with 4, the tags stay and sending is on; with 5, sending is on but the tags are
        // hidden.
        if (rating == highestRating) screen->setTagsHidden(true, false);
        screen->enableSendButton();
    }
}

void RatePresenter::starsDidChange(double rating) {
    auto screen = view.lock();
    if (screen) screen->endEditing();
    rateModel_.setRating(rating);
    if (screen) {
        if (isValidRating(rating)) {
            screen->enableSendButton();
            screen->setCommentHidden(false, true);
        }
        screen->setTagsHidden(rating >= highestRating, true);
    }
    mirrorPendingCopy();
}

void RatePresenter::tagDidChange(RateSessionTag tag, bool isSelected) {
    if (isSelected)
        rateModel_.insertTag(tag);
    else
        rateModel_.removeTag(tag);
    mirrorPendingCopy();
}

void RatePresenter::commentDidChange(const std::string& comment) {
    rateModel_.setComment(comment);
    mirrorPendingCopy();
    std::weak_ptr<IRateView> weak = view;
    // Scrolls on a later main queue turn, after the current text change has been handled.
    foundation::DispatchQueue::main()->async([weak] {
        if (auto screen = weak.lock()) screen->scrollToBottomIfKeyboardShown();
    });
}

void RatePresenter::sendTapped() {
    // The delegate gets the values before the sheet goes; without a delegate the sheet still
    // closes.
    if (auto delegate = delegate_.lock())
        delegate->didSendRating(rateModel_.rating, rateModel_.comment, rateModel_.tags);
    if (auto screen = view.lock()) screen->dismissScreen();
}

void RatePresenter::closeTapped() {
    if (auto screen = view.lock()) screen->dismissScreen();
}

void RatePresenter::mirrorPendingCopy() {
    if (auto delegate = delegate_.lock()) delegate->setTempRateModel(rateModel_);
}

}  // namespace zova
