/*
 * Shows a fixed list of pages as an endless loop that can be swiped both ways and also advances on
 * a timer. Swipes, through the data source methods, and the timer, through `showNextPage`, both
 * take the next page from `neighbour`, so they share one wrap-around order. Controllers have to
 * come from `make`, which connects the data source.
 */
#include "Presentation/SharedElements/PageControllers/InfinitePageViewController.hpp"

#include <algorithm>

namespace zova {

InfinitePageViewController::InfinitePageViewController(
    std::vector<std::shared_ptr<ui::UIViewController>> pages, double interval)
    : pages_(std::move(pages)), interval_(interval) {}

std::shared_ptr<InfinitePageViewController> InfinitePageViewController::make(
    std::vector<std::shared_ptr<ui::UIViewController>> pages, double interval) {
    auto controller = std::make_shared<InfinitePageViewController>(std::move(pages), interval);
    // The controller is its own data source; this needs the finished `shared_ptr`, so it cannot be
    // done in the constructor.
    controller->dataSource = std::static_pointer_cast<ui::UIPageViewControllerDataSource>(controller);
    return controller;
}

// The timer holds the controller weakly; it is stopped here so it does not outlive it.
InfinitePageViewController::~InfinitePageViewController() {
    if (timer_) timer_->invalidate();
}

void InfinitePageViewController::viewDidLoad() {
    ui::UIPageViewController::viewDidLoad();
    // The first page is put in place without animation. With no pages nothing is shown, and the
    // timer started below finds nothing to advance.
    if (!pages_.empty()) setViewControllers({pages_.front()}, NavigationDirection::forward, false);
    restartAutoAdvance();
}

void InfinitePageViewController::restartAutoAdvance() {
    // The old timer repeats, so without this two would run side by side and pages would turn too
    // often.
    if (timer_) timer_->invalidate();
    std::weak_ptr<InfinitePageViewController> weak =
        std::static_pointer_cast<InfinitePageViewController>(shared_from_this());
    timer_ = foundation::Timer::scheduledTimer(interval_, true, [weak](foundation::Timer&) {
        if (auto self = weak.lock()) self->showNextPage();
    });
}

void InfinitePageViewController::showNextPage() {
    const auto& shown = viewControllers();
    // Nothing is on screen yet or the list is empty, so there is no page to step from.
    if (shown.empty()) return;
    if (auto next = neighbour(shown.front(), 1))
        setViewControllers({next}, NavigationDirection::forward, true);
}

std::shared_ptr<ui::UIViewController> InfinitePageViewController::neighbour(
    const std::shared_ptr<ui::UIViewController>& page, std::ptrdiff_t step) const {
    auto count = std::ptrdiff_t(pages_.size());
    auto found = std::ranges::find(pages_, page);
    // An unknown page has no neighbour, and neither has a single one: it would be its own, so it
    // stays put for swipes and timer alike.
    if (found == pages_.end() || count < 2) return nullptr;
    auto index = found - pages_.begin();
    // Adding `count` keeps the sum from going negative before the remainder is taken. With 3
    // pages, stepping back from index 0 gives (0 - 1 + 3) % 3 = 2, and forward from 2 gives (2 + 1
    // + 3) % 3 = 0. This holds for steps down to `-count`.
    return pages_[std::size_t((index + step + count) % count)];
}

std::shared_ptr<ui::UIViewController> InfinitePageViewController::viewControllerBefore(
    ui::UIPageViewController&, const std::shared_ptr<ui::UIViewController>& page) {
    return neighbour(page, -1);
}

std::shared_ptr<ui::UIViewController> InfinitePageViewController::viewControllerAfter(
    ui::UIPageViewController&, const std::shared_ptr<ui::UIViewController>& page) {
    return neighbour(page, 1);
}

}  // namespace zova
