#pragma once

#include <memory>

#include "Presentation/AppShell/Base/Controllers/ZovaStyledViewController.hpp"
#include "Presentation/AppShell/Flow/TabBar/TabPage.hpp"
#include "ui/UIScrollView.hpp"

namespace zova {

// Stands in for a tab's own screen until that screen is built: the tab's icon and title on the
// app's background, inside a scroll view (so the tab bar's scroll-to-top has a list to act on).
class TabPlaceholderController : public ZovaStyledViewController {
public:
    static constexpr ui::CGFloat iconSide = 64;
    static constexpr ui::CGFloat titleGap = 16;
    static constexpr ui::CGFloat titleSize = 22;

    explicit TabPlaceholderController(TabPage page) : page_(page) {}
    static std::shared_ptr<TabPlaceholderController> make(TabPage page) {
        return std::make_shared<TabPlaceholderController>(page);
    }

    TabPage page() const { return page_; }
    const std::shared_ptr<ui::UIScrollView>& scrollView() const { return scrollView_; }
    void viewDidLoad() override;

private:
    TabPage page_;
    std::shared_ptr<ui::UIScrollView> scrollView_;
};

}  // namespace zova
