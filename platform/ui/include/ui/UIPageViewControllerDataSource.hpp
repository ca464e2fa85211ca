#pragma once

#include <memory>

namespace ui {

class UIPageViewController;
class UIViewController;

// Hands a page view controller the pages next to a shown one (none: the pages end there).
class UIPageViewControllerDataSource {
public:
    virtual ~UIPageViewControllerDataSource() = default;
    virtual std::shared_ptr<UIViewController> viewControllerBefore(
        UIPageViewController& pageViewController, const std::shared_ptr<UIViewController>& page) = 0;
    virtual std::shared_ptr<UIViewController> viewControllerAfter(
        UIPageViewController& pageViewController, const std::shared_ptr<UIViewController>& page) = 0;
};

}  // namespace ui
