/*
 * Moves a scroll view to its top by elapsed time, with one running scroll per view. Starting a
 * scroll ends the one already listed for that view, then adds a new entry to a shared list that
 * keeps the stepping object alive. The display link's frames advance that object, and the last
 * frame invalidates the link and drops the entry.
 */
#include "Core/SmoothScroll/ScrollDisplayLinkObject.hpp"

#include <algorithm>
#include <vector>

namespace zova {
namespace {

// The scroll running on each scroll view, as the view's retained companion.
struct RunningScroll {
    std::weak_ptr<ui::UIScrollView> scrollView;
    std::shared_ptr<ScrollDisplayLinkObject> object;
    // The run loop keeps the link until it is invalidated.
    std::weak_ptr<ui::CADisplayLink> link;
};

std::vector<RunningScroll>& runningScrolls() {
    static std::vector<RunningScroll> running;
    return running;
}

void forget(const ScrollDisplayLinkObject& object) {
    std::erase_if(runningScrolls(), [&](const RunningScroll& r) { return r.object.get() == &object; });
}

}  // namespace

void ScrollDisplayLinkObject::stepWithDisplayLink(ui::CADisplayLink& link) {
    timeAccumulator += link.duration();
    // A zero or negative duration counts as finished, so the first frame goes straight to the end.
    const double t = duration > 0 ? timeAccumulator / duration : 1;
    auto view = scrollView.lock();
    if (t < 1) {
        if (!view) return;
        const ui::CGFloat top = view->adjustedContentInset().top;
        // With a start of 400 and a top inset of 50, t = 0.5 gives 200 - 25 = 175.
        view->setContentOffset({view->contentOffset().x, (1 - t) * startOffset - t * top});
        return;
    }
    if (view) view->setContentOffset({view->contentOffset().x, -view->adjustedContentInset().top});
    link.invalidate();
    // Destroys the list's reference; the link callback's `strong` keeps this object alive until
    // the call returns.
    forget(*this);
}

void scrollToTopSmoothly(const std::shared_ptr<ui::UIScrollView>& scrollView) {
    if (!scrollView) return;
    // Setting the offset it already has stops a deceleration in progress.
    scrollView->setContentOffset(scrollView->contentOffset(), false);
    auto& running = runningScrolls();
    std::erase_if(running, [&](RunningScroll& r) {
        if (r.scrollView.lock() != scrollView) return false;
        if (auto link = r.link.lock()) link->invalidate();
        return true;
    });
    auto object = std::make_shared<ScrollDisplayLinkObject>(scrollView, scrollView->contentOffset().y,
                                                            -scrollView->adjustedContentInset().top);
    auto link = ui::CADisplayLink::make([weak = std::weak_ptr(object)](ui::CADisplayLink& l) {
        if (auto strong = weak.lock()) strong->stepWithDisplayLink(l);
    });
    // The callback holds the object weakly, so without this entry it would die on return and no
    // frame would move the view.
    running.push_back({scrollView, object, link});
    link->addToMainRunLoop();
}

}  // namespace zova
