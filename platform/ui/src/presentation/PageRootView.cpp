/*
 * Clips the pages to its bounds and ties each layout pass to the page view controller, held
 * weakly.
 */
#include "PageRootView.hpp"

#include "ui/UIPageViewController.hpp"

namespace ui {

PageRootView::PageRootView(const CGRect& frame, std::weak_ptr<UIPageViewController> controller)
    : UIView(frame), controller_(std::move(controller)) {
    autoresizingMask = UIViewAutoresizing::flexibleWidth | UIViewAutoresizing::flexibleHeight;
    setClipsToBounds(true);
}

void PageRootView::layoutSubviews() {
    auto controller = controller_.lock();
    if (controller) controller->viewWillLayoutSubviews();
    UIView::layoutSubviews();
    // Runs before the did-layout call, so that call finds the pages already laid out.
    if (controller) controller->layoutPages();
    if (controller) controller->viewDidLayoutSubviews();
}

}  // namespace ui
