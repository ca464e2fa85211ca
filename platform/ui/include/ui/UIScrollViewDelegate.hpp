#pragma once

#include "ui/CGPoint.hpp"

namespace ui {

class UIScrollView;

// What a scroll view tells its (weakly held) delegate. During a drag the order is:
// willBeginDragging, didScroll…, willEndDragging (the delegate may move the target),
// didEndDragging, then, when it keeps moving, willBeginDecelerating, didScroll…,
// didEndDecelerating. An animated `setContentOffset` or `scrollRectToVisible` ends with
// didEndScrollingAnimation.
class UIScrollViewDelegate {
public:
    virtual ~UIScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(UIScrollView& /*scrollView*/) {}
    virtual void scrollViewWillBeginDragging(UIScrollView& /*scrollView*/) {}
    // `velocity` in points per millisecond; `targetContentOffset` is where the content will
    // come to rest, and where it goes if the delegate changes it.
    virtual void scrollViewWillEndDragging(UIScrollView& /*scrollView*/, CGPoint /*velocity*/,
                                           CGPoint& /*targetContentOffset*/) {}
    virtual void scrollViewDidEndDragging(UIScrollView& /*scrollView*/, bool /*willDecelerate*/) {}
    virtual void scrollViewWillBeginDecelerating(UIScrollView& /*scrollView*/) {}
    virtual void scrollViewDidEndDecelerating(UIScrollView& /*scrollView*/) {}
    virtual void scrollViewDidEndScrollingAnimation(UIScrollView& /*scrollView*/) {}
    virtual bool scrollViewShouldScrollToTop(UIScrollView& /*scrollView*/) { return true; }
    virtual void scrollViewDidScrollToTop(UIScrollView& /*scrollView*/) {}
    virtual void scrollViewDidChangeAdjustedContentInset(UIScrollView& /*scrollView*/) {}
};

}  // namespace ui
