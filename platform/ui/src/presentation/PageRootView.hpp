#pragma once

#include <memory>

#include "ui/UIView.hpp"

namespace ui {

class UIPageViewController;

// A page view controller's root view: it lays the pages out along the paging axis.
class PageRootView final : public UIView {
public:
    PageRootView(const CGRect& frame, std::weak_ptr<UIPageViewController> controller);
    void layoutSubviews() override;

private:
    std::weak_ptr<UIPageViewController> controller_;
};

}  // namespace ui
