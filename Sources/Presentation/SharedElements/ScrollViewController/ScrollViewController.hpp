#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Presentation/AppShell/Base/Controllers/ZovaStyledViewController.hpp"
#include "ui/UIScrollView.hpp"

namespace zova {

// Shows the screens of a multi-step flow one after another, each filling the container, and
// slides to the next one when the flow pushes it. There is no way back and no dragging between
// screens: every pushed screen stays a child, laid out behind the current one.
class ScrollViewController : public ZovaStyledViewController {
public:
    enum class Direction { horizontal, vertical };

    static constexpr double verticalSlideDuration = 1.2;
    static constexpr double horizontalSlideDuration = 0.6;

    static std::shared_ptr<ScrollViewController> make() { return std::make_shared<ScrollViewController>(); }

    // The axis along which the children are stacked and slid in.
    Direction direction = Direction::vertical;

    // Adds `controller` as the last child and slides it in; `completion` runs on the main queue
    // once the slide is over, never inside this call.
    void push(const std::shared_ptr<ui::UIViewController>& controller, std::function<void()> completion = {});

    const std::vector<std::shared_ptr<ui::UIViewController>>& viewControllers() const {
        return viewControllers_;
    }
    const std::shared_ptr<ui::UIScrollView>& scrollView();

    void viewDidLoad() override;
    void viewWillLayoutSubviews() override;
    ui::UIStatusBarStyle preferredStatusBarStyle() const override;

private:
    std::vector<std::shared_ptr<ui::UIViewController>> viewControllers_;
    std::shared_ptr<ui::UIScrollView> scrollView_;
};

}  // namespace zova
