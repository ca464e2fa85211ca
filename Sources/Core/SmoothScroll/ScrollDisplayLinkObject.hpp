#pragma once

#include <memory>

#include "ui/CADisplayLink.hpp"
#include "ui/CGFloat.hpp"
#include "ui/UIScrollView.hpp"

namespace zova {

// One smooth scroll to the top: on each display frame it moves the scroll view's vertical
// offset from where it started towards the top (minus the adjusted top inset, read afresh each
// frame), linearly over `duration`, and ends the link once there. A scroll view released
// meanwhile makes the frames do nothing until the time is up.
class ScrollDisplayLinkObject {
public:
    ScrollDisplayLinkObject(std::weak_ptr<ui::UIScrollView> scrollView, ui::CGFloat startOffset,
                            ui::CGFloat destOffset)
        : scrollView(std::move(scrollView)), startOffset(startOffset), destOffset(destOffset) {}

    std::weak_ptr<ui::UIScrollView> scrollView;
    ui::CGFloat startOffset = 0;
    double timeAccumulator = 0;
    ui::CGFloat destOffset = 0;
    double duration = 0.3;

    void stepWithDisplayLink(ui::CADisplayLink& link);
};

// UIScrollView.scrollToTopSmoothly(): stops any deceleration and scrolls to the top over 0.3 s.
// A second call takes over from the first (whose frames stop).
void scrollToTopSmoothly(const std::shared_ptr<ui::UIScrollView>& scrollView);

}  // namespace zova
