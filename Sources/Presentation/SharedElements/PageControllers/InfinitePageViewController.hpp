#pragma once

#include <memory>
#include <vector>

#include "foundation/Timer.hpp"
#include "ui/UIPageViewController.hpp"
#include "ui/UIPageViewControllerDataSource.hpp"

namespace zova {

// A pager over a fixed list of pages that never ends (after the last comes the first, before
// the first the last) and moves forward by itself every `interval` seconds, whatever the
// user's own swipes. It is its own data source; create it with `make`. A single page has no
// neighbours (it would be its own), so it neither swipes nor advances.
class InfinitePageViewController : public ui::UIPageViewController,
                                   public ui::UIPageViewControllerDataSource {
public:
    static std::shared_ptr<InfinitePageViewController> make(
        std::vector<std::shared_ptr<ui::UIViewController>> pages, double interval);
    InfinitePageViewController(std::vector<std::shared_ptr<ui::UIViewController>> pages, double interval);
    ~InfinitePageViewController() override;

    const std::vector<std::shared_ptr<ui::UIViewController>>& pages() const { return pages_; }
    double interval() const { return interval_; }

    // Replaces the advance timer by a new one; exactly one runs afterwards.
    virtual void restartAutoAdvance();
    // Turns forward, animated, to the page after the one shown.
    virtual void showNextPage();

    void viewDidLoad() override;

    // UIPageViewControllerDataSource
    std::shared_ptr<ui::UIViewController> viewControllerBefore(
        ui::UIPageViewController& pageViewController,
        const std::shared_ptr<ui::UIViewController>& page) override;
    std::shared_ptr<ui::UIViewController> viewControllerAfter(
        ui::UIPageViewController& pageViewController,
        const std::shared_ptr<ui::UIViewController>& page) override;

private:
    std::vector<std::shared_ptr<ui::UIViewController>> pages_;
    std::shared_ptr<foundation::Timer> timer_;
    double interval_;

    std::shared_ptr<ui::UIViewController> neighbour(const std::shared_ptr<ui::UIViewController>& page,
                                                    std::ptrdiff_t step) const;
};

}  // namespace zova
