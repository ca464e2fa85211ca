// The scroll stack's visibility tracking, its delegate events and scrolling to a row.
#include <algorithm>

#include "Presentation/SharedElements/ScrollStack/ScrollStack.hpp"

namespace zova {

using ui::NSLayoutConstraintAxis;
using Visibility = ScrollStackRowVisibility;

// The stack becomes its own UIScrollView delegate, which is how scrollViewDidScroll reaches it;
// this replaces any scroll view delegate set before. Without a stack delegate that link is
// dropped.
void ScrollStack::setStackDelegate(const std::shared_ptr<ScrollStackControllerDelegate>& delegate) {
    stackDelegate_ = delegate;
    if (delegate) {
        this->delegate = std::static_pointer_cast<ui::UIScrollViewDelegate>(
            std::static_pointer_cast<ScrollStack>(shared_from_this()));
    } else {
        this->delegate.reset();
    }
}

// A scroll view's bounds move with its content offset, so they are the visible window. At offset
// 100 and height 400 the window is 100 to 500: a row from 80 to 140 is partial, one from 120 to
// 200 is entire and one from 520 to 560 is offscreen.
ScrollStackRowVisibility ScrollStack::isRowVisible(std::size_t index) const {
    auto row = rowAt(index);
    if (!row || row->isHidden()) return Visibility::hidden;
    const ui::CGRect frame = row->frame();
    const ui::CGRect visible = bounds();
    if (!frame.intersects(visible)) return Visibility::offscreen;
    if (visible.contains(frame)) return Visibility::entire;
    return Visibility::partial;
}

std::vector<std::shared_ptr<ScrollStackRow>> ScrollStack::visibleRows() const {
    std::vector<std::shared_ptr<ScrollStackRow>> found;
    auto all = rows();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (isVisible(isRowVisible(i))) found.push_back(all[i]);
    return found;
}

std::vector<std::shared_ptr<ScrollStackRow>> ScrollStack::enterlyVisibleRows() const {
    std::vector<std::shared_ptr<ScrollStackRow>> found;
    auto all = rows();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (isRowVisible(i) == Visibility::entire) found.push_back(all[i]);
    return found;
}

namespace {

// Which change between two visibilities is reported: +1 shown, -1 hidden, 0 nothing.
int visibilityChange(Visibility before, Visibility now) {
    if (before == Visibility::hidden && isVisible(now)) return 1;
    if (before == Visibility::offscreen && now == Visibility::partial) return 1;
    if (before == Visibility::partial && (now == Visibility::hidden || now == Visibility::offscreen))
        return -1;
    if (before == Visibility::entire && now == Visibility::hidden) return -1;
    return 0;
}

}  // namespace

// Also runs after rows are inserted, so didScrollStack can arrive without any scrolling.
void ScrollStack::dispatchRowsVisibilityChangesTo(ScrollStackControllerDelegate& delegate) {
    delegate.didScrollStack(*this, contentOffset());
    auto all = rows();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Visibility now = isRowVisible(i);
        // A row seen for the first time has its state recorded but is not reported.
        if (auto before = prevVisibilityState_.find(all[i].get()); before != prevVisibilityState_.end()) {
            const int change = visibilityChange(before->second, now);
            if (change > 0) delegate.didShowRow(*this, *all[i], i, now);
            if (change < 0) delegate.didHideRow(*this, *all[i], i, now);
        }
        prevVisibilityState_[all[i].get()] = now;
    }
}

// Without a delegate no states are recorded, so a later delegate's first dispatch compares with
// whatever was last stored.
void ScrollStack::dispatchVisibilityIfDelegated() {
    if (auto delegate = stackDelegate()) dispatchRowsVisibilityChangesTo(*delegate);
}

void ScrollStack::scrollViewDidScroll(ui::UIScrollView& /*scrollView*/) { dispatchVisibilityIfDelegated(); }

void ScrollStack::layoutSubviews() {
    ui::UIScrollView::layoutSubviews();
    // The content is the stack view, as large as its rows.
    const ui::CGSize content = stackView_->frame().size;
    if (content != contentSize()) setContentSize(content);
    auto delegate = stackDelegate();
    if (!delegate) return;
    delegate->didUpdateStackLayout(*this);
    // The cache is updated after the callback so that the delegate gets the previous size, and
    // only while there is a delegate.
    if (cachedContentSize_ != contentSize())
        delegate->didChangeStackContentSize(*this, cachedContentSize_, contentSize());
    cachedContentSize_ = contentSize();
}

// Take a row at 500 with extent 100, a window of 400 and content of 1000: initial gives 500, final
// 500 - 300 = 200 and middle 500 - 150 = 350. For a row at 900, initial would pass the end of the
// content, so the offset becomes 1000 - 400 = 600.
ui::CGPoint ScrollStack::adjustedOffsetForFrame(const ui::CGRect& frame, ScrollPosition position) const {
    const bool vertical = axis() == NSLayoutConstraintAxis::vertical;
    const ui::CGFloat extent = vertical ? frame.height() : frame.width();
    const ui::CGFloat visible = vertical ? bounds().height() : bounds().width();
    const ui::CGFloat content = vertical ? contentSize().height : contentSize().width;
    ui::CGFloat value = vertical ? frame.minY() : frame.minX();
    if (position == ScrollPosition::final) value -= visible - extent;
    if (position == ScrollPosition::middle) value -= (visible - extent) / 2;
    if (value <= 0) value = 0;
    if (content < value + visible) value = content - visible;
    return vertical ? ui::CGPoint{frame.minX(), value} : ui::CGPoint{value, frame.minY()};
}

// An index without a row does nothing. The automatic position leaves the choice to UIKit, which
// scrolls just far enough to show the row.
void ScrollStack::scrollToRow(std::size_t index, ScrollPosition position, bool animated) {
    auto row = rowAt(index);
    if (!row) return;
    const ui::CGRect frame = row->frame();
    if (position == ScrollPosition::automatic) {
        scrollRectToVisible(frame, animated);
        return;
    }
    setContentOffset(adjustedOffsetForFrame(frame, position), animated);
}

// The resting offset lies above zero by the inset: a top inset of 20 gives -20.
void ScrollStack::scrollToTop(bool animated) { setContentOffset({0, -contentInset().top}, animated); }

}  // namespace zova
