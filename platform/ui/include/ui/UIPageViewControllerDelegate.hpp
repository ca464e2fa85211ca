#pragma once

#include <memory>
#include <vector>

namespace ui {

class UIPageViewController;
class UIViewController;

// Hears about page turns the user makes with a swipe (not those made in code).
class UIPageViewControllerDelegate {
public:
    virtual ~UIPageViewControllerDelegate() = default;
    virtual void willTransitionTo(
        UIPageViewController& /*pageViewController*/,
        const std::vector<std::shared_ptr<UIViewController>>& /*pendingViewControllers*/) {}
    // `completed` false: the swipe fell back to the page it started from.
    virtual void didFinishAnimating(
        UIPageViewController& /*pageViewController*/, bool /*finished*/,
        const std::vector<std::shared_ptr<UIViewController>>& /*previousViewControllers*/,
        bool /*transitionCompleted*/) {}
};

}  // namespace ui
